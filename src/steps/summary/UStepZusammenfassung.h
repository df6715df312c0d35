#pragma once

#include "UFrameZusammenfassung.h"

class TStepZusammenfassung : public TStepWith<TFrameZusammenfassung>
{
public:
    TStepZusammenfassung(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
    bool CartButtonVisible() override { return true; }
};
