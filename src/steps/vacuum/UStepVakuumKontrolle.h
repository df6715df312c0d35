#pragma once

#include "UFrameVakuumKontrolle.h"
#include "UVacuumSteps.h"

// "Do you want to work with controlled vacuum?", asked of an existing vacuum source.
class TStepVakuumKontrolle : public TVacuumQuestion<TFrameVakuumKontrolle>
{
public:
    TStepVakuumKontrolle(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
