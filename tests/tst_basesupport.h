#pragma once

// Shared by the base-configuration suites: reaching their steps with given answers and looking
// at controls of steps that are not on screen.
#include "Wizard.h"

#include "UControls.h"
#include "UKolmaris.h"

#include <QtTest>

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

// The answers on the base questions that recommend a model: 0 Kasto, 1 Lumbra, 2 Orvex.
inline QStringList BaseAnswers(int model)
{
    switch (model) {
    case 0: return {"RadioBasisFragen1Nein"};
    case 2: return {"RadioBasisFragen1Ja", "RadioBasisFragen2Ja"};
    default: return {"RadioBasisFragen1Ja", "RadioBasisFragen2Nein"};
    }
}

// From the welcome screen to the model choice with model recommended.
inline bool ReachModelStep(TWizard& w, int model)
{
    if (!w.NextUntil(4))
        return false;
    for (const QString& answer : BaseAnswers(model))
        w.Click(answer);
    return w.CurrentId() == 5 && w.Config().BaseModel == model;
}

// On to the glass questions with the recommended model taken (and the motor lift).
inline bool ReachGlassQuestions(TWizard& w, int model)
{
    if (!ReachModelStep(w, model))
        return false;
    w.Next();
    if (model != 0)
        w.Next();
    return w.CurrentId() == 7;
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
