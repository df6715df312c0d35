#pragma once

#include "UAccessorySteps.h"
#include "UFramePumpeCValveZub.h"

// Accessories for the valve-regulated pump of an Orvex: valves, condensate cooler, switchbox.
class TStepPumpeCValveZub : public TStepWith<TFramePumpeCValveZub>, public TAccessoryFamily
{
public:
    TStepPumpeCValveZub(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
