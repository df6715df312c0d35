#pragma once

#include "UStep.h"
#include "ui_UFrameZubehoer1.h"

using TFrameZubehoer1 = TFrame<Ui::FrameZubehoer1>;
