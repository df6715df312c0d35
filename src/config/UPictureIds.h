#pragma once

#include <cstdint>

// The numbers of the pictures the steps and windows show. The picture catalogue maps each to its
// file, a name composed from the configuration, or the picture library.
namespace PictureIds {
// A quantity step whose kind has no picture hides its panel instead.
inline constexpr std::uint8_t None = 0;

// The base models; the catalogue serves the whole range, the steps show the three models.
inline constexpr std::uint8_t ModelFirst = 1;
inline constexpr std::uint8_t Kasto = 2;
inline constexpr std::uint8_t Lumbra = 3;
inline constexpr std::uint8_t Orvex = 4;
inline constexpr std::uint8_t ModelLast = 5;

// The lift animations, eleven frames each, from the picture library.
inline constexpr std::uint8_t MotorLiftFirst = 6;
inline constexpr std::uint8_t MotorLiftLast = 16;
inline constexpr std::uint8_t HandLiftFirst = 17;
inline constexpr std::uint8_t HandLiftLast = 27;

// The glass sets, from the picture library.
inline constexpr std::uint8_t GlassSetQ2 = 28;
inline constexpr std::uint8_t GlassSetQ4 = 29;
inline constexpr std::uint8_t GlassSetQ7 = 30;
inline constexpr std::uint8_t GlassSetQ8 = 31;

// Additional glass, from the picture library.
inline constexpr std::uint8_t ExtraVK = 32;
inline constexpr std::uint8_t ExtraPK = 33;
inline constexpr std::uint8_t ExtraVZ = 34;
inline constexpr std::uint8_t ExtraDS = 36;
inline constexpr std::uint8_t ExtraAK = 37;

inline constexpr std::uint8_t Frigon = 38;
inline constexpr std::uint8_t FrigonMini = 39;
inline constexpr std::uint8_t Valve = 40;
inline constexpr std::uint8_t VacuumController = 41;
inline constexpr std::uint8_t TemperatureSensor = 42;
inline constexpr std::uint8_t PumpValveControl = 43;
inline constexpr std::uint8_t PumpValveTec = 44;
inline constexpr std::uint8_t PumpVarioControl = 45;
inline constexpr std::uint8_t PumpVarioTec = 46;
inline constexpr std::uint8_t RemoteControl = 47;
inline constexpr std::uint8_t BoilingSensor = 48;
inline constexpr std::uint8_t FoamBrake = 49;
inline constexpr std::uint8_t BasePlate = 50;
inline constexpr std::uint8_t Hood = 51;
inline constexpr std::uint8_t Shield = 52;
// An empty picture; shown with a cross-fade it stands for the fade background.
inline constexpr std::uint8_t Empty = 53;
// The background of all three windows.
inline constexpr std::uint8_t Background = 54;
// The condensate cooler of each pump, in the order of the pump numbers 1 to 4.
inline constexpr std::uint8_t CoolerValveControl = 55;
inline constexpr std::uint8_t CoolerValveTec = 56;
inline constexpr std::uint8_t CoolerVarioControl = 57;
inline constexpr std::uint8_t CoolerVarioTec = 58;
inline constexpr std::uint8_t ValveWithWoulff = 59;
inline constexpr std::uint8_t HoseSet = 60;
inline constexpr std::uint8_t BathFluid = 61;
inline constexpr std::uint8_t HandRegulator = 62;
inline constexpr std::uint8_t Switchbox = 63;
// The configured base unit and pump, composed from the configuration at each lookup; each
// answers to three numbers, the steps show the middle one.
inline constexpr std::uint8_t ConfiguredBaseFirst = 64;
inline constexpr std::uint8_t ConfiguredBase = 65;
inline constexpr std::uint8_t ConfiguredBaseLast = 66;
inline constexpr std::uint8_t ConfiguredPumpFirst = 67;
inline constexpr std::uint8_t ConfiguredPump = 68;
inline constexpr std::uint8_t ConfiguredPumpLast = 69;

// The condensate cooler that fits a pump (1 to 4).
constexpr std::uint8_t CoolerFor(std::uint8_t pump)
{
    return static_cast<std::uint8_t>(CoolerValveControl - 1 + pump);
}
} // namespace PictureIds
