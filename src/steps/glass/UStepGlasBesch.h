#pragma once

#include "UFrameGlasBesch.h"

class TStepGlasBesch : public TStepWith<TFrameGlasBesch>
{
public:
    TStepGlasBesch(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
