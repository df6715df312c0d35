#pragma once

#include "UComponents.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class FormDetails;
}

// Shows a title and a longer read-only text about a product.
class TFormDetails : public QDialog, public TComponentOwner
{
    Q_OBJECT
public:
    explicit TFormDetails(int screenDpi = 96, QWidget* parent = nullptr);
    ~TFormDetails() override;

    // The background picture, and the subtitle on it in the language in use.
    void SetBackground(const QImage& picture);
    void SetDetailsTitle(const QString& text);
    void SetDetailsText(const QString& text);

private:
    const std::unique_ptr<Ui::FormDetails> View;
    QLabel* Subtitle = nullptr;
};
