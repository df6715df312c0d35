#pragma once

#include "UStep.h"
#include "ui_UFrameZusammenfassungVakuum.h"

using TFrameZusammenfassungVakuum = TFrame<Ui::FrameZusammenfassungVakuum>;
