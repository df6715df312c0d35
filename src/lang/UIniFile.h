#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Read-only INI file in the Windows profile format: single-byte Windows-1252 text, sections in
// brackets, "key=value" lines. Section and key names compare without regard to case; blanks around
// keys and values are removed and a value enclosed in matching quotes loses them, as the Windows
// profile API does. The first occurrence of a section or key wins. The file is read once when the
// object is made; a file that cannot be read behaves like an empty one, so every read returns its
// default. Bytes that are not well-formed INI lines are skipped, never reported.
class TIniFile
{
public:
    explicit TIniFile(const QString& path);
    static TIniFile FromBytes(const QByteArray& bytes, const QString& path = QString());

    const QString& FileName() const { return Path; }
    bool IsReadable() const { return Readable; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    // Keys of a section in file order, as written.
    QStringList ReadSection(const QString& section) const;

    static QString DecodeWindows1252(QByteArrayView bytes);
    static QByteArray EncodeWindows1252(const QString& text);

private:
    TIniFile() = default;
    void Parse(const QByteArray& bytes);

    struct Section {
        QStringList Keys;                  // as written, first occurrence order
        QHash<QString, QString> Values;    // folded key -> value
    };
    QString Path;
    bool Readable = false;
    QHash<QString, Section> Sections;      // folded section name -> section
};
