#pragma once

#include "UFrameNumDS.h"

class TStepNumDS : public TStepWith<TFrameNumDS>
{
public:
    TStepNumDS(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 30; }
};
