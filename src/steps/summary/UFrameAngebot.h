/*
 * Binds TFrame to a form class that is only declared here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameAngebot;
}

using TFrameAngebot = TFrame<Ui::FrameAngebot>;
