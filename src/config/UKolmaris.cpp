#include "UKolmaris.h"

#include "UArticles.h"
#include "UBaseTexts.h"
#include "UIniLang.h"
#include "UPictureFiles.h"
#include "UPictureIds.h"

namespace {

QString Number(const QString& key)
{
    return ArticleCatalog ? ArticleCatalog->Number(key) : QString();
}

QString JointVariant(std::uint8_t joint)
{
    return joint == Joints::NS2429 ? QStringLiteral("NS2429") : QStringLiteral("Standard");
}

QString BaseArticleNumber(const TKolmaris& c)
{
    static const char* const prefixes[3][2] = {
        {"Kasto", "Kasto"}, {"LumbraHL", "LumbraML"}, {"OrvexHL", "OrvexML"}};
    QString number;
    if (c.BaseModel <= BaseModels::Orvex)
        number += Number(QStringLiteral("BasePrefix.") + QLatin1String(prefixes[c.BaseModel][c.Lift == Lifts::Motor ? 1 : 0]));
    if (c.GlassSet <= GlassSets::Q8)
        number += Number(QStringLiteral("GlassSet.") + QLatin1String(BaseTexts::SetCodes[c.GlassSet]));
    number += Number(QStringLiteral("Coating.%1%2")
                         .arg(c.Coated ? QLatin1String("Coated") : QLatin1String("Uncoated"), JointVariant(c.Joint)));
    return number + Number(QStringLiteral("BaseEnding"));
}

void AddValveItems(const TKolmaris& c, TOrderList& list)
{
    if (!c.WoulffBottle && !c.VacuumValve)
        return;
    list.append({1, GetText(QStringLiteral("Vakuumventil"), QStringLiteral("Zusammenfassung.Ventil")),
                 Number(QStringLiteral("VacuumValve"))});
    if (c.WoulffBottle)
        list.append({1, GetText(QStringLiteral("Woulff'sche Flasche"), QStringLiteral("Zusammenfassung.Woulff")),
                     Number(QStringLiteral("WoulffBottle"))});
}

struct TGlassRow {
    const char* Default;
    const char* Key;
    const char* Suffix;
    const char* Article; // catalogue stem, completed by the variant
};

template <std::size_t N>
void AddGlassItems(const std::array<std::int32_t, N>& counts, const TGlassRow (&rows)[N], const QString& variant,
                   TOrderList& list)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (counts[i] <= 0)
            continue;
        list.append({counts[i],
                     GetText(QString::fromUtf8(rows[i].Default), QLatin1String(rows[i].Key)) + QLatin1String(rows[i].Suffix),
                     Number(QLatin1String(rows[i].Article) + QLatin1Char('.') + variant)});
    }
}

} // namespace

