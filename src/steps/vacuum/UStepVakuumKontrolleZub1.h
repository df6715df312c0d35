#pragma once

#include "UFrameVakuumKontrolleZub1.h"

class TStepVakuumKontrolleZub1 : public TStepWith<TFrameVakuumKontrolleZub1>
{
public:
    TStepVakuumKontrolleZub1(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
