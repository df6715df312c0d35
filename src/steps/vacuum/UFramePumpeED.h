#pragma once

#include "UStep.h"
#include "ui_UFramePumpeED.h"

using TFramePumpeED = TFrame<Ui::FramePumpeED>;
