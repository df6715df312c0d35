#pragma once

#include <QHash>
#include <QString>

#include <vector>

class TIniFile;

// The article numbers of the product catalogue, read from "catalog.ini" beside the executable.
// Every entry is checked once when loading, so the order list never meets a gap.
class TArticleCatalog
{
public:
    static constexpr const char* FileName = "catalog.ini";
    static constexpr const char* Section = "Articles";
    // A larger file is unusable and is not read.
    static constexpr qint64 MaxFileBytes = 4 << 20;

    struct TEntry {
        QString Key;
        QString Form; // D stands for a decimal digit, everything else for itself
    };
    // Every entry the catalogue must hold, with its form.
    static const std::vector<TEntry>& Entries();

    // Reads and checks the file. Throws EError naming the file and the offending entry.
    static TArticleCatalog Load(const QString& path);
    // Checks what was read from the file shown as path.
    static TArticleCatalog FromIni(const TIniFile& ini, const QString& path);

    // The value of a checked entry; empty for a key the catalogue does not define.
    QString Number(const QString& key) const { return Values.value(key); }

    // Whether value has the form, e.g. "DDD-DDDDD-DD".
    static bool HasForm(const QString& value, const QString& form);

private:
    QHash<QString, QString> Values;
};

// The catalogue in use; set once by start-up, absent in tests that do without numbers.
extern const TArticleCatalog* ArticleCatalog;
