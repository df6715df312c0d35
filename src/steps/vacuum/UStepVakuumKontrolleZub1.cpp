#include "UStepVakuumKontrolleZub1.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFrameVakuumKontrolleZub1.h"

TStepVakuumKontrolleZub1::TStepVakuumKontrolleZub1(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub1>(owner, id, 12)
    , TAccessoryFamily(*this,
                       {View->PnVakuumKontrolleZub1Pic, View->ImageVakuumKontrolleZub1Pic,
                        View->LblVakuumKontrolleZub1ImageDetail, View->GbVakuumKontrolleZub1Text,
                        View->MemoVakuumKontrolleZub1Text, {}, {},
                        {View->CheckVakuumKontrolleZub1Ventil, View->CheckVakuumKontrolleZub1Woulff,
                         View->CheckVakuumKontrolleZub1HandRegler, View->CheckVakuumKontrolleZub1Switchbox, nullptr}},
                       TDetailsShortcut::SamePictureShown, TPanelRule::RegulatorAndSwitchbox)
{
}

void TStepVakuumKontrolleZub1::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckVakuumKontrolleZub1Ventil->OnClick = [this] { CheckVakuumKontrolleZub1VentilClick(); };
    View->CheckVakuumKontrolleZub1Woulff->OnClick = [this] { CheckVakuumKontrolleZub1WoulffClick(); };
    View->CheckVakuumKontrolleZub1HandRegler->OnClick = [this] { CheckVakuumKontrolleZub1HandReglerClick(); };
    View->CheckVakuumKontrolleZub1Switchbox->OnClick = [this] { CheckVakuumKontrolleZub1SwitchboxClick(); };

    View->PnVakuumKontrolleZub1Pic->hide();
    View->CheckVakuumKontrolleZub1Ventil->SetChecked(false);
    View->CheckVakuumKontrolleZub1Woulff->SetChecked(true);
    ShowWoulffInfo();
    View->CheckVakuumKontrolleZub1HandRegler->SetChecked(false);
    View->CheckVakuumKontrolleZub1Switchbox->SetChecked(false);
    WarnOnDeselect = true;
    ProgressCaption = VacuumProgressCaption();
}

void TStepVakuumKontrolleZub1::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = VacuumProgressCaption();
}

void TStepVakuumKontrolleZub1::Store(TKolmaris& config)
{
    config.VacuumValve = View->CheckVakuumKontrolleZub1Ventil->isChecked();
    config.WoulffBottle = View->CheckVakuumKontrolleZub1Woulff->isChecked();
    config.HandRegulator = View->CheckVakuumKontrolleZub1HandRegler->isChecked();
    config.Switchbox = View->CheckVakuumKontrolleZub1Switchbox->isChecked();
}
