/*
 * Forward-declares the form, so this alias needs no generated form header.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameZusammenfassungVakuum;
}

using TFrameZusammenfassungVakuum = TFrame<Ui::FrameZusammenfassungVakuum>;
