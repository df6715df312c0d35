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
// is read once when the object is made; a file that cannot be read (or is no regular file, or is
// larger than maxBytes) behaves like an empty one, so every read returns its default. Lines that
// are not well-formed INI lines are skipped, never reported.
class TIniFile
{
public:
    TIniFile(const QString& path, qint64 maxBytes);
    static TIniFile FromBytes(const QByteArray& bytes);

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

    struct Section {
        QStringList Keys;                  // as written, first occurrence order
        QHash<QString, QString> Values;    // folded key -> value
    };
    TReadResult Result = TReadResult::Missing;
    QHash<QString, Section> Sections;      // folded section name -> section
};
