#pragma once

#include "UFrameZubehoer2.h"

// Further accessories: hose set (recommended; deselecting it draws a warning once per visit),
// heating-bath fluid, foam brake and, for Lumbra and Orvex, the boiling-temperature sensor.
class TStepZubehoer2 : public TStepWith<TFrameZubehoer2>
{
public:
    TStepZubehoer2(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    // True while deselecting the hose set may still warn during this visit.
    bool HoseWarningArmed = true;

    struct TAccessory;
    void HoseDetails();
    void BathFluidDetails();
    void FoamBrakeDetails();
    void SensorDetails();
    void HoseClick();
    void ShowAccessory(const TAccessory& accessory);
};
