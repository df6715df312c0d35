#pragma once

#include "UFramePumpeCVarioZub.h"

// The condensate cooler for the pump chosen.
class TStepPumpeCVarioZub : public TStepWith<TFramePumpeCVarioZub>
{
public:
    TStepPumpeCVarioZub(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
