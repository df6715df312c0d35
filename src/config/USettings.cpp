/*
 * Reads the sales address from the settings file and, when there is no usable one, can tell the
 * user why. Load deals with the read result and hands a readable file to FromIni, which checks the
 * entry. Both record a failure in Issue instead of throwing, and Problem later builds the message
 * from Issue, File and Entry.
 */
#include "USettings.h"

#include "UErrors.h"
#include "UIniFile.h"
#include "UIniLang.h"

#include <QDir>
#include <QRegularExpression>

const TSettings* Settings = nullptr;

// The length test comes first, so longer text never reaches the pattern. A domain without a dot
// fails, and so does a domain part that begins or ends with a hyphen.
bool TSettings::IsEmailAddress(const QString& text)
{
    // One plain address: something without blanks, "@", a domain with at least one dot.
    static const QRegularExpression address(
        QStringLiteral(R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)"
                       R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

TSettings TSettings::Load(const QString& path)
{
    TSettings settings;
    settings.File = QDir::toNativeSeparators(path);
    const TIniFile ini(path, MaxFileBytes);
    switch (ini.ReadResult()) {
    case TReadResult::Ok:
        // FromIni fills a fresh object, File included, so the one above serves only the failures.
        return FromIni(ini, path);
    case TReadResult::TooLarge:
        settings.Issue = TProblem::FileTooLarge;
        break;
    default:
        settings.Issue = TProblem::FileUnreadable;
        break;
    }
    return settings;
}

TSettings TSettings::FromIni(const TIniFile& ini, const QString& path)
{
    TSettings settings;
    settings.File = QDir::toNativeSeparators(path);
    // A missing entry reads as the empty default and is therefore reported like an empty one.
    const QString address = ini.ReadString(QStringLiteral("Inquiry"), QStringLiteral("SalesAddress"), QString());
    if (address.isEmpty()) {
        settings.Issue = TProblem::EntryMissing;
    } else if (!IsEmailAddress(address)) {
        settings.Issue = TProblem::NotAnAddress;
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
        return GetText(QStringLiteral("Die Einstellungsdatei \"%1\" fehlt oder kann nicht gelesen werden."),
                       QStringLiteral("Anfrage.EinstellungenFehlen")).arg(File);
    case TProblem::FileTooLarge:
        // Both values go in with one arg call, so a "%2" inside the path is not taken for a
        // placeholder. The limit shows as 65536 / 1024 = 64.
        return GetText(QStringLiteral("Die Einstellungsdatei \"%1\" ist größer als %2 KiB."),
                       QStringLiteral("Anfrage.EinstellungenZuGross")).arg(File, QString::number(MaxFileBytes / 1024));
    case TProblem::EntryMissing:
        return GetText(QStringLiteral("In der Einstellungsdatei \"%1\" fehlt der Eintrag \"[Inquiry] SalesAddress\"."),
                       QStringLiteral("Anfrage.AdresseFehlt")).arg(File);
    case TProblem::NotAnAddress:
        return GetText(QStringLiteral("Der Eintrag \"[Inquiry] SalesAddress\" in der Einstellungsdatei \"%1\" ist keine "
                                      "gültige E-Mail-Adresse: \"%2\"."),
                       QStringLiteral("Anfrage.AdresseUngueltig")).arg(File, ShortValue(Entry));
    }
    return {};
}
