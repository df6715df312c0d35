#pragma once

#include "UAccessorySteps.h"
#include "UFrameVakuumKontrolleZub1.h"

// Accessories for controlled vacuum from an existing source, Kasto and Lumbra.
class TStepVakuumKontrolleZub1 : public TStepWith<TFrameVakuumKontrolleZub1>, public TAccessoryFamily
{
public:
    TStepVakuumKontrolleZub1(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
