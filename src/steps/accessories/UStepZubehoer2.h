#pragma once

#include "UFrameZubehoer2.h"

class TStepZubehoer2 : public TStepWith<TFrameZubehoer2>
{
public:
    TStepZubehoer2(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
