#pragma once

#include "UFrameVakuumQuelle.h"
#include "UVacuumSteps.h"

// "Is there a vacuum source already?": accessories for it, or a pump.
class TStepVakuumQuelle : public TVacuumQuestion<TFrameVakuumQuelle>
{
public:
    TStepVakuumQuelle(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
