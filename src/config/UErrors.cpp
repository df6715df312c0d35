/*
 * Shortens values quoted in messages and turns decimal text into integers, quoting the shortened
 * text when that fails.
 */
#include "UErrors.h"

#include <algorithm>

QString ShortValue(const QString& value, qsizetype maxLength)
{
    if (value.size() <= maxLength)
        return value;
    qsizetype cut = std::max<qsizetype>(maxLength, 1);
    // Never half of a character outside the basic plane.
    if (value[cut - 1].isHighSurrogate())
        --cut;
    return value.left(cut) + QChar(0x2026);
}

int StrToInt(const QString& text)
{
    bool ok = false;
    // ok also turns false on overflow, so 2147483648 is rejected, not wrapped.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(ShortValue(text)));
    return value;
}
