#pragma once

#include "UFrameVakuumKontrolle.h"

class TStepVakuumKontrolle : public TStepWith<TFrameVakuumKontrolle>
{
public:
    TStepVakuumKontrolle(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 22; }
};
