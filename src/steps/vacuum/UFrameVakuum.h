#pragma once

#include "UStep.h"
#include "ui_UFrameVakuum.h"

using TFrameVakuum = TFrame<Ui::FrameVakuum>;
