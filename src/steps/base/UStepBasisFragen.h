#pragma once

#include "UFrameBasisFragen.h"

class TStepBasisFragen : public TStepWith<TFrameBasisFragen>
{
public:
    TStepBasisFragen(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
