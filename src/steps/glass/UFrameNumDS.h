/*
 * Defines TFrameNumDS by applying the frame template to Ui::FrameNumDS.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameNumDS;
}

using TFrameNumDS = TFrame<Ui::FrameNumDS>;
