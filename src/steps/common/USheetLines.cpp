/*
 * Turns sheet tables into translated lines, one joined text or bare texts, leaving out optional
 * entries whose text is empty.
 */
#include "USheetLines.h"

QStringList SheetLines(TSheet sheet, bool spaced)
{
    QStringList lines;
    for (const TSheetLine& line : sheet) {
        const QString text = TextOf(line.Text);
        if (line.Optional && text.isEmpty())
            continue;
        // Prevents a leading blank and keeps a continuation with its item: item, continuation,
        // item gives four lines.
        if (spaced && !line.Continuation && !lines.isEmpty())
            lines << QString();
        lines << (line.Continuation ? QStringLiteral("  ") : QStringLiteral("- ")) + text;
    }
    return lines;
}

QString SheetText(TSheet sheet)
{
    return SheetLines(sheet, true).join(QStringLiteral("\r\n"));
}

QStringList SheetTexts(TSheet sheet)
{
    QStringList texts;
    for (const TSheetLine& line : sheet)
        if (const QString text = TextOf(line.Text); !line.Optional || !text.isEmpty())
            texts << text;
    return texts;
}
