/*
 * Turns the wizard's record into the lines of a quotation request and into picture file names.
 * BuildOrderList passes one list through a fixed series of helpers that append to it, so the order
 * of the calls is the order of the printed lines. The helpers pick their rows from constant
 * tables, whose rows hold a text with its translation key and a catalogue key or the stem of one.
 * Where an article varies by joint or coating, the helper completes the key before Number looks it
 * up. The picture functions are independent of the list and read the record directly.
 */
#include "UKolmaris.h"

#include "UArticles.h"
#include "UBaseTexts.h"
#include "UIniLang.h"
#include "UPictureFiles.h"
#include "UPictureIds.h"

#include <algorithm>
#include <iterator>

namespace {

QString Number(const QString& key)
{
    // Without a catalogue the number is empty, so the order lines still appear, just without
    // article numbers.
    return ArticleCatalog ? ArticleCatalog->Number(key) : QString();
}

// Gives the joint part of a catalogue key. Only NS2429 has keys of its own; NS2932, NS2440 and
// unknown values share "Standard".
QString JointVariant(std::uint8_t joint)
{
    return joint == Joints::NS2429 ? QStringLiteral("NS2429") : QStringLiteral("Standard");
}

// Joins up to four catalogue pieces: model with lift, glass set, coating with joint, and a common
// ending. A coated Lumbra with hand lift and the NS2932 joint uses "BasePrefix.LumbraHL", its
// "GlassSet." key, "Coating.CoatedStandard" and "BaseEnding".
QString BaseArticleNumber(const TKolmaris& c)
{
    // Indexed by base model, then 0 for hand and 1 for motor lift. Kasto repeats its entry, so the
    // lift does not change its number.
    static const char* const prefixes[3][2] = {
        {"Kasto", "Kasto"}, {"LumbraHL", "LumbraML"}, {"OrvexHL", "OrvexML"}};
    QString number;
    // The model is a plain number, so it is checked before it indexes the table; an unknown one
    // leaves its piece out. The glass set below is treated the same way.
    if (c.BaseModel <= BaseModels::Orvex)
        number += Number(QStringLiteral("BasePrefix.") + QLatin1String(prefixes[c.BaseModel][c.Lift == Lifts::Motor ? 1 : 0]));
    if (c.GlassSet <= GlassSets::Q8)
        number += Number(QStringLiteral("GlassSet.") + QLatin1String(BaseTexts::SetCodes[c.GlassSet]));
    // The two parts follow each other without a dot, unlike the joint suffix of the glass and
    // accessory keys.
    number += Number(QStringLiteral("Coating.%1%2")
                         .arg(c.Coated ? QLatin1String("Coated") : QLatin1String("Uncoated"), JointVariant(c.Joint)));
    return number + Number(QStringLiteral("BaseEnding"));
}

// A Woulff bottle brings the valve with it: with WoulffBottle set and VacuumValve clear, both
// lines still appear, the valve first.
void AddValveItems(const TKolmaris& c, TOrderList& list)
{
    if (!c.WoulffBottle && !c.VacuumValve)
        return;
    list.append({1, TextOf("Vakuumventil", "Zusammenfassung.Ventil"),
                 Number(QStringLiteral("VacuumValve"))});
    if (c.WoulffBottle)
        list.append({1, TextOf("Woulff'sche Flasche", "Zusammenfassung.Woulff"),
                     Number(QStringLiteral("WoulffBottle"))});
}

// A pump and what the order list names with it.
struct TPumpRow {
    std::uint8_t Pump;
    TText Text;
    // A key for Number, not the article number itself. The same holds for Cooler and for the
    // Article fields of the other row types.
    const char* Article;
    // The condensate cooler made for this pump: the cooler item carries its number.
    const char* Cooler;
    bool WithValves = false; // the vacuum valve and the Woulff bottle follow the pump
    // When set, the cooler line is left out for the other base models even if the record asks for
    // a cooler.
    bool CoolerForOrvexOnly = false;
};

// VacuumItems finds a row by its Pump value, not by its position. Pumps::None has no row on
// purpose of the lookup: a failed search is what stands for "no pump".
const TPumpRow kPumpRows[] = {
    {.Pump = Pumps::ValveControl,
     .Text = {"Vakuumpumpe Pumora valve control", "Zusammenfassung.ValveControl"},
     .Article = "Pump.ValveControl",
     .Cooler = "Cooler.ValveControl",
     .WithValves = true},
    {.Pump = Pumps::ValveTec,
     .Text = {"Vakuumpumpe Pumora valve tec", "Zusammenfassung.ValveTec"},
     .Article = "Pump.ValveTec",
     .Cooler = "Cooler.ValveTec",
     .WithValves = true},
    {.Pump = Pumps::VarioControl,
     .Text = {"Vakuumpumpe Pumora vario control", "Zusammenfassung.VarioControl"},
     .Article = "Pump.VarioControl",
     .Cooler = "Cooler.VarioControl",
     .CoolerForOrvexOnly = true},
    {.Pump = Pumps::VarioTec,
     .Text = {"Vakuumpumpe Pumora vario tec", "Zusammenfassung.VarioTec"},
     .Article = "Pump.VarioTec",
     .Cooler = "Cooler.VarioTec",
     .CoolerForOrvexOnly = true},
};

// All pumps share this text; only the article number tells the coolers apart.
constexpr TText kCooler{"Kondensatkühler", "Zusammenfassung.Kuehler"};

// An article the order list names once when the record wants it.
struct TSingleRow {
    // A pointer to the record's flag, so a new yes/no article needs just a table row and no
    // further branch.
    bool TKolmaris::*Wanted;
    TText Text;
    const char* Article;
    bool ByJoint = false; // the catalogue has it for each joint
};

// Kept apart from kAccessories because its line comes before the vacuum items, while the
// accessories close the list.
const TSingleRow kSmartBoil{&TKolmaris::AutoSensor, {"SmartBoil-Fühler", "Zusammenfassung.SmartBoil"}, "SmartBoil"};

// The accessories after the glass, in the order of the list.
const TSingleRow kAccessories[] = {
    {&TKolmaris::Shield, BaseTexts::Shield, "Shield"},
    {&TKolmaris::Hood, BaseTexts::Hood, "Hood"},
    {&TKolmaris::HoseSet, {"Schlauchset", "Zusammenfassung.Schlauchset"}, "HoseSet"},
    {&TKolmaris::BathFluid, {"Heizbadflüssigkeit", "Zusammenfassung.Heizbadfluessigkeit"}, "BathFluid"},
    {&TKolmaris::FoamBrake, {"Schaumbremse inkl. Kolbenklemme", "Zusammenfassung.Schaumbremse"}, "FoamBrake", true},
    {&TKolmaris::BoilingSensor, {"Siedetemperaturfühler", "Zusammenfassung.Fuehler"}, "BoilingSensor"},
    {&TKolmaris::Switchbox, {"Switchbox", "Zusammenfassung.Switchbox"}, "Switchbox"},
    {&TKolmaris::HandRegulator, {"Handvakuumregler", "Zusammenfassung.HandRegler"}, "HandRegulator"},
};

struct TChillerRow {
    std::uint8_t Chiller;
    TText Text;
    const char* Article;
};

// Chillers::None has no row, so it adds no line.
const TChillerRow kChillers[] = {
    {Chillers::Frigon, {"Umlaufkühler Frigon", "Zusammenfassung.Frigon"}, "Chiller.Frigon"},
    {Chillers::FrigonMini, {"Umlaufkühler Frigon mini", "Zusammenfassung.FrigonMini"}, "Chiller.FrigonMini"},
};

// A size of an additional glass part.
struct TGlassRow {
    TText Text;
    // Added to the translated text as it stands, hence the leading blank.
    const char* Suffix;
    const char* Article; // catalogue stem, completed by the joint variant
};

constexpr TText kEvaporatingFlask{"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben"};
constexpr TText kPowderFlask{"Pulverkolben", "Zusammenfassung.Pulverkolben"};
constexpr TText kCylinder{"Verdampfungszylinder", "Zusammenfassung.Verdampfungszylinder"};
constexpr TText kSpiderFlasks{"Spinne mit 5 Destillationskolben", "Zusammenfassung.Spinne5Kolben"};

// By the record's counts: CountVK, CountPK, CountVZ, CountDS.
const TGlassRow kEvaporatingFlasks[7] = {
    {kEvaporatingFlask, " 50ml", "EvaporatingFlask.50ml"},
    {kEvaporatingFlask, " 100ml", "EvaporatingFlask.100ml"},
    {kEvaporatingFlask, " 250ml", "EvaporatingFlask.250ml"},
    {kEvaporatingFlask, " 500ml", "EvaporatingFlask.500ml"},
    {kEvaporatingFlask, " 1000ml", "EvaporatingFlask.1000ml"},
    {kEvaporatingFlask, " 2000ml", "EvaporatingFlask.2000ml"},
    {kEvaporatingFlask, " 3000ml", "EvaporatingFlask.3000ml"}};
// The position in each glass table must match the position in the record's count array: index 1
// here is the 1000 ml flask counted in CountPK[1].
const TGlassRow kPowderFlasks[3] = {
    {kPowderFlask, " 500ml", "PowderFlask.500ml"},
    {kPowderFlask, " 1000ml", "PowderFlask.1000ml"},
    {kPowderFlask, " 2000ml", "PowderFlask.2000ml"}};
const TGlassRow kCylinders[2] = {
    {kCylinder, " 500ml", "EvaporatingCylinder.500ml"},
    {kCylinder, " 1500ml", "EvaporatingCylinder.1500ml"}};
// The first three rows differ in their text and share a size; the last two share a text and differ
// in size.
const TGlassRow kSpiders[5] = {
    {{"Spinne mit 6 Destillationshülsen", "Zusammenfassung.Spinne6Huelsen"}, " 20ml", "Spider.6Sleeves"},
    {{"Spinne mit 12 Destillationshülsen", "Zusammenfassung.Spinne12Huelsen"}, " 20ml", "Spider.12Sleeves"},
    {{"Spinne mit 20 Destillationshülsen", "Zusammenfassung.Spinne20Huelsen"}, " 20ml", "Spider.20Sleeves"},
    {kSpiderFlasks, " 50ml", "Spider.5Flasks50ml"},
    {kSpiderFlasks, " 100ml", "Spider.5Flasks100ml"}};
// Receiving flasks come coated or not, like the glass set, whatever the joint.
const char* const kReceivingSizes[6] = {"100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"};

void AddSingle(const TKolmaris& c, const TSingleRow& row, TOrderList& list)
{
    if (!(c.*row.Wanted))
        return;
    QString article = QLatin1String(row.Article);
    // With the NS2429 joint the foam brake is looked up as "FoamBrake.NS2429"; rows without
    // ByJoint use their key unchanged.
    if (row.ByJoint)
        article += QLatin1Char('.') + JointVariant(c.Joint);
    list.append({1, TextOf(row.Text), Number(article)});
}

// The base unit with its glass set, then its ground joint as information.
void AddBaseUnit(const TKolmaris& c, TOrderList& list)
{
    // An unknown model leaves the name empty, but the line is still added.
    const QString model = c.BaseModel <= BaseModels::Orvex ? TextOf(BaseTexts::Models[c.BaseModel]) : QString();
    QString base = model + QLatin1Char(' ') + TextOf(BaseTexts::WithGlassSet);
    if (c.GlassSet <= GlassSets::Q8)
        base += QLatin1Char(' ') + QLatin1String(BaseTexts::SetCodes[c.GlassSet]);
    // The letter joins the set code directly, without a blank.
    if (c.Coated)
        base += QLatin1Char('B');
    list.append({1, base, BaseArticleNumber(c)});
    // Quantity 0 marks this as information. It names the actual joint, so NS2440 is visible here
    // although its article keys are the standard ones.
    if (c.Joint <= Joints::NS2440)
        list.append({0, TextOf(BaseTexts::Joints[c.Joint]), QString()});
}

void AddChiller(const TKolmaris& c, TOrderList& list)
{
    for (const TChillerRow& row : kChillers)
        if (c.Chiller == row.Chiller)
            list.append({1, TextOf(row.Text), Number(QLatin1String(row.Article))});
}

// N is deduced from both the counts and the rows, so tables of different lengths do not compile.
template <std::size_t N>
void AddGlassItems(const std::array<std::int32_t, N>& counts, const TGlassRow (&rows)[N], const QString& variant,
                   TOrderList& list)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (counts[i] <= 0)
            continue;
        // With CountVK[3] = 2 and the NS2429 joint this adds quantity 2, the flask's text with "
        // 500ml", and the number under "EvaporatingFlask.500ml.NS2429".
        list.append({counts[i], TextOf(rows[i].Text) + QLatin1String(rows[i].Suffix),
                     Number(QLatin1String(rows[i].Article) + QLatin1Char('.') + variant)});
    }
}

