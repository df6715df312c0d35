/*
 * Makes a frame type from Ui::FramePumpeCValveZub, known here by declaration only.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeCValveZub;
}

using TFramePumpeCValveZub = TFrame<Ui::FramePumpeCValveZub>;
