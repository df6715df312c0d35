#pragma once

#include "UStep.h"
#include "ui_UFrameNumVK.h"

using TFrameNumVK = TFrame<Ui::FrameNumVK>;
