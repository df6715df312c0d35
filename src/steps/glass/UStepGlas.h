#pragma once

#include "UFrameGlas.h"

class TStepGlas : public TStepWith<TFrameGlas>
{
public:
    TStepGlas(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
