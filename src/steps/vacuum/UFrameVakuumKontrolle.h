/*
 * Binds TFrame to Ui::FrameVakuumKontrolle, for which a forward declaration is enough here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameVakuumKontrolle;
}

using TFrameVakuumKontrolle = TFrame<Ui::FrameVakuumKontrolle>;
