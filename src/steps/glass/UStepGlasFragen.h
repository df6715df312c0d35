#pragma once

#include "UFrameGlasFragen.h"

class TStepGlasFragen : public TStepWith<TFrameGlasFragen>
{
public:
    TStepGlasFragen(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
