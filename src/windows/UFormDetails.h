#pragma once

#include "UComponents.h"
#include "ui_UFormDetails.h"

#include <QDialog>

// Shows a title and a longer read-only text about a product.
class TFormDetails : public QDialog, public TComponentOwner, public Ui::FormDetails
{
    Q_OBJECT
public:
    explicit TFormDetails(int screenDpi = 96, QWidget* parent = nullptr);

    void SetBackground(const QImage& picture);
    void SetDetailsTitle(const QString& text);
    void SetDetailsText(const QString& text);
};
