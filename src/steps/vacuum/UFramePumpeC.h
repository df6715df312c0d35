#pragma once

#include "UStep.h"
#include "ui_UFramePumpeC.h"

using TFramePumpeC = TFrame<Ui::FramePumpeC>;
