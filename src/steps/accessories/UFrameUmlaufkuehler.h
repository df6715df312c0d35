/*
 * Names the TFrame built on the forward-declared Ui::FrameUmlaufkuehler, without needing its
 * generated header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameUmlaufkuehler;
}

using TFrameUmlaufkuehler = TFrame<Ui::FrameUmlaufkuehler>;
