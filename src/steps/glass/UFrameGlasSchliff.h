#pragma once

#include "UStep.h"
#include "ui_UFrameGlasSchliff.h"

using TFrameGlasSchliff = TFrame<Ui::FrameGlasSchliff>;
