#pragma once

#include "UFrameVakuumKontrolleZub2.h"

class TStepVakuumKontrolleZub2 : public TStepWith<TFrameVakuumKontrolleZub2>
{
public:
    TStepVakuumKontrolleZub2(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
