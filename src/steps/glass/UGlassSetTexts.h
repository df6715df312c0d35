#pragma once

#include <QString>

#include <cstdint>

// The code of a glass set ("Q2", "Q4", "Q7", "Q8"), empty for a number that names none.
QString GlassSetCode(std::uint8_t glassSet);

// start + " " + code + " " + end; for an unknown set the code and its blank are left out and
// "Unbekannter Glassatz: " with the number is shown.
QString GlassSetTitle(const QString& start, std::uint8_t glassSet, const QString& end);
