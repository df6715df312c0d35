#include "UStepWelcome.h"

#include "UIniLang.h"
#include "ui_UFrameWelcome.h"

TStepWelcome::TStepWelcome(QWidget* owner, TStepId id)
    : TStepWith<TFrameWelcome>(owner, id, StepIds::BasisAll)
{
    Progress = {"Willkommen", "Progress.Willkommen"};
}

void TStepWelcome::Translate()
{
    TStep::Translate();
    QLabel* title = View->LblWillkommenTitle;
    title->setText(TextOf("Herzlich Willkommen bei der", "Welcome1") + QStringLiteral("\r\n")
                   + TextOf("Varnholt", "Welcome2") + QStringLiteral("\r\n")
                   + TextOf("Rotationsverdampfer Zuduzivozozevidadu!", "Welcome3"));
    // The label sizes itself to its lines and is centred; its top stays where designed.
    title->adjustSize();
    title->move((View->PnMain->width() - title->width()) / 2, title->y());
}
