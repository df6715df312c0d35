#pragma once

#include "UFramePumpeED.h"

class TCoolCheckBox;

// The vacuum pump for a Kasto or Lumbra: valve control or valve tec.
class TStepPumpeED : public TStepWith<TFramePumpeED>
{
public:
    TStepPumpeED(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

    void CheckPumpeEDValveClick();
    void CheckPumpeEDValveTecClick();
    void BtPumpeEDDetailsClick();

private:
    void ShowPumpInfo(std::uint8_t pump);
    void PumpClick(TCoolCheckBox* box, TCoolCheckBox* other, std::uint8_t pump);
};
