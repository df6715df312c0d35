/*
 * Makes a frame type from Ui::FramePumpeEDValveZub, known here by declaration only.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeEDValveZub;
}

using TFramePumpeEDValveZub = TFrame<Ui::FramePumpeEDValveZub>;
