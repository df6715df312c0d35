#pragma once

#include "UStep.h"
#include "ui_UFrameNumDS.h"

using TFrameNumDS = TFrame<Ui::FrameNumDS>;
