#include "UStepVakuumQuelle.h"

#include "UKolmaris.h"
#include "ui_UFrameVakuumQuelle.h"

TStepVakuumQuelle::TStepVakuumQuelle(QWidget* owner, TStepId id)
    : TVacuumQuestion<TFrameVakuumQuelle>(owner, id)
{
}

TStepId TStepVakuumQuelle::GetNextStepId()
{
    const bool orvex = Config->BaseModel == 2;
    if (Config->VacuumSourcePresent)
        return orvex ? 23 : 21;
    return orvex ? 17 : 15;
}

void TStepVakuumQuelle::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    config.Pump = 0;
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    OfferYes(View->RadioVakuumQuelleJa, View->RadioVakuumQuelleNein);
}

void TStepVakuumQuelle::Store(TKolmaris& config)
{
    config.VacuumSourcePresent = View->RadioVakuumQuelleJa->isChecked();
    config.Pump = 0;
    ClearVacuumAccessories(config);
}
