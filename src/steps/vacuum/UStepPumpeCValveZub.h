#pragma once

#include "UFramePumpeCValveZub.h"

class TStepPumpeCValveZub : public TStepWith<TFramePumpeCValveZub>
{
public:
    TStepPumpeCValveZub(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
