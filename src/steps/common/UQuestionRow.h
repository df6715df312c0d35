#pragma once

#include "UControls.h"

#include <QGroupBox>
#include <QLabel>

// One yes/no question of a question step: its label and the group box whose two radio boxes form
// a radio group of their own. A row counts as shown by the group box's own flag, so the answer
// is the same whether or not the frame is on screen.
struct TQuestionRow
{
    QLabel* Label;
    QGroupBox* Box;
    TCoolRadioButton* Ja;
    TCoolRadioButton* Nein;

    bool Shown() const { return !Box->isHidden(); }
    void Show() const
    {
        Label->show();
        Box->show();
    }
    void Hide() const
    {
        Label->hide();
        Box->hide();
    }
    void Uncheck() const
    {
        Ja->SetChecked(false);
        Nein->SetChecked(false);
    }
};
