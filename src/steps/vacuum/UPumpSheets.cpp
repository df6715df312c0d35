/*
 * Keeps the texts and pictures of four vacuum pumps in one constant table and hands out one entry
 * by pump number. Each pump has a short sheet for the selection screen and a longer list for its
 * details window, written as German text paired with a language key. The named line arrays feed
 * kPumps, and PumpSheet turns a pump number into an index into it. The order of kPumps therefore
 * has to follow the pump numbers, without gaps.
 */
#include "UPumpSheets.h"

#include "UKolmaris.h"
#include "UPictureIds.h"

#include <array>

namespace {

// Both valve sheets hold exactly four lines because TStepPumpeED copies the first four texts into
// four fixed labels. A fifth text would appear in the memo of TStepPumpeC but not there.
const TSheetLine kValveControlSheet[] = {
    {{"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption1"}},
    {{"Chemikalienbeständig", "PumpeValve.Caption2"}},
    {{"Hohe Saugleistung von 1,7 m³/h", "PumpeValve.Caption3"}},
    {{"Maximaler Enddruck von 9 mBar", "PumpeValve.Caption4"}},
};

const TSheetLine kValveControlDetails[] = {
    {{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details1"}},
    {{"Hohe Saugleistung von 1,7m³/h, für schnelle Evakuierung", "PumpeValve.Details2"}},
    {{"Ausreichende Saugleistung für 3 Rotationsverdampfer gleichzeitig", "PumpeValve.Details3"}},
    {{"Maximaler Enddruck von 9mbar", "PumpeValve.Details4"}},
};

const TSheetLine kValveTecSheet[] = {
    {{"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption6"}},
    {{"Chemikalienbeständig", "PumpeValve.Caption7"}},
    {{"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Caption8"}},
    {{"Maximaler Enddruck von 12 mBar", "PumpeValve.Caption9"}},
};

const TSheetLine kValveTecDetails[] = {
    {{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details5"}},
    {{"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Details6"}},
    {{"Maximaler Enddruck von 12mbar", "PumpeValve.Details7"}},
};

// The second bullet is one sentence spread over several entries. Those marked Continuation belong
// to the entry before them, so they must stay directly behind it and in this order.
const TSheetLine kVarioControlSheet[] = {
    {{"Drehzahlgeregelte Vakuumpumpe", "PumpeVario.Caption1"}},
    {{"Druckregelung erfolgt nicht über das Öffnen und", "PumpeVario.Caption2"}},
    {.Text = {"Schließen des Ventils, sondern über die Drehzahl der Pumpe", "PumpeVario.Caption3"},
     .Continuation = true},
    {.Text = {"der Pumpe", "PumpeVario.Caption4"}, .Continuation = true, .Optional = true},
    {{"Hohe Saugleistung von 1,5 m³/h", "PumpeVario.Caption5"}},
    {{"Maximaler Enddruck von 2 mBar", "PumpeVario.Caption6"}},
    {{"Leistungsaufnahme: 160 W, Gewicht: 5,4 kg", "PumpeVario.Caption7"}},
    {{"Abmessungen: 236 x 167 x 196 (B x T x H / mm)", "PumpeVario.Caption8"}},
};

const TSheetLine kVarioControlDetails[] = {
    {{"3-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeVario.Details1"}},
    {{"Hohe Saugleistung von 1,5m³/h, für schnelle Evakuierung", "PumpeVario.Details2"}},
    {{"Maximaler Enddruck von 2mbar", "PumpeVario.Details3"}},
};

// The first line uses the same key as the vario control sheet, so a changed translation of
// PumpeVario.Caption1 shows up for both vario pumps.
const TSheetLine kVarioTecSheet[] = {
    {{"Drehzahlgeregelte Vakuumpumpe", "PumpeVario.Caption1"}},
    {{"Saugleistung von 1,0 m³/h, für schnelle Evakuierung", "PumpeVario.Caption10"}},
    {{"Maximaler Enddruck 12 mbar", "PumpeVario.Caption11"}},
    {{"Leistungsaufnahme: 160 W, Gewicht: 4,3 kg", "PumpeVario.Caption12"}},
    {{"Abmessungen: 236 x 156 x 196 (B x T x H / mm)", "PumpeVario.Caption13"}},
};

const TSheetLine kVarioTecDetails[] = {
    {{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeVario.Details10"}},
    {{"Saugleistung von 1,0 m³/h, für schnelle Evakuierung", "PumpeVario.Details11"}},
    {{"Maximaler Enddruck 12 mbar", "PumpeVario.Details12"}},
};

// In the order of the pump numbers.
const std::array<TPumpSheet, 4> kPumps = {{
    {PictureIds::PumpValveControl, kValveControlSheet, {"Beschreibung zu Pumora valve control", "PumpeValve.Caption5"},
     kValveControlDetails},
    {PictureIds::PumpValveTec, kValveTecSheet, {"Beschreibung zu Pumora valve tec", "PumpeValve.Caption10"},
     kValveTecDetails},
    {PictureIds::PumpVarioControl, kVarioControlSheet, {"Beschreibung zu Pumora vario control", "PumpeVario.Caption9"},
     kVarioControlDetails},
    {.Picture = PictureIds::PumpVarioTec,
     .Sheet = kVarioTecSheet,
     .DetailsTitle = {"Beschreibung zu Pumora vario tec", "PumpeVario.Caption14"},
     .Details = kVarioTecDetails,
     .TrailingEmptyLine = true},
}};

} // namespace

// Returns a reference into the constant table, so callers may keep it and nothing is copied.
const TPumpSheet& PumpSheet(std::uint8_t pump)
{
    // ValveControl gives index 0 and VarioTec index 3. A number below ValveControl makes a
    // negative difference, which becomes a huge size_t, so at() throws std::out_of_range for it
    // just as for a number that is too high. Callers must sort out Pumps::None first.
    return kPumps.at(static_cast<std::size_t>(pump - Pumps::ValveControl));
}
