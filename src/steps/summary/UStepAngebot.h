#pragma once

#include "UFrameAngebot.h"

class TStepAngebot : public TStepWith<TFrameAngebot>
{
public:
    TStepAngebot(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
