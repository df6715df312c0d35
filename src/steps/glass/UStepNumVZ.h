#pragma once

#include "UFrameNumVZ.h"
#include "UStepNumBase.h"

// How many evaporating cylinders of each size.
class TStepNumVZ : public TStepNumBase
{
public:
    TStepNumVZ(QWidget* owner, TStepId id);
};
