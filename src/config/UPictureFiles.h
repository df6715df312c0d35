#pragma once

#include "UPictureIds.h"

#include <cstdint>

// The files of the picture folder: the catalogue reads them by these names, the picture
// generator draws them under these names, so the two cannot drift apart. Bare names at their
// own size; each has its "NAME@2x.png" partner.
namespace PictureFiles {

// The base units, by model and lift (hand lift "hl", motor lift "ml").
inline constexpr const char* KastoHand = "kasto_hl.bmp";
inline constexpr const char* LumbraHand = "lumbra_hl.bmp";
inline constexpr const char* LumbraMotor = "lumbra_ml.bmp";
inline constexpr const char* OrvexHand = "orvex_hl.bmp";
inline constexpr const char* OrvexMotor = "orvex_ml.bmp";

// The vacuum summary's pump, by pump number 1 to 4, without and with its condensate cooler.
inline constexpr const char* SummaryPumps[4][2] = {
    {"pumora-valve-control.bmp", "pumora-valve-contr-mit-kuehler.bmp"},
    {"pumora-valve-tec.bmp", "pumora-valve-tec-mit-kuehler.bmp"},
    {"pumora-vario-control.bmp", "pumora-vario-contr-mit-kuehler.bmp"},
    {"pumora-vario-tec.bmp", "pumora-vario-tec-mit-kuehler.bmp"}};
// The vacuum summary without a pump, and the valve drawn over it, alone or on a Woulff bottle.
inline constexpr const char* SummaryNoPump = "vakuumempty.bmp";
inline constexpr const char* SummaryValve = "vakuumventil.bmp";
inline constexpr const char* SummaryValveWoulff = "vakuumventil-woulffsche-fl.bmp";

struct TNumberedFile {
    std::uint8_t Number;
    const char* Name;
};

// The pictures shown by number that come from a file of their own.
inline constexpr TNumberedFile Numbered[] = {
    {PictureIds::Frigon, "Frigon.bmp"},
    {PictureIds::FrigonMini, "Frigon_mini.bmp"},
    {PictureIds::Valve, "ventil.bmp"},
    {PictureIds::VacuumController, "regulon_automatic.bmp"},
    {PictureIds::TemperatureSensor, "sensari_t.bmp"},
    {PictureIds::PumpValveTec, "Pumora_valve_tec.bmp"},
    {PictureIds::PumpVarioControl, "Pumora_vario_control.bmp"},
    {PictureIds::PumpVarioTec, "Pumora_vario_tec.bmp"},
    {PictureIds::RemoteControl, "fernbedienung.bmp"},
    {PictureIds::BoilingSensor, "fuehler.bmp"},
    {PictureIds::FoamBrake, "bremse.bmp"},
    {PictureIds::BasePlate, "platte.bmp"},
    {PictureIds::Hood, "haube.bmp"},
    {PictureIds::Shield, "schild.bmp"},
    {PictureIds::Empty, "empty.bmp"},
    {PictureIds::Background, "Hintergrund.bmp"},
    {PictureIds::CoolerValveControl, "Kondensatkuehler_PumoraValve.bmp"},
    {PictureIds::CoolerValveTec, "Kondensatkuehler_PumoraValveTec.bmp"},
    {PictureIds::CoolerVarioControl, "Kondensatkuehler_PumoraVario.bmp"},
    {PictureIds::CoolerVarioTec, "Kondensatkuehler_PumoraVarioTec.bmp"},
    {PictureIds::ValveWithWoulff, "ventil_woulff.bmp"},
    {PictureIds::HoseSet, "schlauch.bmp"},
    {PictureIds::BathFluid, "heizbad.bmp"},
    {PictureIds::HandRegulator, "handregler.bmp"},
    {PictureIds::Switchbox, "switchbox.bmp"},
};

// The file of a numbered picture, or null when the number has none of its own.
constexpr const char* Of(std::uint8_t number)
{
    for (const TNumberedFile& file : Numbered)
        if (file.Number == number)
            return file.Name;
    return nullptr;
}

// Every file of the folder, for the generator to draw each exactly once.
template <typename Visit>
void ForEach(Visit visit)
{
    for (const char* name : {KastoHand, LumbraHand, LumbraMotor, OrvexHand, OrvexMotor})
        visit(name);
    for (const auto& pump : SummaryPumps)
        for (const char* name : pump)
            visit(name);
    for (const char* name : {SummaryNoPump, SummaryValve, SummaryValveWoulff})
        visit(name);
    for (const TNumberedFile& file : Numbered)
        visit(file.Name);
}

} // namespace PictureFiles
