/*
 * Keeps a flat list of components as guarded pointers, filled by a recursive walk or one at a
 * time, and reads it back without those destroyed since.
 */
#include "UComponents.h"

#include <QWidget>

namespace {

void CollectNamed(QObject* parent, QList<QPointer<QObject>>& into)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        // Qt's own helpers (scroll area viewports, scroll bars) carry "qt_" names or none.
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            into.append(child);
        // Skipped widgets are searched too: a scroll area's viewport holds named ones.
        CollectNamed(child, into);
    }
}

} // namespace

void TComponentOwner::RecordComponents(QWidget* root)
{
    // Appends without clearing, so a second call would list the same widgets twice.
    CollectNamed(root, Owned);
}

void TComponentOwner::AddComponent(QObject* component)
{
    Owned.append(component);
}

QList<QObject*> TComponentOwner::Components() const
{
    QList<QObject*> alive;
    alive.reserve(Owned.size());
    for (const auto& c : Owned)
        if (c)
            alive.append(c.data());
    return alive;
}
