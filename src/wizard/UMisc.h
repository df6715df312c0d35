#pragma once

#include <Qt>
#include <QString>

// A two-digit quantity stepped by a click: the left button adds one (at most 99), the right or
// middle button takes one away (at least 0). Throws EConvertError when text is no whole number.
QString StepQuantity(const QString& text, Qt::MouseButton button);

// The folder of the program: the executable's, or the one start-up was given.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
