#pragma once

#include <QString>

class TIniFile;

// Deployment settings from "settings.ini" beside the executable. A problem with them never stops
// the program: without a valid sales address only sending the inquiry by e-mail is unavailable.
class TSettings
{
public:
    static constexpr const char* FileName = "settings.ini";
    // A larger file is unusable: it cannot be a settings file, and is not read.
    static constexpr qint64 MaxFileBytes = 64 << 10;

    static TSettings Load(const QString& path);
    // The settings in what was read from the file shown as path.
    static TSettings FromIni(const TIniFile& ini, const QString& path);

    // The address inquiries are e-mailed to; empty when the setting is missing or not an address.
    QString SalesAddress;
    // Why SalesAddress is empty.
    enum class TProblem { None, FileUnreadable, FileTooLarge, EntryMissing, NotAnAddress };
    TProblem Issue = TProblem::None;
    QString File;     // the settings file, as the user names it
    QString Entry;    // the entry that is not an address
    // Why SalesAddress is empty, for the user in the chosen language; empty when it is valid.
    // Composed when asked, since the settings are read before the language is chosen.
    QString Problem() const;

    static bool IsEmailAddress(const QString& text);
};

// The settings in use; set once by start-up.
extern const TSettings* Settings;
