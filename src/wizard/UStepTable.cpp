#include "UStepManager.h"

// The wizard's steps in creation order: the order of FindStep's search and of TranslateAll.
const std::vector<TStepManager::TStepRow>& TStepManager::StepTable()
{
    static const std::vector<TStepRow> table = {};
    return table;
}
