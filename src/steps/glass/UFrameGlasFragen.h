/*
 * Provides the frame type built on the form class Ui::FrameGlasFragen.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameGlasFragen;
}

using TFrameGlasFragen = TFrame<Ui::FrameGlasFragen>;
