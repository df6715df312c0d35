#pragma once

#include "UFrameNumVK.h"

class TStepNumVK : public TStepWith<TFrameNumVK>
{
public:
    TStepNumVK(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 30; }
};
