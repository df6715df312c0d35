#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;
class TIniFile;

// The language file chosen at start-up; absent (null) until then, and when there is none.
// Owned by whoever opened it (start-up keeps it until exit); every lookup reads through it.
extern const TIniFile* LanguageFile;

// Text of key in section "Misc" of the language file, the German default without one.
// A key missing from a present file yields the empty text; "*|*" in a value is a line break.
QString GetText(const QString& defaultText, const QString& key);

// Applies the section named after control (a designed window or frame) to the control's caption
// and to the captions, hints, memo lines and combo items of the components it owns.
void TranslateComponent(QWidget* control, const TIniFile* file);
void TranslateForms(const QList<QWidget*>& forms, const TIniFile* file);

// Sets the "Caption" or "Hint" of a component when value is non-empty and the component has one.
void SetStringProperty(QObject* component, const QString& propertyName, const QString& value);
