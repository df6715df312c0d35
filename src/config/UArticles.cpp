/*
 * Reads the article numbers from an ini file and hands out a catalogue only when every required
 * entry is there, has its form and differs from its variants as it should. Load turns a failed
 * read into a German message and passes a good one to FromIni, which walks Entries for presence
 * and form, then VariantPairs for the relation between two numbers. That order matters, since
 * Related relies on numbers whose form has been checked. Entries takes in the keys of all pairs,
 * so the second pass looks up nothing the first has not stored. The first failure throws EError,
 * and no half-filled catalogue gets out.
 */
#include "UArticles.h"

#include "UBaseTexts.h"
#include "UIniFile.h"
#include "UErrors.h"

#include <QDir>

#include <algorithm>

// Owns nothing: TProgram keeps the catalogue and sets this back to null in its destructor if it
// still points there.
const TArticleCatalog* ArticleCatalog = nullptr;

namespace {

const QString kArticle = QStringLiteral("DDD-DDDDD-DD");
const QString kSpider = QStringLiteral("DD-DDD-DDD-DD");

enum class TRelation {
    LastGroupOnly,       // the two numbers differ in the last group only
    SecondGroupLastDigit // they differ in the last digit of the second group only
};

struct TPair {
    QString First;
    QString Second;
    TRelation Relation;
};

// Joint, coating and spider variants of one article, as the catalogue lays them out.
std::vector<TPair> MakeVariantPairs()
{
    std::vector<TPair> pairs;
    // From the stem EvaporatingFlask.50ml come EvaporatingFlask.50ml.Standard and
    // EvaporatingFlask.50ml.NS2429. The order counts for the message, which names the second as
    // the one that must differ from the first.
    const auto jointPair = [&](const QString& stem) {
        pairs.push_back({stem + QLatin1String(".Standard"), stem + QLatin1String(".NS2429"), TRelation::LastGroupOnly});
    };
    for (const char* size : {"50ml", "100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"})
        jointPair(QStringLiteral("EvaporatingFlask.%1").arg(QLatin1String(size)));
    for (const char* size : {"500ml", "1000ml", "2000ml"})
        jointPair(QStringLiteral("PowderFlask.%1").arg(QLatin1String(size)));
    for (const char* size : {"500ml", "1500ml"})
        jointPair(QStringLiteral("EvaporatingCylinder.%1").arg(QLatin1String(size)));
    // All ten spiders share their first three groups.
    const QString firstSpider = QStringLiteral("Spider.6Sleeves.Standard");
    // Ten keys give nine pairs, all against the first spider: leading groups that equal its own
    // are equal among the others too. The first is not paired with itself, because Related refuses
    // equal numbers.
    for (const char* kind : {"6Sleeves", "12Sleeves", "20Sleeves", "5Flasks50ml", "5Flasks100ml"})
        for (const char* joint : {"Standard", "NS2429"}) {
            const QString key = QStringLiteral("Spider.%1.%2").arg(QLatin1String(kind), QLatin1String(joint));
            if (key != firstSpider)
                pairs.push_back({firstSpider, key, TRelation::LastGroupOnly});
        }
    for (const char* size : {"100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"})
        pairs.push_back({QStringLiteral("ReceivingFlask.%1.Uncoated").arg(QLatin1String(size)),
                         QStringLiteral("ReceivingFlask.%1.Coated").arg(QLatin1String(size)),
                         TRelation::LastGroupOnly});
    pairs.push_back({QStringLiteral("FoamBrake.Standard"), QStringLiteral("FoamBrake.NS2429"),
                     TRelation::SecondGroupLastDigit});
    return pairs;
}

const std::vector<TPair>& VariantPairs()
{
    static const std::vector<TPair> pairs = MakeVariantPairs();
    return pairs;
}

// Expects numbers that passed HasForm, as the last-digit test needs a second group that is not
// empty. 123-45678-01 and 123-45678-02 satisfy LastGroupOnly; 123-45670-01 and 123-45671-01
// satisfy SecondGroupLastDigit, with 4567 in common and 0 against 1 at the end.
bool Related(const QString& a, const QString& b, TRelation relation)
{
    if (a.size() != b.size())
        return false;
    const QStringList ga = a.split(QLatin1Char('-'));
    const QStringList gb = b.split(QLatin1Char('-'));
    if (ga.size() != gb.size() || ga.size() < 2)
        return false;
    // With equal numbers out of the way, LastGroupOnly need only compare the groups before the
    // last: if those match, the difference must lie in the last one.
    if (a == b)
        return false;
    if (relation == TRelation::LastGroupOnly)
        return ga.mid(0, ga.size() - 1) == gb.mid(0, gb.size() - 1);
    // Everything equal but the last digit of the second group, which must differ.
    for (qsizetype i = 0; i < ga.size(); ++i)
        if (i != 1 && ga[i] != gb[i])
            return false;
    return ga[1].chopped(1) == gb[1].chopped(1) && ga[1].back() != gb[1].back();
}

QString Quoted(const QString& key)
{
    return QStringLiteral("[%1] %2").arg(QLatin1String(TArticleCatalog::Section), key);
}

} // namespace