TOrderList TKolmaris::BuildOrderList() const
{
    TOrderList list;

    // 1. The base unit with its glass set.
    const QString model = BaseModel <= BaseModels::Orvex ? TextOf(BaseTexts::Models[BaseModel]) : QString();
    QString base = model + QLatin1Char(' ') + TextOf(BaseTexts::WithGlassSet);
    if (GlassSet <= GlassSets::Q8)
        base += QLatin1Char(' ') + QLatin1String(BaseTexts::SetCodes[GlassSet]);
    if (Coated)
        base += QLatin1Char('B');
    list.append({1, base, BaseArticleNumber(*this)});

    // 2. The ground joint, as information.
    if (Joint <= Joints::NS2440)
        list.append({0, TextOf(BaseTexts::Joints[Joint]), QString()});

    // 3. The automatic temperature sensor.
    if (AutoSensor)
        list.append({1, GetText(QStringLiteral("SmartBoil-Fühler"), QStringLiteral("Zusammenfassung.SmartBoil")),
                     Number(QStringLiteral("SmartBoil"))});

    // 4. Vacuum.
    list.append(VacuumItems());

    // 5. The circulation chiller.
    if (Chiller == Chillers::Frigon)
        list.append({1, GetText(QStringLiteral("Umlaufkühler Frigon"), QStringLiteral("Zusammenfassung.Frigon")),
                     Number(QStringLiteral("Chiller.Frigon"))});
    else if (Chiller == Chillers::FrigonMini)
        list.append({1, GetText(QStringLiteral("Umlaufkühler Frigon mini"), QStringLiteral("Zusammenfassung.FrigonMini")),
                     Number(QStringLiteral("Chiller.FrigonMini"))});

    // 6. Additional glass, by size.
    const QString joint = JointVariant(Joint);
    static const TGlassRow vk[7] = {
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 50ml", "EvaporatingFlask.50ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 100ml", "EvaporatingFlask.100ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 250ml", "EvaporatingFlask.250ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 500ml", "EvaporatingFlask.500ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 1000ml", "EvaporatingFlask.1000ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 2000ml", "EvaporatingFlask.2000ml"},
        {"Verdampfungskolben", "Zusammenfassung.Verdampfungskolben", " 3000ml", "EvaporatingFlask.3000ml"}};
    static const TGlassRow pk[3] = {
        {"Pulverkolben", "Zusammenfassung.Pulverkolben", " 500ml", "PowderFlask.500ml"},
        {"Pulverkolben", "Zusammenfassung.Pulverkolben", " 1000ml", "PowderFlask.1000ml"},
        {"Pulverkolben", "Zusammenfassung.Pulverkolben", " 2000ml", "PowderFlask.2000ml"}};
    static const TGlassRow vz[2] = {
        {"Verdampfungszylinder", "Zusammenfassung.Verdampfungszylinder", " 500ml", "EvaporatingCylinder.500ml"},
        {"Verdampfungszylinder", "Zusammenfassung.Verdampfungszylinder", " 1500ml", "EvaporatingCylinder.1500ml"}};
    static const TGlassRow ds[5] = {
        {"Spinne mit 6 Destillationshülsen", "Zusammenfassung.Spinne6Huelsen", " 20ml", "Spider.6Sleeves"},
        {"Spinne mit 12 Destillationshülsen", "Zusammenfassung.Spinne12Huelsen", " 20ml", "Spider.12Sleeves"},
        {"Spinne mit 20 Destillationshülsen", "Zusammenfassung.Spinne20Huelsen", " 20ml", "Spider.20Sleeves"},
        {"Spinne mit 5 Destillationskolben", "Zusammenfassung.Spinne5Kolben", " 50ml", "Spider.5Flasks50ml"},
        {"Spinne mit 5 Destillationskolben", "Zusammenfassung.Spinne5Kolben", " 100ml", "Spider.5Flasks100ml"}};
    AddGlassItems(CountVK, vk, joint, list);
    AddGlassItems(CountPK, pk, joint, list);
    AddGlassItems(CountVZ, vz, joint, list);
    AddGlassItems(CountDS, ds, joint, list);

    static const char* const akSizes[6] = {"100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"};
    const QString receiving = GetText(QStringLiteral("Auffangkolben"), QStringLiteral("Zusammenfassung.Auffangkolben"));
    const QString coatedText = GetText(QStringLiteral("kunststoffbeschichtet"), QStringLiteral("Zusammenfassung.Kunststoffbeschichtet"));
    for (std::size_t i = 0; i < CountAK.size(); ++i) {
        if (CountAK[i] <= 0)
            continue;
        const QString size = QLatin1Char(' ') + QLatin1String(akSizes[i]);
        list.append({CountAK[i],
                     Coated ? receiving + size + QLatin1Char(' ') + coatedText : receiving + size,
                     Number(QStringLiteral("ReceivingFlask.%1.%2")
                                .arg(QLatin1String(akSizes[i]), Coated ? QLatin1String("Coated") : QLatin1String("Uncoated")))});
    }

    // 7 to 14. Single accessories.
    const auto single = [&](bool wanted, const TText& text, const QString& article) {
        if (wanted)
            list.append({1, TextOf(text), Number(article)});
    };
    single(Shield, BaseTexts::Shield, QStringLiteral("Shield"));
    single(Hood, BaseTexts::Hood, QStringLiteral("Hood"));
    single(HoseSet, {"Schlauchset", "Zusammenfassung.Schlauchset"}, QStringLiteral("HoseSet"));
    single(BathFluid, {"Heizbadflüssigkeit", "Zusammenfassung.Heizbadfluessigkeit"}, QStringLiteral("BathFluid"));
    single(FoamBrake, {"Schaumbremse inkl. Kolbenklemme", "Zusammenfassung.Schaumbremse"},
           QStringLiteral("FoamBrake.") + joint);
    single(BoilingSensor, {"Siedetemperaturfühler", "Zusammenfassung.Fuehler"}, QStringLiteral("BoilingSensor"));
    single(Switchbox, {"Switchbox", "Zusammenfassung.Switchbox"}, QStringLiteral("Switchbox"));
    single(HandRegulator, {"Handvakuumregler", "Zusammenfassung.HandRegler"}, QStringLiteral("HandRegulator"));
    return list;
}

