/*
 * Makes a frame type from Ui::FramePumpeCVarioZub, known here by declaration only.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeCVarioZub;
}

using TFramePumpeCVarioZub = TFrame<Ui::FramePumpeCVarioZub>;
