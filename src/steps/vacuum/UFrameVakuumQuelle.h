#pragma once

#include "UStep.h"
#include "ui_UFrameVakuumQuelle.h"

using TFrameVakuumQuelle = TFrame<Ui::FrameVakuumQuelle>;
