/*
 * Puts the texts of a language file onto windows and the components they own. TranslateForms
 * passes each window to TranslateComponent, which takes the window's object name as the section
 * and hands its components on to TranslateOwnedComponent. A missing entry leaves the present text
 * alone, so the designed texts are the fallback. For the same reason a second file does not bring
 * them back where it lacks an entry that the first one had.
 */
#include "UTranslate.h"

#include "UComponents.h"
#include "UControls.h"
#include "UIniFile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

void SetStringProperty(QObject* component, const QString& propertyName, const QString& value)
{
    // Callers pass an empty string for a missing entry. The widget check is what makes the
    // static_cast below valid.
    if (value.isEmpty() || !component || !component->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(component);
    if (propertyName == QLatin1String("Caption")) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(value);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(value);
        else if (widget->isWindow())
            widget->setWindowTitle(value);
    } else if (propertyName == QLatin1String("Hint")) {
        widget->setToolTip(value);
    }
}

void TranslateComponent(QWidget* control, const TIniFile* file)
{
    if (!control || !file)
        return;
    const QString section = control->objectName();
    // The window's own key repeats the section name: FormFuzz has its title under FormFuzz.Caption
    // in section FormFuzz.
    const QString caption = file->ReadString(section, section + QLatin1String(".Caption"), QString());
    if (!caption.isEmpty())
        control->setWindowTitle(caption);

    // A plain QWidget that is no TComponentOwner gets its title only.
    if (const auto* owner = dynamic_cast<const TComponentOwner*>(control))
        for (QObject* component : owner->Components())
            TranslateOwnedComponent(section, component, file);
}

void TranslateOwnedComponent(const QString& section, QObject* component, const TIniFile* file)
{
    if (!component || !file)
        return;
    const QString prefix = section + QLatin1Char('.') + component->objectName();
    SetStringProperty(component, QStringLiteral("Caption"),
                      file->ReadString(section, prefix + QLatin1String(".Caption"), QString()));
    SetStringProperty(component, QStringLiteral("Hint"),
                      file->ReadString(section, prefix + QLatin1String(".Hint"), QString()));

    if (auto* memo = qobject_cast<QPlainTextEdit*>(component)) {
        // The sentinel tells an entry that is present but empty (it empties the line) from none.
        const QString sentinel = QStringLiteral("fsdef");
        // Only lines the memo already has are looked up: with three lines, an entry for .lines[3]
        // is ignored.
        QStringList lines = MemoLines(memo);
        bool changed = false;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString value = file->ReadString(section, prefix + QStringLiteral(".lines[%1]").arg(n), sentinel);
            if (value != sentinel) {
                lines[n] = value;
                changed = true;
            }
        }
        if (changed)
            MemoSetLines(memo, lines);
    } else if (auto* combo = qobject_cast<QComboBox*>(component)) {
        for (int n = 0; n < combo->count(); ++n) {
            // Unlike a memo line, an item cannot be emptied from the file, since an empty value
            // counts as missing. Replacing the text in place keeps the item count and the selected
            // index.
            const QString value = file->ReadString(section, prefix + QStringLiteral(".items[%1]").arg(n), QString());
            if (!value.isEmpty())
                combo->setItemText(n, value);
        }
    }
}

void TranslateForms(const QList<QWidget*>& forms, const TIniFile* file)
{
    for (QWidget* form : forms)
        if (form)
            TranslateComponent(form, file);
}