// Has its own loop because the key ends in the coating instead of the joint: CountAK[2] on a
// coated unit leads to "ReceivingFlask.500ml.Coated".
void AddReceivingFlasks(const TKolmaris& c, TOrderList& list)
{
    const QString receiving = TextOf("Auffangkolben", "Zusammenfassung.Auffangkolben");
    const QString coatedText = TextOf("kunststoffbeschichtet", "Zusammenfassung.Kunststoffbeschichtet");
    for (std::size_t i = 0; i < c.CountAK.size(); ++i) {
        if (c.CountAK[i] <= 0)
            continue;
        // kReceivingSizes must keep the length and order of CountAK; unlike in AddGlassItems, the
        // compiler does not check this.
        const QString size = QLatin1Char(' ') + QLatin1String(kReceivingSizes[i]);
        list.append({c.CountAK[i],
                     c.Coated ? receiving + size + QLatin1Char(' ') + coatedText : receiving + size,
                     Number(QStringLiteral("ReceivingFlask.%1.%2")
                                .arg(QLatin1String(kReceivingSizes[i]), c.Coated ? QLatin1String("Coated") : QLatin1String("Uncoated")))});
    }
}

// Additional glass, by kind and size.
void AddExtraGlass(const TKolmaris& c, TOrderList& list)
{
    // Only the counts decide what is listed. The flags ExtraVK to ExtraAK are not read here, so a
    // kind disappears only when its counts are zero.
    const QString joint = JointVariant(c.Joint);
    AddGlassItems(c.CountVK, kEvaporatingFlasks, joint, list);
    AddGlassItems(c.CountPK, kPowderFlasks, joint, list);
    AddGlassItems(c.CountVZ, kCylinders, joint, list);
    AddGlassItems(c.CountDS, kSpiders, joint, list);
    AddReceivingFlasks(c, list);
}

} // namespace

