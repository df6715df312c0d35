#pragma once

#include "UFramePumpeEDValveZub.h"

class TStepPumpeEDValveZub : public TStepWith<TFramePumpeEDValveZub>
{
public:
    TStepPumpeEDValveZub(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
