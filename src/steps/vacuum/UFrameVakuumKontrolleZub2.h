/*
 * Makes a frame type from Ui::FrameVakuumKontrolleZub2, known here by declaration only.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameVakuumKontrolleZub2;
}

using TFrameVakuumKontrolleZub2 = TFrame<Ui::FrameVakuumKontrolleZub2>;
