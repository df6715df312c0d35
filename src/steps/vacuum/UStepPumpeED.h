#pragma once

#include "UFramePumpeED.h"

class TStepPumpeED : public TStepWith<TFramePumpeED>
{
public:
    TStepPumpeED(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 16; }
};
