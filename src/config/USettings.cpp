/*
 * Reads the sales address from the settings file and keeps the reason when there is none. Load
 * handles failures to read the file and passes a successful read to FromIni, which checks the
 * entry. Afterwards either SalesAddress is filled and Issue is None, or the address is empty and
 * Issue says why. Problem turns that state into a message later.
 */
#include "USettings.h"

#include "UErrors.h"
#include "UIniFile.h"
#include "UIniLang.h"

#include <QDir>
#include <QList>
#include <QStringView>

#include <algorithm>

// Null until start-up sets it.
const TSettings* Settings = nullptr;

namespace {

bool AsciiLetterOrDigit(QChar c)
{
    // isLetterOrNumber also accepts letters such as "ä", so the limit to ASCII is needed.
    return c.unicode() < 128 && c.isLetterOrNumber();
}

bool LocalPartCharacter(QChar c)
{
    return AsciiLetterOrDigit(c) || (c.unicode() < 128 && QStringView(u".!#$%&'*+/=?^_`{|}~-").contains(c));
}

// Letters and digits, hyphens only inside.
bool DomainLabel(QStringView label)
{
    // The test for empty must come first, as front and back need a character. Doubled or outer
    // dots produce such labels: "b..de" splits into "b", "" and "de".
    return !label.isEmpty() && AsciiLetterOrDigit(label.front()) && AsciiLetterOrDigit(label.back())
           && std::all_of(label.begin(), label.end(), [](QChar c) { return AsciiLetterOrDigit(c) || c == u'-'; });
}

} // namespace

bool TSettings::IsEmailAddress(const QString& text)
{
    // One plain address: something without blanks, "@", a domain with at least one dot. Checked
    // by hand: a regular expression would load its engine into every start of the program.
    if (text.size() > 254)
        return false;
    // This finds the first "@"; a second one falls into the domain, where DomainLabel refuses it.
    const qsizetype at = text.indexOf(u'@');
    // Covers both a missing "@" (-1) and an empty local part (0).
    if (at <= 0)
        return false;
    const QStringView local = QStringView(text).left(at);
    const QList<QStringView> labels = QStringView(text).mid(at + 1).split(u'.');
    return std::all_of(local.begin(), local.end(), LocalPartCharacter) && labels.size() >= 2
           && std::all_of(labels.begin(), labels.end(), DomainLabel);
}

TSettings TSettings::Load(const QString& path)
{
    TSettings settings;
    settings.File = QDir::toNativeSeparators(path);
    const TIniFile ini(path, MaxFileBytes);
    switch (ini.ReadResult()) {
    case TReadResult::Ok:
        // FromIni starts a fresh object, so the one filled here serves only the failures.
        return FromIni(ini, path);
    case TReadResult::TooLarge:
        settings.Issue = TProblem::FileTooLarge;
        break;
    // Includes TooMany, the result for a file with too many sections or keys.
    default:
        settings.Issue = TProblem::FileUnreadable;
        break;
    }
    return settings;
}

// Does not look at the read result: an unread file would appear as a missing entry, so Load checks
// that first.
TSettings TSettings::FromIni(const TIniFile& ini, const QString& path)
{
    TSettings settings;
    settings.File = QDir::toNativeSeparators(path);
    const QString address = ini.ReadString(QStringLiteral("Inquiry"), QStringLiteral("SalesAddress"), QString());
    // A missing key and an empty value both arrive as an empty string and count as missing.
    if (address.isEmpty()) {
        settings.Issue = TProblem::EntryMissing;
    } else if (!IsEmailAddress(address)) {
        settings.Issue = TProblem::NotAnAddress;
        // Kept so that Problem can quote the refused text.
        settings.Entry = address;
    } else {
        settings.SalesAddress = address;
    }
    return settings;
}

QString TSettings::Problem() const
{
    switch (Issue) {
    case TProblem::None:
        return {};
    case TProblem::FileUnreadable:
        return TextOf("Die Einstellungsdatei \"%1\" fehlt oder kann nicht gelesen werden.",
                      "Anfrage.EinstellungenFehlen").arg(File);
    case TProblem::FileTooLarge:
        // Both values go into one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        return TextOf("Die Einstellungsdatei \"%1\" ist größer als %2 KiB.",
                      "Anfrage.EinstellungenZuGross").arg(File, QString::number(MaxFileBytes / 1024));
    case TProblem::EntryMissing:
        return TextOf("In der Einstellungsdatei \"%1\" fehlt der Eintrag \"[Inquiry] SalesAddress\".",
                      "Anfrage.AdresseFehlt").arg(File);
    case TProblem::NotAnAddress:
        return TextOf("Der Eintrag \"[Inquiry] SalesAddress\" in der Einstellungsdatei \"%1\" ist keine "
                      "gültige E-Mail-Adresse: \"%2\".",
                      "Anfrage.AdresseUngueltig").arg(File, ShortValue(Entry));
    }
    // The switch has no default, so compilers can warn when a new TProblem value lacks its text.
    return {};
}
