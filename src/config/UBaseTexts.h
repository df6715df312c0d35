#pragma once

// The texts of the base unit as the order list and the summaries both name it: the glass set,
// the ground joint and the protection. Indexed by the record's values.

#include "UIniLang.h"

namespace BaseTexts {

// The order list's name of each model, by BaseModels.
inline constexpr TText Models[] = {
    {"Solvix Kasto", "Zusammenfassung.Kasto"},
    {"Solvix Lumbra", "Zusammenfassung.Lumbra"},
    {"Solvix Orvex", "Zusammenfassung.Orvex"},
};

inline constexpr TText WithGlassSet{"mit Glassatz", "Zusammenfassung.Glassatz"};

// The code of each glass set, by GlassSets; the same in every language.
inline constexpr const char* SetCodes[] = {"Q2", "Q4", "Q7", "Q8"};

// Each ground joint, by Joints.
inline constexpr TText Joints[] = {
    {"Standardschliff NS 29/32", "Zusammenfassung.Schliff1"},
    {"Sonderschliff NS 24/29", "Zusammenfassung.Schliff2"},
    {"Sonderschliff NS 24/40", "Zusammenfassung.Schliff3"},
};

inline constexpr TText Shield{"Schutzschild", "Zusammenfassung.Schild"};
inline constexpr TText Hood{"Schutzhaube", "Zusammenfassung.Haube"};

} // namespace BaseTexts
