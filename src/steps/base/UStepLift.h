#pragma once

#include "UFrameLift.h"

class TStepLift : public TStepWith<TFrameLift>
{
public:
    TStepLift(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
