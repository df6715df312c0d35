#pragma once

#include <cstdint>

// A step of the wizard by its identifier, 2 to 33.
using TStepId = std::uint8_t;

// The steps' identifiers, named after their units. The numbers are the wizard's own; the step
// table creates each step under its name.
namespace StepIds {
// As a successor: no step follows (the step's answer is still open) ...
inline constexpr TStepId None = 0;
// ... or one does, and GetNextStepId computes it from the configuration.
inline constexpr TStepId Computed = 1;

inline constexpr TStepId Welcome = 2;
inline constexpr TStepId BasisAll = 3;
inline constexpr TStepId BasisFragen = 4;
inline constexpr TStepId Basis = 5;
inline constexpr TStepId Lift = 6;
inline constexpr TStepId GlasFragen = 7;
inline constexpr TStepId Glas = 8;
inline constexpr TStepId GlasBesch = 9;
inline constexpr TStepId GlasSchliff = 10;
inline constexpr TStepId Zusammenfassung = 11;
inline constexpr TStepId ZusammenfassungVakuum = 12;
inline constexpr TStepId Vakuum = 13;
inline constexpr TStepId VakuumQuelle = 14;
inline constexpr TStepId PumpeED = 15;
inline constexpr TStepId PumpeEDValveZub = 16;
inline constexpr TStepId PumpeCType = 17;
inline constexpr TStepId PumpeC = 18;
inline constexpr TStepId PumpeCVarioZub = 19;
inline constexpr TStepId PumpeCValveZub = 20;
inline constexpr TStepId VakuumKontrolle = 21;
inline constexpr TStepId VakuumKontrolleZub1 = 22;
inline constexpr TStepId VakuumKontrolleZub2 = 23;
inline constexpr TStepId GlasAuswahl = 24;
inline constexpr TStepId NumVK = 25;
inline constexpr TStepId NumPK = 26;
inline constexpr TStepId NumVZ = 27;
inline constexpr TStepId NumDS = 28;
inline constexpr TStepId NumAK = 29;
inline constexpr TStepId Umlaufkuehler = 30;
inline constexpr TStepId Zubehoer1 = 31;
inline constexpr TStepId Zubehoer2 = 32;
inline constexpr TStepId Angebot = 33;
} // namespace StepIds
