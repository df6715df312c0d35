/*
 * Accessory step for the valve pump of a Kasto or Lumbra. How it starts depends on
 * config.ControlledVacuum: with it the Woulff bottle is preselected and its details are shown,
 * without it nothing is chosen and the details are emptied. Store passes the choice on through
 * TAccessoryFamily.
 */
#include "UStepPumpeEDValveZub.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeEDValveZub.h"

// The last slot, the cooler, is nullptr because the step that follows, PumpeCVarioZub, asks about
// it.
TStepPumpeEDValveZub::TStepPumpeEDValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeEDValveZub>(owner, id, StepIds::PumpeCVarioZub)
    , TAccessoryFamily(*this,
                       {View->PnPumpeEDValveZubPic, View->ImagePumpeEDValveZubZub, View->LblPumpeEDValveZubImageDetail,
                        View->GbPumpeEDValveZubText, View->MemoPumpeEDValveZubText, {}, {},
                        {View->CheckPumpeEDValveZubVentil, View->CheckPumpeEDValveZubWoulff,
                         View->CheckPumpeEDValveZubHandRegler, View->CheckPumpeEDValveZubSwitchbox, nullptr}},
                       TDetailsShortcut::SamePicture, TPanelRule::EveryBox)
{
    Progress = kVacuumProgress;
}

void TStepPumpeEDValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->LblPumpeEDValveZubTitle->setText(
        config.Pump == Pumps::ValveControl
            ? TextOf({"Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption11"})
            : TextOf({"Für Ihre Pumora valve tec können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption12"}));
    View->PnPumpeEDValveZubPic->hide();
    if (config.ControlledVacuum) {
        // The boxes are set up first, then the click is run by hand to bring up what a user's
        // click on the bottle would.
        EnterAccessories({TAccessory::Woulff});
        AccessoryClick(TAccessory::Woulff);
    } else {
        EnterAccessories({});
        // Nothing is chosen, so no details of an earlier visit may stay in view.
        EmptyDetails();
    }
}

void TStepPumpeEDValveZub::Store(TKolmaris& config)
{
    StoreAccessories(config);
}
