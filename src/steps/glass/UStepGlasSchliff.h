#pragma once

#include "UFrameGlasSchliff.h"

// The ground joint of the glass set; every forward arrival offers the standard joint.
class TStepGlasSchliff : public TStepWith<TFrameGlasSchliff>
{
public:
    TStepGlasSchliff(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;
};
