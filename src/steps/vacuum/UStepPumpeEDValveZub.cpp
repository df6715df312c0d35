#include "UStepPumpeEDValveZub.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeEDValveZub.h"

TStepPumpeEDValveZub::TStepPumpeEDValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeEDValveZub>(owner, id, 19)
    , TAccessoryFamily(*this,
                       {View->PnPumpeEDValveZubPic, View->ImagePumpeEDValveZubZub, View->LblPumpeEDValveZubImageDetail,
                        View->GbPumpeEDValveZubText, View->MemoPumpeEDValveZubText, {}, {},
                        {View->CheckPumpeEDValveZubVentil, View->CheckPumpeEDValveZubWoulff,
                         View->CheckPumpeEDValveZubHandRegler, View->CheckPumpeEDValveZubSwitchbox, nullptr}},
                       TDetailsShortcut::SamePicture, TPanelRule::EveryBox)
{
}

void TStepPumpeEDValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckPumpeEDValveZubVentil->OnClick = [this] { CheckPumpeEDValveZubVentilClick(); };
    View->CheckPumpeEDValveZubWoulff->OnClick = [this] { CheckPumpeEDValveZubWoulffClick(); };
    View->CheckPumpeEDValveZubHandRegler->OnClick = [this] { CheckPumpeEDValveZubHandReglerClick(); };
    View->CheckPumpeEDValveZubSwitchbox->OnClick = [this] { CheckPumpeEDValveZubSwitchboxClick(); };

    View->LblPumpeEDValveZubTitle->setText(
        config.Pump == 1
            ? TextOf({"Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption11"})
            : TextOf({"Für Ihre Pumora valve tec können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption12"}));
    View->PnPumpeEDValveZubPic->hide();
    View->CheckPumpeEDValveZubVentil->SetChecked(false);
    View->CheckPumpeEDValveZubHandRegler->SetChecked(false);
    View->CheckPumpeEDValveZubSwitchbox->SetChecked(false);
    if (config.ControlledVacuum) {
        View->CheckPumpeEDValveZubWoulff->SetChecked(true);
        WarnOnDeselect = true;
        CheckPumpeEDValveZubWoulffClick();
    } else {
        View->CheckPumpeEDValveZubWoulff->SetChecked(false);
        WarnOnDeselect = false;
        // Nothing is chosen, so no details of an earlier visit may stay in view.
        EmptyDetails();
    }
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeEDValveZub::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeEDValveZub::Store(TKolmaris& config)
{
    config.VacuumValve = View->CheckPumpeEDValveZubVentil->isChecked();
    config.WoulffBottle = View->CheckPumpeEDValveZubWoulff->isChecked();
    config.HandRegulator = View->CheckPumpeEDValveZubHandRegler->isChecked();
    config.Switchbox = View->CheckPumpeEDValveZubSwitchbox->isChecked();
}
