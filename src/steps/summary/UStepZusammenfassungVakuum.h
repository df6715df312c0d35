#pragma once

#include "UFrameZusammenfassungVakuum.h"

class TStepZusammenfassungVakuum : public TStepWith<TFrameZusammenfassungVakuum>
{
public:
    TStepZusammenfassungVakuum(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
