#include "UStepVakuumQuelle.h"

#include "UKolmaris.h"
#include "ui_UFrameVakuumQuelle.h"

TStepVakuumQuelle::TStepVakuumQuelle(QWidget* owner, TStepId id)
    : TVacuumQuestion<TFrameVakuumQuelle>(owner, id)
{
}

TStepId TStepVakuumQuelle::GetNextStepId()
{
    // An Orvex with a source goes to VakuumKontrolleZub2, without one to PumpeCType; other models
    // go to VakuumKontrolle or PumpeED.
    const bool orvex = Config->BaseModel == BaseModels::Orvex;
    if (Config->VacuumSourcePresent)
        return orvex ? StepIds::VakuumKontrolleZub2 : StepIds::VakuumKontrolle;
    return orvex ? StepIds::PumpeCType : StepIds::PumpeED;
}

void TStepVakuumQuelle::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    config.Pump = Pumps::None;
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    OfferYes(View->RadioVakuumQuelleJa, View->RadioVakuumQuelleNein);
}

void TStepVakuumQuelle::Store(TKolmaris& config)
{
    config.VacuumSourcePresent = View->RadioVakuumQuelleJa->isChecked();
    // The pump path never asks about controlled vacuum: its accessory step offers by the default,
    // not by an answer given on a source path the user went back from.
    if (!config.VacuumSourcePresent)
        config.ControlledVacuum = true;
    config.Pump = Pumps::None;
    ClearVacuumAccessories(config);
}
