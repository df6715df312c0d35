/*
 * Helpers shared by the vacuum steps: translated texts, the progress caption and the reset of
 * accessories.
 */
#include "UVacuumSteps.h"

#include "UKolmaris.h"

QString TextOf(const TText& text)
{
    return GetText(QString::fromUtf8(text.Default), QString::fromUtf8(text.Key));
}

QString VacuumProgressCaption()
{
    return GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

// Leaves Pump untouched; callers that drop the pump reset it themselves.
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
    // Items a and b give "- a", a blank line, "- b"; no break follows the last.
    return parts.join(QStringLiteral("\r\n\r\n"));
}