TOrderList TKolmaris::VacuumItems() const
{
    // The cooler carries the article number of the cooler for the configured pump.
    TOrderList list;
    const QString cooler = GetText(QStringLiteral("Kondensatkühler"), QStringLiteral("Zusammenfassung.Kuehler"));
    switch (Pump) {
    case Pumps::ValveControl:
    case Pumps::ValveTec:
        list.append({1,
                     Pump == Pumps::ValveControl ? GetText(QStringLiteral("Vakuumpumpe Pumora valve control"), QStringLiteral("Zusammenfassung.ValveControl"))
                                                 : GetText(QStringLiteral("Vakuumpumpe Pumora valve tec"), QStringLiteral("Zusammenfassung.ValveTec")),
                     Number(Pump == Pumps::ValveControl ? QStringLiteral("Pump.ValveControl") : QStringLiteral("Pump.ValveTec"))});
        AddValveItems(*this, list);
        if (CondensateCooler)
            list.append({1, cooler, Number(Pump == Pumps::ValveControl ? QStringLiteral("Cooler.ValveControl") : QStringLiteral("Cooler.ValveTec"))});
        break;
    case Pumps::VarioControl:
    case Pumps::VarioTec:
        list.append({1,
                     Pump == Pumps::VarioControl ? GetText(QStringLiteral("Vakuumpumpe Pumora vario control"), QStringLiteral("Zusammenfassung.VarioControl"))
                                                 : GetText(QStringLiteral("Vakuumpumpe Pumora vario tec"), QStringLiteral("Zusammenfassung.VarioTec")),
                     Number(Pump == Pumps::VarioControl ? QStringLiteral("Pump.VarioControl") : QStringLiteral("Pump.VarioTec"))});
        if (BaseModel == BaseModels::Orvex && CondensateCooler)
            list.append({1, cooler, Number(Pump == Pumps::VarioControl ? QStringLiteral("Cooler.VarioControl") : QStringLiteral("Cooler.VarioTec"))});
        break;
    default:
        if (VacuumSourcePresent && ControlledVacuum)
            AddValveItems(*this, list);
        break;
    }
    return list;
}

QString TKolmaris::ModelPictureName(std::uint8_t number)
{
    switch (number) {
    case PictureIds::Kasto: return QLatin1String(PictureFiles::KastoHand);
    case PictureIds::Lumbra: return QLatin1String(PictureFiles::LumbraMotor);
    case PictureIds::Orvex: return QLatin1String(PictureFiles::OrvexMotor);
    default: return QStringLiteral(".bmp");
    }
}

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
    if (Pump < Pumps::ValveControl || Pump > Pumps::VarioTec)
        return QLatin1String(PictureFiles::SummaryNoPump);
    return QLatin1String(PictureFiles::SummaryPumps[Pump - Pumps::ValveControl][CondensateCooler ? 1 : 0]);
}
