/*
 * Answers questions about the route straight from the step table and keeps no state of its own.
 * RowOf is the lookup beneath the forward search and the question test, while predecessors come
 * from a scan of the whole table.
 */
#include "Route.h"

#include "UStepTable.h"

#include <QSet>
#include <QTest>

#include <algorithm>

const TStepManager::TStepRow& RowOf(TStepId id)
{
    for (const TStepManager::TStepRow& row : ProductStepTable())
        if (row.Id == id)
            return row;
    // qFail records the failure but does not leave this function, so a row must still be returned.
    QTest::qFail(qPrintable(QStringLiteral("no step %1 in the step table").arg(id)), __FILE__, __LINE__);
    return ProductStepTable().front();
}

QList<TStepId> PredecessorsOf(TStepId id)
{
    QList<TStepId> predecessors;
    for (const TStepManager::TStepRow& row : ProductStepTable())
        if (std::find(row.Next.begin(), row.Next.end(), id) != row.Next.end())
            predecessors << row.Id;
    return predecessors;
}

bool Precedes(TStepId from, TStepId to)
{
    QSet<TStepId> seen;
    // Starting from the successors means a step precedes itself only where the route loops back;
    // seen keeps such a loop from running forever.
    QList<TStepId> open(RowOf(from).Next.begin(), RowOf(from).Next.end());
    while (!open.isEmpty()) {
        const TStepId at = open.takeLast();
        if (at == to)
            return true;
        if (seen.contains(at))
            continue;
        seen.insert(at);
        for (const TStepId next : RowOf(at).Next)
            open << next;
    }
    return false;
}

bool IsQuestionStep(TStepId id)
{
    return (RowOf(id).Events & TStepManager::RequestNext) != 0;
}
