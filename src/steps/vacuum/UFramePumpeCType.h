#pragma once

#include "UStep.h"
#include "ui_UFramePumpeCType.h"

using TFramePumpeCType = TFrame<Ui::FramePumpeCType>;
