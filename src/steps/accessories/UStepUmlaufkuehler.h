#pragma once

#include "UFrameUmlaufkuehler.h"

class TStepUmlaufkuehler : public TStepWith<TFrameUmlaufkuehler>
{
public:
    TStepUmlaufkuehler(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
