#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;
class TIniFile;

// Applies the section named after control (a designed window or frame) to the control's caption
// and to the captions, hints, memo lines and combo items of the components it owns.
void TranslateComponent(QWidget* control, const TIniFile* file);
// The entries of section for one component a window or frame owns: what TranslateComponent does
// for each of them, for a component made after its owner was translated.
void TranslateOwnedComponent(const QString& section, QObject* component, const TIniFile* file);
void TranslateForms(const QList<QWidget*>& forms, const TIniFile* file);

// Sets the "Caption" or "Hint" of a component when value is non-empty and the component has one.
void SetStringProperty(QObject* component, const QString& propertyName, const QString& value);
