#pragma once

#include "UStepManager.h"

#include <vector>

// The product's 32 steps. The order of the rows is the order of FindStep's search, of TranslateAll
// and of building ahead (the rows after the current one), not the route; each row names the steps
// its step may go to next, and tst_route holds every step's GetNextStepId to that list.
const std::vector<TStepManager::TStepRow>& ProductStepTable();
