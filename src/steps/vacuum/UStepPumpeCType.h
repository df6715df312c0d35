#pragma once

#include "UFramePumpeCType.h"

class TStepPumpeCType : public TStepWith<TFramePumpeCType>
{
public:
    TStepPumpeCType(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
