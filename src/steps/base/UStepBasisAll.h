#pragma once

#include "UFrameBasisAll.h"

// The advantages every base model shares.
class TStepBasisAll : public TStepWith<TFrameBasisAll>
{
public:
    TStepBasisAll(QWidget* owner, TStepId id);
    void Translate() override;
};
