#pragma once

#include "UStep.h"
#include "ui_UFrameGlasFragen.h"

using TFrameGlasFragen = TFrame<Ui::FrameGlasFragen>;
