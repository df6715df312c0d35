/*
 * Defines TFrameNumAK as the shared frame template over Ui::FrameNumAK.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameNumAK;
}

using TFrameNumAK = TFrame<Ui::FrameNumAK>;
