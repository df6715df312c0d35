#pragma once

#include "UFrameNumVZ.h"

class TStepNumVZ : public TStepWith<TFrameNumVZ>
{
public:
    TStepNumVZ(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 30; }
};
