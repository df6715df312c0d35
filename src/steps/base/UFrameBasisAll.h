#pragma once

#include "UStep.h"
#include "ui_UFrameBasisAll.h"

using TFrameBasisAll = TFrame<Ui::FrameBasisAll>;
