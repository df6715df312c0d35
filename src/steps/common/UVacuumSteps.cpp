/*
 * Shared helpers for vacuum steps: a caption, a reset of five accessory flags, and a bulleted
 * text.
 */
#include "UVacuumSteps.h"

#include "UKolmaris.h"

QString VacuumProgressCaption()
{
    return TextOf(kVacuumProgress);
}

void ClearVacuumAccessories(TKolmaris& config)
{
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    config.Switchbox = false;
    config.HandRegulator = false;
}

QString DetailsItems(std::initializer_list<TText> items)
{
    QStringList parts;
    for (const TText& item : items)
        parts << QStringLiteral("- ") + TextOf(item);
    // Joining leaves an empty line between items and none after the last.
    return parts.join(QStringLiteral("\r\n\r\n"));
}
