#pragma once

#include "UAccessorySteps.h"
#include "UFramePumpeEDValveZub.h"

// Accessories for the valve-regulated pump of a Kasto or Lumbra: valves, hand regulator, switchbox.
class TStepPumpeEDValveZub : public TStepWith<TFramePumpeEDValveZub>, public TAccessoryFamily
{
public:
    TStepPumpeEDValveZub(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
