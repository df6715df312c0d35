/*
 * Binds the frame template to Ui::FrameBasis, for which a forward declaration suffices here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameBasis;
}

using TFrameBasis = TFrame<Ui::FrameBasis>;
