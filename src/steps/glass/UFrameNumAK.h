#pragma once

#include "UStep.h"
#include "ui_UFrameNumAK.h"

using TFrameNumAK = TFrame<Ui::FrameNumAK>;
