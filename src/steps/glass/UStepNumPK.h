#pragma once

#include "UFrameNumPK.h"
#include "UStepNumBase.h"

// How many powder flasks of each size.
class TStepNumPK : public TStepNumBase
{
public:
    TStepNumPK(QWidget* owner, TStepId id);
};
