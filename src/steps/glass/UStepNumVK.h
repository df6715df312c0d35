#pragma once

#include "UFrameNumVK.h"
#include "UStepNumBase.h"

// How many evaporating flasks of each size.
class TStepNumVK : public TStepNumBase
{
public:
    TStepNumVK(QWidget* owner, TStepId id);
};
