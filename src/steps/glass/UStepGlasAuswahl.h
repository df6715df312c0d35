#pragma once

#include "UFrameGlasAuswahl.h"

class TStepGlasAuswahl : public TStepWith<TFrameGlasAuswahl>
{
public:
    TStepGlasAuswahl(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
    TStepId GetNextStepId() override { return 30; }
};
