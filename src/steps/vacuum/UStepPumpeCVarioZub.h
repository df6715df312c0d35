#pragma once

#include "UFramePumpeCVarioZub.h"

class TStepPumpeCVarioZub : public TStepWith<TFramePumpeCVarioZub>
{
public:
    TStepPumpeCVarioZub(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
