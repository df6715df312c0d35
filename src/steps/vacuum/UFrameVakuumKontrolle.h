#pragma once

#include "UStep.h"
#include "ui_UFrameVakuumKontrolle.h"

using TFrameVakuumKontrolle = TFrame<Ui::FrameVakuumKontrolle>;
