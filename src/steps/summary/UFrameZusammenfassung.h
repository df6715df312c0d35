#pragma once

#include "UStep.h"
#include "ui_UFrameZusammenfassung.h"

using TFrameZusammenfassung = TFrame<Ui::FrameZusammenfassung>;
