#pragma once

#include "UStep.h"
#include "ui_UFrameVakuumKontrolleZub1.h"

using TFrameVakuumKontrolleZub1 = TFrame<Ui::FrameVakuumKontrolleZub1>;
