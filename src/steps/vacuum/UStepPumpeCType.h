#pragma once

#include "UFramePumpeCType.h"

// The pump type for an Orvex: valve-regulated or speed-regulated.
class TStepPumpeCType : public TStepWith<TFramePumpeCType>
{
public:
    TStepPumpeCType(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

    void CheckPumpeCValvePumpClick();
    void CheckPumpeCRPMPumpClick();
};
