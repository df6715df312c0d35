#include "UStepVakuum.h"

#include "UKolmaris.h"
#include "ui_UFrameVakuum.h"

TStepVakuum::TStepVakuum(QWidget* owner, TStepId id)
    : TVacuumQuestion<TFrameVakuum>(owner, id)
{
}

TStepId TStepVakuum::GetNextStepId()
{
    return Config->ConfigureVacuum ? StepIds::VakuumQuelle : StepIds::ZusammenfassungVakuum;
}

void TStepVakuum::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    config.Pump = Pumps::None;
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    OfferYes(View->RadioVakuumJa, View->RadioVakuumNein);
}

void TStepVakuum::Store(TKolmaris& config)
{
    config.ConfigureVacuum = View->RadioVakuumJa->isChecked();
    // "Nein" after an earlier walk of the branch must not leave its pump and accessories behind.
    config.Pump = Pumps::None;
    ClearVacuumAccessories(config);
}
