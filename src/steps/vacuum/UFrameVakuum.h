/*
 * Binds TFrame to the forward-declared Ui::FrameVakuum without including its generated header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameVakuum;
}

using TFrameVakuum = TFrame<Ui::FrameVakuum>;
