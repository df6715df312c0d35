/*
 * Instantiates the shared frame template for the form Ui::FrameGlas.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameGlas;
}

using TFrameGlas = TFrame<Ui::FrameGlas>;
