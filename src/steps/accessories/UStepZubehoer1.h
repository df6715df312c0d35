#pragma once

#include "UFrameZubehoer1.h"

class TStepZubehoer1 : public TStepWith<TFrameZubehoer1>
{
public:
    TStepZubehoer1(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
