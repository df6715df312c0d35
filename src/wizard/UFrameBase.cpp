/*
 * Registers a step's designed components and main panel, deletes that panel with the frame, and
 * names edit boxes after their labels.
 */
#include "UFrameBase.h"

#include "UComponents.h"
#include "UControls.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>

TFrameBase::TFrameBase(QWidget* owner)
    : QWidget(owner)
{
    hide();
    if (auto* designedOwner = dynamic_cast<TComponentOwner*>(owner))
        designedOwner->AddComponent(this);
}

// Panel is a QPointer, so it is null if the panel was already destroyed, and deleting null does
// nothing.
TFrameBase::~TFrameBase()
{
    // The panel lives on the main window while shown; it is still ours to delete.
    delete Panel.data();
}

void TFrameBase::FinishSetup()
{
    ApplyDesignFonts(this);
    RecordComponents(this);
    // MainPanel is pure virtual, so the base constructor could not call it.
    Panel = MainPanel();
}

void TFrameBase::NameEditsByTheirLabels()
{
    // Keyed without prefix: "LblVolume" and "EditVolume" meet at "Volume".
    QHash<QString, const QLabel*> labels;
    for (QObject* component : Components())
        if (const auto* label = qobject_cast<const QLabel*>(component); label && component->objectName().startsWith(QLatin1String("Lbl")))
            labels.insert(component->objectName().mid(3), label);
    for (QObject* component : Components()) {
        auto* edit = qobject_cast<QLineEdit*>(component);
        if (!edit || !component->objectName().startsWith(QLatin1String("Edit")))
            continue;
        if (const QLabel* label = labels.value(component->objectName().mid(4))) {
            QString name = label->text().trimmed();
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            // Trimmed again because "Volume :" leaves a trailing space once its colon is gone.
            edit->setAccessibleName(name.trimmed());
        }
    }
}
