#pragma once

#include "UFrameNumDS.h"
#include "UStepNumBase.h"

// How many distillation spiders of each kind; the kind has no picture.
class TStepNumDS : public TStepNumBase
{
public:
    TStepNumDS(QWidget* owner, TStepId id);
};
