/*
 * Names the TFrame built on the forward-declared Ui::FrameZubehoer2, without needing its generated
 * header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameZubehoer2;
}

using TFrameZubehoer2 = TFrame<Ui::FrameZubehoer2>;
