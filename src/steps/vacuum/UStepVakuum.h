#pragma once

#include "UFrameVakuum.h"
#include "UVacuumSteps.h"

// "Do you want to configure vacuum as well?": enters the vacuum branch or goes to its summary.
class TStepVakuum : public TVacuumQuestion<TFrameVakuum>
{
public:
    TStepVakuum(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
