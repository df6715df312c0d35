/*
 * Defines TFrameNumVZ, the frame template's instance for the form Ui::FrameNumVZ.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameNumVZ;
}

using TFrameNumVZ = TFrame<Ui::FrameNumVZ>;
