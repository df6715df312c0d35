/*
 * Binds TFrame to Ui::FrameVakuumQuelle, for which a forward declaration is enough here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameVakuumQuelle;
}

using TFrameVakuumQuelle = TFrame<Ui::FrameVakuumQuelle>;
