#pragma once

#include "UFramePumpeC.h"

class TCoolCheckBox;

// The vacuum pump for an Orvex, of the type chosen before: valve or vario, control or tec.
class TStepPumpeC : public TStepWith<TFramePumpeC>
{
public:
    TStepPumpeC(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

    void CheckPumpeCControlClick();
    void CheckPumpeCTecClick();
    void BtPumpeCDetailsClick() { ShowDetails(); }
    void ShowControlInfo();
    void ShowTecInfo();
    void UncheckOtherPumps(TCoolCheckBox* box);
    void SyncPicturePanel();
    void RefreshPumpInfo();

private:
    bool SpeedRegulated() const;
    // The pump a box offers, by the pump type chosen before: the control or the tec model.
    std::uint8_t OfferedPump(bool control) const;
    void ShowPumpInfo(std::uint8_t pump);
    void PumpClick(TCoolCheckBox* box, bool control);
};
