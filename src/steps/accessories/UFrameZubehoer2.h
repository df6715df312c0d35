#pragma once

#include "UStep.h"
#include "ui_UFrameZubehoer2.h"

using TFrameZubehoer2 = TFrame<Ui::FrameZubehoer2>;
