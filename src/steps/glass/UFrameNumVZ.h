#pragma once

#include "UStep.h"
#include "ui_UFrameNumVZ.h"

using TFrameNumVZ = TFrame<Ui::FrameNumVZ>;
