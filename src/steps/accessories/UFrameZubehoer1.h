/*
 * Names the TFrame built on the forward-declared Ui::FrameZubehoer1, without needing its generated
 * header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameZubehoer1;
}

using TFrameZubehoer1 = TFrame<Ui::FrameZubehoer1>;
