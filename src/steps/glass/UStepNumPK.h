#pragma once

#include "UFrameNumPK.h"

class TStepNumPK : public TStepWith<TFrameNumPK>
{
public:
    TStepNumPK(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 30; }
};
