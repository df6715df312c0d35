/*
 * Defines TFrameNumVK from the frame template and the declared Ui::FrameNumVK.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameNumVK;
}

using TFrameNumVK = TFrame<Ui::FrameNumVK>;
