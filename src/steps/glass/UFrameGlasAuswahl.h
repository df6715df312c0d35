/*
 * Aliases the frame for Ui::FrameGlasAuswahl, whose definition is not needed here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameGlasAuswahl;
}

using TFrameGlasAuswahl = TFrame<Ui::FrameGlasAuswahl>;
