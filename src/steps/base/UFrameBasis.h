#pragma once

#include "UStep.h"
#include "ui_UFrameBasis.h"

using TFrameBasis = TFrame<Ui::FrameBasis>;
