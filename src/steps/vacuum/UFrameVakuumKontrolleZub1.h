/*
 * Makes a frame type from Ui::FrameVakuumKontrolleZub1, known here by declaration only.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameVakuumKontrolleZub1;
}

using TFrameVakuumKontrolleZub1 = TFrame<Ui::FrameVakuumKontrolleZub1>;