// Builds a new list at each call and leaves the record unchanged. The base unit's line is
// unconditional, so the list is never empty.
TOrderList TKolmaris::BuildOrderList() const
{
    TOrderList list;
    AddBaseUnit(*this, list);
    AddSingle(*this, kSmartBoil, list);
    list.append(VacuumItems());
    AddChiller(*this, list);
    AddExtraGlass(*this, list);
    for (const TSingleRow& row : kAccessories)
        AddSingle(*this, row, list);
    return list;
}

// Looks up the pump's row, then lets the row's flags decide which of the record's other vacuum
// choices count.
TOrderList TKolmaris::VacuumItems() const
{
    TOrderList list;
    const auto row = std::find_if(std::begin(kPumpRows), std::end(kPumpRows),
                                  [this](const TPumpRow& candidate) { return candidate.Pump == Pump; });
    if (row == std::end(kPumpRows)) {
        // Without a pump the valves are listed only for an existing source that is to be
        // controlled. A cooler is never listed here, since its article belongs to a pump's row.
        if (VacuumSourcePresent && ControlledVacuum)
            AddValveItems(*this, list);
        return list;
    }
    list.append({1, TextOf(row->Text), Number(QLatin1String(row->Article))});
    // For the vario pumps VacuumValve and WoulffBottle have no effect, even when they are set.
    if (row->WithValves)
        AddValveItems(*this, list);
    // A cooler for ValveTec is listed with any base model, one for VarioTec only with Orvex.
    if (CondensateCooler && (!row->CoolerForOrvexOnly || BaseModel == BaseModels::Orvex))
        list.append({1, TextOf(kCooler), Number(QLatin1String(row->Cooler))});
    return list;
}