const std::vector<TArticleCatalog::TEntry>& TArticleCatalog::Entries()
{
    static const std::vector<TEntry> entries = [] {
        std::vector<TEntry> e;
        // The forms of prefix, glass set, coating and ending are pieces: DDD-DD, D, D and D-DD
        // laid end to end read DDD-DDDDD-DD, the form of a whole article number.
        for (const char* key : {"Kasto", "LumbraHL", "LumbraML", "OrvexHL", "OrvexML"})
            e.push_back({QStringLiteral("BasePrefix.%1").arg(QLatin1String(key)), QStringLiteral("DDD-DD")});
        // The keys follow the codes in BaseTexts, GlassSet.Q2 for one, so a code added there makes
        // a further entry compulsory in the file.
        for (const char* key : BaseTexts::SetCodes)
            e.push_back({QStringLiteral("GlassSet.%1").arg(QLatin1String(key)), QStringLiteral("D")});
        for (const char* key : {"CoatedNS2429", "CoatedStandard", "UncoatedNS2429", "UncoatedStandard"})
            e.push_back({QStringLiteral("Coating.%1").arg(QLatin1String(key)), QStringLiteral("D")});
        e.push_back({QStringLiteral("BaseEnding"), QStringLiteral("D-DD")});
        for (const char* key : {"SmartBoil", "Pump.ValveControl", "Pump.ValveTec", "Pump.VarioControl",
                                "Pump.VarioTec", "VacuumValve", "WoulffBottle", "Cooler.ValveControl",
                                "Cooler.ValveTec", "Cooler.VarioControl", "Cooler.VarioTec", "Chiller.Frigon",
                                "Chiller.FrigonMini", "Shield", "Hood", "HoseSet", "BathFluid", "BoilingSensor",
                                "Switchbox", "HandRegulator", "FoamBrake.Standard", "FoamBrake.NS2429"})
            e.push_back({QLatin1String(key), kArticle});
        for (const TPair& pair : VariantPairs())
            for (const QString& key : {pair.First, pair.Second}) {
                // Keys can turn up more than once: both FoamBrake entries are in the list above,
                // and the first spider is in nine pairs. Each is kept once, with the form it was
                // first given.
                const bool known = std::any_of(e.begin(), e.end(), [&](const TEntry& x) { return x.Key == key; });
                if (!known)
                    e.push_back({key, key.startsWith(QLatin1String("Spider.")) ? kSpider : kArticle});
            }
        return e;
    }();
    return entries;
}

// The form D-DD accepts 4-07, but not 4-7, which is too short, nor A-07. Digits are compared with
// '0' to '9' because QChar's own digit test would let in those of other scripts.
bool TArticleCatalog::HasForm(const QString& value, const QString& form)
{
    if (value.size() != form.size())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const bool ok = form[i] == QLatin1Char('D') ? (value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9'))
                                                    : value[i] == form[i];
        if (!ok)
            return false;
    }
    return true;
}

TArticleCatalog TArticleCatalog::Load(const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    const TIniFile ini(path, MaxFileBytes);
    switch (ini.ReadResult()) {
    case TReadResult::Ok:
        return FromIni(ini, path);
    case TReadResult::Missing:
        throw EError(QStringLiteral("Die Artikeldatei \"%1\" wurde nicht gefunden.").arg(file));
    case TReadResult::TooLarge:
        throw EError(QStringLiteral("Die Artikeldatei \"%1\" ist größer als %2 MiB.").arg(file, QString::number(MaxFileBytes >> 20)));
    case TReadResult::TooMany:
        throw EError(QStringLiteral("Die Artikeldatei \"%1\" hat mehr Abschnitte oder Einträge, als eine Artikeldatei haben kann.").arg(file));
    case TReadResult::NotAFile:
    case TReadResult::Unreadable:
        break;
    }
    throw EError(QStringLiteral("Die Artikeldatei \"%1\" kann nicht gelesen werden.").arg(file));
}

TArticleCatalog TArticleCatalog::FromIni(const TIniFile& ini, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString section = QString::fromLatin1(Section);
    // No value holds a line break, so this default tells a missing entry in one lookup.
    const QString missing = QStringLiteral("\n");
    TArticleCatalog catalog;
    for (const TEntry& entry : Entries()) {
        const QString value = ini.ReadString(section, entry.Key, missing);
        if (value == missing)
            throw EError(QStringLiteral("In der Artikeldatei \"%1\" fehlt der Eintrag \"%2\".")
                             .arg(file, Quoted(entry.Key)));
        // An entry that is present but empty fails here, since no form in Entries is empty. One
        // arg call takes all the texts and fills the places in a single pass, so a "%4" inside the
        // file's value is left as it is.
        if (!HasForm(value, entry.Form))
            throw EError(QStringLiteral("In der Artikeldatei \"%1\" hat der Eintrag \"%2\" den Wert \"%3\"; "
                                        "erwartet wird die Form %4 (D steht für eine Ziffer).")
                             .arg(file, Quoted(entry.Key), ShortValue(value), entry.Form));
        catalog.Values.insert(entry.Key, value);
    }
    // Waits until all values are stored, as a pair may join entries far apart in the list. Both
    // keys are then present, so the lookups with [] insert nothing.
    for (const TPair& pair : VariantPairs()) {
        if (Related(catalog.Values[pair.First], catalog.Values[pair.Second], pair.Relation))
            continue;
        const QString rule = pair.Relation == TRelation::LastGroupOnly
                                 ? QStringLiteral("nur in der letzten Zifferngruppe")
                                 : QStringLiteral("nur in der letzten Ziffer der zweiten Zifferngruppe");
        throw EError(QStringLiteral("In der Artikeldatei \"%1\" muss sich der Eintrag \"%2\" von \"%3\" %4 "
                                    "unterscheiden.")
                         .arg(file, Quoted(pair.Second), Quoted(pair.First), rule));
    }
    return catalog;
}
