/*
 * Defines TFrameNumPK as the frame type for the form Ui::FrameNumPK.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameNumPK;
}

using TFrameNumPK = TFrame<Ui::FrameNumPK>;
