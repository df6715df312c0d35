/*
 * Connects the declared form class Ui::FrameGlasBesch with the shared frame template.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameGlasBesch;
}

using TFrameGlasBesch = TFrame<Ui::FrameGlasBesch>;
