/*
 * Binds TFrame to the forward-declared Ui::FramePumpeED without including its generated header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FramePumpeED;
}

using TFramePumpeED = TFrame<Ui::FramePumpeED>;
