#pragma once

// What the steps of the vacuum branch share: their progress caption, the choices a new walk of
// the branch starts from, and the yes/no question steps that steer it.

#include "UControls.h"
#include "UStep.h"
#include "UVacuumProgress.h"

class TKolmaris;

// Forgets the accessories an earlier walk of the vacuum branch chose. The accessory steps that
// follow write again what they offer, so the order list holds only what the last path chose.
void ClearVacuumAccessories(TKolmaris& config);

// A yes/no question of the vacuum branch: "Ja" is offered on every arrival, the successor is
// computed from the stored answer.
template <class TFrameType>
class TVacuumQuestion : public TStepWith<TFrameType>
{
public:
    TVacuumQuestion(QWidget* owner, TStepId id)
        : TStepWith<TFrameType>(owner, id, StepIds::Computed)
    {
        this->Progress = kVacuumProgress;
    }
    bool CartButtonVisible() override { return true; }

protected:
    void OfferYes(TCoolRadioButton* yes, TCoolRadioButton* no)
    {
        yes->SetChecked(true);
        no->SetChecked(false);
    }
};
