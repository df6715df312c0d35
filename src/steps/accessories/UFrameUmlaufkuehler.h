#pragma once

#include "UStep.h"
#include "ui_UFrameUmlaufkuehler.h"

using TFrameUmlaufkuehler = TFrame<Ui::FrameUmlaufkuehler>;
