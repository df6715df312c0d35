/*
 * Binds TFrame to the forward-declared Ui::FramePumpeC without including its generated header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeC;
}

using TFramePumpeC = TFrame<Ui::FramePumpeC>;
