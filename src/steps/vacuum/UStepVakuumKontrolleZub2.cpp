#include "UStepVakuumKontrolleZub2.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFrameVakuumKontrolleZub2.h"

TStepVakuumKontrolleZub2::TStepVakuumKontrolleZub2(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub2>(owner, id, 12)
    , TAccessoryFamily(*this,
                       {View->PnVakuumKontrolleZub2Pic, View->ImageVakuumKontrolleZub2Pic,
                        View->LblVakuumKontrolleZub2ImageDetail, View->GbVakuumKontrolleZub2Text, nullptr,
                        {View->LblVakuumKontrolleZub2Text1, View->LblVakuumKontrolleZub2Text2,
                         View->LblVakuumKontrolleZub2Text3, View->LblVakuumKontrolleZub2Text4,
                         View->LblVakuumKontrolleZub2Text5},
                        {View->DotVakuumKontrolleZub2Text1, View->DotVakuumKontrolleZub2Text2,
                         View->DotVakuumKontrolleZub2Text3, View->DotVakuumKontrolleZub2Text4,
                         View->DotVakuumKontrolleZub2Text5},
                        {View->CheckVakuumKontrolleZub2Ventil, View->CheckVakuumKontrolleZub2Woulff, nullptr, nullptr,
                         nullptr}},
                       TDetailsShortcut::SamePictureShown, TPanelRule::None)
{
}

void TStepVakuumKontrolleZub2::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckVakuumKontrolleZub2Ventil->OnClick = [this] { CheckVakuumKontrolleZub2VentilClick(); };
    View->CheckVakuumKontrolleZub2Woulff->OnClick = [this] { CheckVakuumKontrolleZub2WoulffClick(); };

    View->PnVakuumKontrolleZub2Pic->hide();
    ShowWoulffInfo();
    View->CheckVakuumKontrolleZub2Ventil->SetChecked(false);
    View->CheckVakuumKontrolleZub2Woulff->SetChecked(true);
    WarnOnDeselect = true;
    ProgressCaption = VacuumProgressCaption();
}

void TStepVakuumKontrolleZub2::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = VacuumProgressCaption();
}

void TStepVakuumKontrolleZub2::Store(TKolmaris& config)
{
    config.VacuumValve = View->CheckVakuumKontrolleZub2Ventil->isChecked();
    config.WoulffBottle = View->CheckVakuumKontrolleZub2Woulff->isChecked();
    // This path never asks about controlled vacuum; the valve chosen here is for it, and the order
    // list lists a valve without pump only under controlled vacuum.
    config.ControlledVacuum = true;
}
