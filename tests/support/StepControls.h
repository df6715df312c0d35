#pragma once

// Shared by the base-configuration suites: reaching their steps with given answers and looking
// at controls of steps that are not on screen.
#include "Wizard.h"

#include "UControls.h"
#include "UKolmaris.h"

#include <QTest>

// A control of a step's frame by name, whether or not the step is current; null, with the calling
// test failed, when the frame has none.
template <class T = QWidget>
T* Control(TStep* step, const QString& name)
{
    for (QObject* component : step->Frame->Components())
        if (component->objectName() == name)
            return qobject_cast<T*>(component);
    QTest::qFail(qPrintable(QStringLiteral("step %1 has no control %2").arg(step->StepId).arg(name)), __FILE__, __LINE__);
    return nullptr;
}

template <class T = QWidget>
T* Control(const TWizard& w, TStepId id, const QString& name)
{
    return Control<T>(w.Manager().FindStep(id), name);
}

// Clicks the given boxes of the current step in order.
inline void Answer(TWizard& w, const QStringList& answers)
{
    for (const QString& answer : answers)
        w.Click(answer);
}

inline bool Bold(QWidget* control)
{
    return control->font().bold();
}

inline int Pixels(QWidget* control)
{
    return control->font().pixelSize();
}