// Takes a picture number from PictureIds, not a BaseModels value: Lumbra is 3 here but 1 in the
// record. Each model has one fixed picture, whatever lift is configured.
QString TKolmaris::ModelPictureName(std::uint8_t number)
{
    switch (number) {
    case PictureIds::Kasto: return QLatin1String(PictureFiles::KastoHand);
    case PictureIds::Lumbra: return QLatin1String(PictureFiles::LumbraMotor);
    case PictureIds::Orvex: return QLatin1String(PictureFiles::OrvexMotor);
    // Also reached by ModelFirst and ModelLast, which have no model; the bare extension matches no
    // name in PictureFiles.
    default: return QStringLiteral(".bmp");
    }
}

// Follows the configured lift, except for Kasto, which has a single picture.
QString TKolmaris::BasePictureName() const
{
    const bool motor = Lift == Lifts::Motor;
    switch (BaseModel) {
    case BaseModels::Kasto: return QLatin1String(PictureFiles::KastoHand);
    case BaseModels::Lumbra: return QLatin1String(motor ? PictureFiles::LumbraMotor : PictureFiles::LumbraHand);
    case BaseModels::Orvex: return QLatin1String(motor ? PictureFiles::OrvexMotor : PictureFiles::OrvexHand);
    default: return QStringLiteral(".bmp");
    }
}

QString TKolmaris::PumpPictureName() const
{
    // Must come before the subtraction below, which turns pumps 1 to 4 into rows 0 to 3. Pump 3
    // with a cooler reads [2][1], "pumora-vario-contr-mit-kuehler.bmp".
    if (Pump < Pumps::ValveControl || Pump > Pumps::VarioTec)
        return QLatin1String(PictureFiles::SummaryNoPump);
    return QLatin1String(PictureFiles::SummaryPumps[Pump - Pumps::ValveControl][CondensateCooler ? 1 : 0]);
}
