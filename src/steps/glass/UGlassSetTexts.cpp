/*
 * Maps a glass set number to its code and builds titles around that code, reporting numbers beyond
 * the table.
 */
#include "UGlassSetTexts.h"

#include "UBaseTexts.h"
#include "UKolmaris.h"
#include "UMessages.h"

QString GlassSetCode(std::uint8_t glassSet)
{
    // Q8 is the highest index looked up, so the check keeps larger numbers out of the table.
    return glassSet <= GlassSets::Q8 ? QString::fromLatin1(BaseTexts::SetCodes[glassSet]) : QString();
}

QString GlassSetTitle(const QString& start, std::uint8_t glassSet, const QString& end)
{
    QString title = start;
    if (glassSet <= GlassSets::Q8)
        title += QLatin1Char(' ') + GlassSetCode(glassSet);
    else
        ShowMessage(QStringLiteral("Unbekannter Glassatz: ") + QString::number(glassSet));
    return title + QLatin1Char(' ') + end;
}
