#pragma once

#include "UStepManager.h"

#include <vector>

// The product's 32 steps in creation order: the order of FindStep's search and of TranslateAll.
const std::vector<TStepManager::TStepRow>& ProductStepTable();
