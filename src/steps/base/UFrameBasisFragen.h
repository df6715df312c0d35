/*
 * Names the frame template instantiated for Ui::FrameBasisFragen, a class only declared here.
 */
#pragma once

#include "UStep.h"

namespace Ui {
class FrameBasisFragen;
}

using TFrameBasisFragen = TFrame<Ui::FrameBasisFragen>;
