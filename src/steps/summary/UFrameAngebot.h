#pragma once

#include "UStep.h"
#include "ui_UFrameAngebot.h"

using TFrameAngebot = TFrame<Ui::FrameAngebot>;
