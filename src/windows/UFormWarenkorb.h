#pragma once

#include "UComponents.h"
#include "UKolmaris.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class FormWarenkorb;
}

// Lists the order list of the current configuration: quantity, description, article number.
class TFormWarenkorb : public QDialog, public TComponentOwner
{
    Q_OBJECT
public:
    explicit TFormWarenkorb(int screenDpi = 96, QWidget* parent = nullptr);
    ~TFormWarenkorb() override;

    // The background picture, and the subtitle on it in the language in use.
    void SetBackground(const QImage& picture);
    void FillList(const TOrderList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::unique_ptr<Ui::FormWarenkorb> View;
    QLabel* Subtitle = nullptr;
    // Quantity 70 pixels, article number 140, the description the rest of the visible width.
    void SetColumnWidths();
};
