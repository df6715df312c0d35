#pragma once

#include "UStep.h"
#include "ui_UFrameWelcome.h"

using TFrameWelcome = TFrame<Ui::FrameWelcome>;
