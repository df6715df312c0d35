#pragma once

#include "UReadFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Read-only INI file in the Windows profile format: single-byte Windows-1252 text, sections in
// brackets, "key=value" lines. As the Windows profile functions do, a file starting with a UTF-8
// or UTF-16 byte-order mark (little- or big-endian) is read in that encoding instead. Section and
// key names compare without regard to case; blanks around keys and values are removed and a value
// enclosed in matching quotes loses them. The first occurrence of a section or key wins. The file
// is read once when the object is made; a file that cannot be read (or is no regular file, is
// larger than maxBytes, or has more than MaxSections section lines or MaxKeys key lines) behaves
// like an empty one, so every read returns its default. Lines that are not well-formed INI lines
// are skipped, never reported.
class TIniFile
{
public:
    // Far more than any file of the program has (a language file about 40 sections and 500 keys),
    // and few enough that what is kept stays a few megabytes: each section costs a table of its
    // own, so a file of tiny sections would take a gigabyte within 4 MiB.
    static constexpr int MaxSections = 2000;
    static constexpr int MaxKeys = 20000;

    TIniFile(const QString& path, qint64 maxBytes);
    static TIniFile FromBytes(const QByteArray& bytes);

    // The value of one key as a TIniFile made from the file would read it, without keeping the
    // rest of the file; value is empty unless the result is Ok.
    static TReadResult ReadOne(const QString& path, qint64 maxBytes, const QString& section, const QString& key,
                               QString& value);
    // The same for a file's bytes: false for a file beyond the bounds.
    static bool ReadOne(const QByteArray& bytes, const QString& section, const QString& key, QString& value);

    bool IsReadable() const { return Result == TReadResult::Ok; }
    TReadResult ReadResult() const { return Result; }

    // Text of an INI file's bytes: by its byte-order mark, else Windows-1252.
    static QString Decode(QByteArrayView bytes);

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    // Keys of a section in file order, as written.
    QStringList ReadSection(const QString& section) const;

    static QString DecodeWindows1252(QByteArrayView bytes);
    static QByteArray EncodeWindows1252(const QString& text);

private:
    TIniFile() = default;
    void Parse(QStringView text);
    // Calls entry(section, key, value) for every key line of a section, in file order; false for a
    // file beyond the bounds, whose entries up to them have been given.
    template <class TEntry>
    static bool ForEachEntry(QStringView text, TEntry&& entry);

    struct Section {
        QStringList Keys;                  // as written, first occurrence order
        QHash<QString, QString> Values;    // folded key -> value
    };
    TReadResult Result = TReadResult::Missing;
    QHash<QString, Section> Sections;      // folded section name -> section
};
