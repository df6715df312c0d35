/*
 * Wraps Ui::FrameGlasSchliff in the frame template, using just a forward declaration.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameGlasSchliff;
}

using TFrameGlasSchliff = TFrame<Ui::FrameGlasSchliff>;
