#pragma once

#include "UComponents.h"

#include <QDialog>

#include <memory>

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

    void SetBackground(const QImage& picture);
    void SetDetailsTitle(const QString& text);
    void SetDetailsText(const QString& text);

private:
    const std::unique_ptr<Ui::FormDetails> View;
};
