#pragma once

#include "UStep.h"
#include "ui_UFrameGlasAuswahl.h"

using TFrameGlasAuswahl = TFrame<Ui::FrameGlasAuswahl>;
