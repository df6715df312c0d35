#pragma once

#include "UComponents.h"
#include "UKolmaris.h"
#include "ui_UFormWarenkorb.h"

#include <QDialog>

// Lists the order list of the current configuration: quantity, description, article number.
class TFormWarenkorb : public QDialog, public TComponentOwner, public Ui::FormWarenkorb
{
    Q_OBJECT
public:
    explicit TFormWarenkorb(int screenDpi = 96, QWidget* parent = nullptr);

    void SetBackground(const QImage& picture);
    void FillList(const TOrderList& list);
};
