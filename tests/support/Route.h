#pragma once

#include "UStepIds.h"
#include "UStepManager.h"

#include <QList>

// The route as the step table declares it, for walks that must not know it by number.

// The table's row of a step; fails the calling test and returns the first row when none has it.
const TStepManager::TStepRow& RowOf(TStepId id);
// The steps that name id among their next ones, in table order.
QList<TStepId> PredecessorsOf(TStepId id);
// Whether the route leads from one step to another in one move or more.
bool Precedes(TStepId from, TStepId to);
// Whether the step asks questions: wired to request Next, it moves on by itself once its questions
// are answered (Next may wait for them).
bool IsQuestionStep(TStepId id);
