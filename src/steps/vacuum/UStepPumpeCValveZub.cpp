#include "UStepPumpeCValveZub.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeCValveZub.h"

TStepPumpeCValveZub::TStepPumpeCValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCValveZub>(owner, id, 12)
    , TAccessoryFamily(*this,
                       {View->PnPumpeCValveZubPic, View->ImagePumpeCValveZubZub, View->LblPumpeCValveZubImageDetail,
                        View->GbPumpeCValveZubText, View->MemoPumpeCValveText, {}, {},
                        {View->CheckPumpeCValveVentil, View->CheckPumpeCValveWoulff, nullptr,
                         View->CheckPumpeCValveSwitchbox, View->CheckPumpeCValveKuehler}},
                       TDetailsShortcut::SamePicture, TPanelRule::None)
{
}

void TStepPumpeCValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckPumpeCValveVentil->OnClick = [this] { CheckPumpeCValveVentilClick(); };
    View->CheckPumpeCValveWoulff->OnClick = [this] { CheckPumpeCValveWoulffClick(); };
    View->CheckPumpeCValveKuehler->OnClick = [this] { CheckPumpeCValveKuehlerClick(); };
    View->CheckPumpeCValveSwitchbox->OnClick = [this] { CheckPumpeCValveSwitchboxClick(); };

    // The title names the pump chosen, as on the accessory step of the other models.
    View->LblPumpeCValveZubTitle->setText(
        config.Pump == 1 ? TextOf({"Für Ihre Pumora valve control benötigen Sie folgendes Zubehör:", "PumpeValve.Caption13"})
                         : TextOf({"Für Ihre Pumora valve tec benötigen Sie folgendes Zubehör:", "PumpeValve.Caption14"}));
    ShowValveInfo();
    View->CheckPumpeCValveVentil->SetChecked(false);
    View->CheckPumpeCValveWoulff->SetChecked(true);
    View->CheckPumpeCValveKuehler->SetChecked(true);
    View->CheckPumpeCValveSwitchbox->SetChecked(false);
    WarnOnDeselect = true;
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeCValveZub::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeCValveZub::Store(TKolmaris& config)
{
    config.VacuumValve = View->CheckPumpeCValveVentil->isChecked();
    config.WoulffBottle = View->CheckPumpeCValveWoulff->isChecked();
    config.CondensateCooler = View->CheckPumpeCValveKuehler->isChecked();
    config.Switchbox = View->CheckPumpeCValveSwitchbox->isChecked();
}
