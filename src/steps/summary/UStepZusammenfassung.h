#pragma once

#include "UFrameZusammenfassung.h"
#include "USummaryBase.h"

// The summary of the base configuration. Moving on from it closes the base configuration: the
// choices of the later steps start empty again.
class TStepZusammenfassung : public TStepWith<TFrameZusammenfassung>, public TSummaryBase
{
public:
    TStepZusammenfassung(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
