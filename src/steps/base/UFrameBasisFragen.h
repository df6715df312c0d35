#pragma once

#include "UStep.h"
#include "ui_UFrameBasisFragen.h"

using TFrameBasisFragen = TFrame<Ui::FrameBasisFragen>;
