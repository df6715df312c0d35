#pragma once

#include "UStep.h"
#include "ui_UFrameNumPK.h"

using TFrameNumPK = TFrame<Ui::FrameNumPK>;
