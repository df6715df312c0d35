#pragma once

#include "UFrameVakuumQuelle.h"

class TStepVakuumQuelle : public TStepWith<TFrameVakuumQuelle>
{
public:
    TStepVakuumQuelle(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 21; }
};
