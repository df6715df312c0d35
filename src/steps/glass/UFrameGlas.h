#pragma once

#include "UStep.h"
#include "ui_UFrameGlas.h"

using TFrameGlas = TFrame<Ui::FrameGlas>;
