/*
 * Binds TFrame to Ui::FramePumpeCType, for which a forward declaration is enough here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeCType;
}

using TFramePumpeCType = TFrame<Ui::FramePumpeCType>;
