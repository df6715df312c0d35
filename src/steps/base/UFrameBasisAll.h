/*
 * Gives the frame around Ui::FrameBasisAll a short name without including its generated header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameBasisAll;
}

using TFrameBasisAll = TFrame<Ui::FrameBasisAll>;
