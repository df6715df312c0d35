#pragma once

#include "UFrameVakuum.h"

class TStepVakuum : public TStepWith<TFrameVakuum>
{
public:
    TStepVakuum(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 14; }
};
