#pragma once

#include "UFrameNumAK.h"
#include "UStepNumBase.h"

// How many receiving flasks of each size; always followed by the chillers.
class TStepNumAK : public TStepNumBase
{
public:
    TStepNumAK(QWidget* owner, TStepId id);
};
