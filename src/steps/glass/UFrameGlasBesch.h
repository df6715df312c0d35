#pragma once

#include "UStep.h"
#include "ui_UFrameGlasBesch.h"

using TFrameGlasBesch = TFrame<Ui::FrameGlasBesch>;
