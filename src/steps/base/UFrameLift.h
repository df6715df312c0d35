#pragma once

#include "UStep.h"
#include "ui_UFrameLift.h"

using TFrameLift = TFrame<Ui::FrameLift>;
