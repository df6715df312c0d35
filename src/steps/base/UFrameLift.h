/*
 * Makes TFrameLift an alias of the shared frame template for the form Ui::FrameLift.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameLift;
}

using TFrameLift = TFrame<Ui::FrameLift>;
