#pragma once

#include "UFrameBasis.h"

class TStepBasis : public TStepWith<TFrameBasis>
{
public:
    TStepBasis(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    TStepId GetNextStepId() override { return 6; }
};
