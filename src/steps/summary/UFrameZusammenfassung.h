/*
 * Gives TFrame its form type without needing the form's definition here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameZusammenfassung;
}

using TFrameZusammenfassung = TFrame<Ui::FrameZusammenfassung>;
