/*
 * Ties the form Ui::FrameWelcome to the shared frame template under one alias.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameWelcome;
}

using TFrameWelcome = TFrame<Ui::FrameWelcome>;
