#pragma once

#include "UStep.h"
#include "ui_UFramePumpeEDValveZub.h"

using TFramePumpeEDValveZub = TFrame<Ui::FramePumpeEDValveZub>;
