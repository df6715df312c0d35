#pragma once

#include "UStep.h"
#include "ui_UFramePumpeCValveZub.h"

using TFramePumpeCValveZub = TFrame<Ui::FramePumpeCValveZub>;
