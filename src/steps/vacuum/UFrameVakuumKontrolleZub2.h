#pragma once

#include "UStep.h"
#include "ui_UFrameVakuumKontrolleZub2.h"

using TFrameVakuumKontrolleZub2 = TFrame<Ui::FrameVakuumKontrolleZub2>;
