#include "USettings.h"

#include "UIniFile.h"

#include <QDir>
#include <QRegularExpression>

const TSettings* Settings = nullptr;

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
    const QString file = QDir::toNativeSeparators(path);
    const TIniFile ini(path, MaxFileBytes);
    switch (ini.ReadResult()) {
    case TReadResult::Ok:
        return FromIni(ini, path);
    case TReadResult::TooLarge:
        settings.Problem = QStringLiteral("Die Einstellungsdatei \"%1\" ist größer als %2 KiB.")
                               .arg(file).arg(MaxFileBytes / 1024);
        break;
    default:
        settings.Problem = QStringLiteral("Die Einstellungsdatei \"%1\" fehlt oder kann nicht gelesen werden.").arg(file);
        break;
    }
    return settings;
}

TSettings TSettings::FromIni(const TIniFile& ini, const QString& path)
{
    TSettings settings;
    const QString file = QDir::toNativeSeparators(path);
    const QString address = ini.ReadString(QStringLiteral("Inquiry"), QStringLiteral("SalesAddress"), QString());
    if (address.isEmpty())
        settings.Problem = QStringLiteral("In der Einstellungsdatei \"%1\" fehlt der Eintrag \"[Inquiry] SalesAddress\".").arg(file);
    else if (!IsEmailAddress(address))
        settings.Problem = QStringLiteral("Der Eintrag \"[Inquiry] SalesAddress\" in der Einstellungsdatei \"%1\" "
                                          "ist keine gültige E-Mail-Adresse: \"%2\".").arg(file, address);
    else
        settings.SalesAddress = address;
    return settings;
}
