#pragma once

#include "UFrameWelcome.h"

// The greeting the wizard opens with.
class TStepWelcome : public TStepWith<TFrameWelcome>
{
public:
    TStepWelcome(QWidget* owner, TStepId id);
    void Translate() override;
};
