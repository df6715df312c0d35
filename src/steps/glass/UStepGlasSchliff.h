#pragma once

#include "UFrameGlasSchliff.h"

class TStepGlasSchliff : public TStepWith<TFrameGlasSchliff>
{
public:
    TStepGlasSchliff(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Translate() override;
};
