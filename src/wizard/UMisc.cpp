#include "UMisc.h"

#include "UMessages.h"

#include <QCoreApplication>

#include <algorithm>

QString StepQuantity(const QString& text, Qt::MouseButton button)
{
    // Wider than the field's own range, so that a pasted extreme cannot overflow.
    long long value = StrToInt(text);
    if (button == Qt::LeftButton)
        value = std::min(value + 1, 99LL);
    else
        value -= 1;
    return QString::number(std::max(value, 0LL));
}

namespace {
QString& Folder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    return Folder().isEmpty() ? QCoreApplication::applicationDirPath() : Folder();
}

void SetProgramFolder(const QString& folder)
{
    Folder() = folder;
}
