#pragma once

#include "UStep.h"
#include "ui_UFramePumpeCVarioZub.h"

using TFramePumpeCVarioZub = TFrame<Ui::FramePumpeCVarioZub>;
