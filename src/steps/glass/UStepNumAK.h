#pragma once

#include "UFrameNumAK.h"

class TStepNumAK : public TStepWith<TFrameNumAK>
{
public:
    TStepNumAK(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
