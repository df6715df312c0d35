/*
 * Records whether an existing vacuum source is to be controlled; GetNextStepId reads the answer
 * that Store wrote, and "Nein" skips the accessories.
 */
#include "UStepVakuumKontrolle.h"

#include "UKolmaris.h"
#include "ui_UFrameVakuumKontrolle.h"

TStepVakuumKontrolle::TStepVakuumKontrolle(QWidget* owner, TStepId id)
    : TVacuumQuestion<TFrameVakuumKontrolle>(owner, id)
{
}

TStepId TStepVakuumKontrolle::GetNextStepId()
{
    return Config->ControlledVacuum ? StepIds::VakuumKontrolleZub1 : StepIds::ZusammenfassungVakuum;
}

void TStepVakuumKontrolle::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    OfferYes(View->RadioVakuumKontrolleJa, View->RadioVakuumKontrolleNein);
}

void TStepVakuumKontrolle::Store(TKolmaris& config)
{
    config.ControlledVacuum = View->RadioVakuumKontrolleJa->isChecked();
    // Accessories picked on an earlier walk belong to the old answer, so they go whichever answer
    // is given.
    ClearVacuumAccessories(config);
}
