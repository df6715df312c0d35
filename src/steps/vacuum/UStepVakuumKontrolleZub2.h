#pragma once

#include "UAccessorySteps.h"
#include "UFrameVakuumKontrolleZub2.h"

// The valve for controlled vacuum from an existing source, Orvex.
class TStepVakuumKontrolleZub2 : public TStepWith<TFrameVakuumKontrolleZub2>, public TAccessoryFamily
{
public:
    TStepVakuumKontrolleZub2(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
