#pragma once

#include "UFramePumpeC.h"

class TStepPumpeC : public TStepWith<TFramePumpeC>
{
public:
    TStepPumpeC(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 20; }
};
