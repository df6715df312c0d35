/*
 * Accessory step for the valve pump of an Orvex. The constructor hands the frame's widgets to
 * TAccessoryFamily, which Enter and Store then rely on for the boxes and details. From here the
 * path goes to the vacuum summary.
 */
#include "UStepPumpeCValveZub.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeCValveZub.h"

// TStepWith has to stay the first base in the class, because the widgets for TAccessoryFamily are
// read through its View. The nullptr is the slot of the hand regulator, which this frame lacks.
TStepPumpeCValveZub::TStepPumpeCValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCValveZub>(owner, id, StepIds::ZusammenfassungVakuum)
    , TAccessoryFamily(*this,
                       {View->PnPumpeCValveZubPic, View->ImagePumpeCValveZubZub, View->LblPumpeCValveZubImageDetail,
                        View->GbPumpeCValveZubText, View->MemoPumpeCValveText, {}, {},
                        {View->CheckPumpeCValveVentil, View->CheckPumpeCValveWoulff, nullptr,
                         View->CheckPumpeCValveSwitchbox, View->CheckPumpeCValveKuehler}},
                       TDetailsShortcut::SamePicture, TPanelRule::None)
{
    Progress = kVacuumProgress;
}

// Any pump other than ValveControl gets the valve tec title.
void TStepPumpeCValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    // The title names the pump chosen, as on the accessory step of the other models.
    View->LblPumpeCValveZubTitle->setText(
        config.Pump == Pumps::ValveControl ? TextOf({"Für Ihre Pumora valve control benötigen Sie folgendes Zubehör:", "PumpeValve.Caption13"})
                                           : TextOf({"Für Ihre Pumora valve tec benötigen Sie folgendes Zubehör:", "PumpeValve.Caption14"}));
    ShowValveInfo();
    EnterAccessories({TAccessory::Woulff, TAccessory::Cooler});
}

void TStepPumpeCValveZub::Store(TKolmaris& config)
{
    StoreAccessories(config);
}
