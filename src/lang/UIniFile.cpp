#include "UIniFile.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five codes the code page leaves
// undefined map to the C1 controls of the same value, as Windows' own conversion does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString Fold(const QString& name)
{
    return name.toCaseFolded();
}

// Blanks as the profile API strips them: spaces and tabs.
QStringView TrimBlanks(QStringView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && (v[b] == u' ' || v[b] == u'\t'))
        ++b;
    // Stops at b, so a view made of blanks alone ends up empty instead of the two ends crossing.
    while (e > b && (v[e - 1] == u' ' || v[e - 1] == u'\t'))
        --e;
    return v.sliced(b, e - b);
}

} // namespace

TIniFile::TIniFile(const QString& path, qint64 maxBytes)
{
    QByteArray bytes;
    Result = ReadDataFile(path, maxBytes, bytes);
    if (Result == TReadResult::Ok)
        Parse(Decode(bytes));
}

TIniFile TIniFile::FromBytes(const QByteArray& bytes)
{
    TIniFile ini;
    // The private default constructor starts out as Missing, so bytes that came from memory are
    // declared readable by hand.
    ini.Result = TReadResult::Ok;
    ini.Parse(Decode(bytes));
    return ini;
}

QString TIniFile::Decode(QByteArrayView bytes)
{
    // An editor that saves as UTF-8 or as Windows' "Unicode" (either byte order) marks the file so.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    // Each branch decodes only what follows its mark, 3 bytes for UTF-8 and 2 for UTF-16, so that
    // the first line starts with its own text and a leading "[" is recognized.
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        // decode gives a proxy that refers to the decoder; the return turns it into a QString
        // while the decoder still lives.
        return utf16.decode(bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16BE);
        return utf16.decode(bytes.sliced(2));
    }
    return DecodeWindows1252(bytes);
}

QString TIniFile::DecodeWindows1252(QByteArrayView bytes)
{
    // One byte gives exactly one UTF-16 unit, so the final size is known and the loop writes every
    // uninitialized position.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // Taken as unsigned because plain char may be signed, and 0x80 would then compare as -128.
        // Byte 0x80 becomes table entry 0, U+20AC; byte 0xE4 lies outside the table's range and
        // stays U+00E4.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray TIniFile::EncodeWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // U+0080 to U+009F are left to the table search: U+0081 is found there and returns to
        // 0x81, while U+0080 is not in it and becomes '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] == u) {
                // The position in the table gives the byte: U+20AC at 0 is 0x80, U+0178 at 31 is
                // 0x9F.
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.append(mapped);
    }
    return bytes;
}

namespace {

// One line of an INI file: a section header, a key line, or anything else (skipped).
struct TLine {
    enum { Other, Section, Key } Kind = Other;
    QStringView Name, Value;
};

TLine ParseLine(QStringView line)
{
    if (line.isEmpty() || line[0] == u';')
        return {};
    if (line[0] == u'[') {
        const qsizetype close = line.indexOf(u']');
        // A header without its bracket ends the section before it: its keys belong nowhere.
        return close < 0 ? TLine{TLine::Section, {}, {}} : TLine{TLine::Section, TrimBlanks(line.sliced(1, close - 1)), {}};
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0)
        return {};
    const QStringView key = TrimBlanks(line.first(eq));
    if (key.isEmpty())
        return {};
    QStringView value = TrimBlanks(line.sliced(eq + 1));
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
        value = value.sliced(1, value.size() - 2);
    return {TLine::Key, key, value};
}

// Calls visit(parsed) for each line of text, until it returns false.
template <class TVisit>
void ForEachLine(QStringView rest, TVisit&& visit)
{
    const auto isLineEnd = [](QChar c) { return c == u'\n' || c == u'\r'; };
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && !isLineEnd(rest[end]))
            ++end;
        const TLine line = ParseLine(TrimBlanks(rest.first(end)));
        rest = rest.sliced(end);
        while (!rest.isEmpty() && isLineEnd(rest[0]))
            rest = rest.sliced(1);
        if (!visit(line))
            return;
    }
}

} // namespace

template <class TEntry>
bool TIniFile::ForEachEntry(QStringView text, TEntry&& entry)
{
    // Stops at the first section or key beyond the bounds, so that such a file costs no more than
    // a file at them.
    int sections = 0, keys = 0;
    QStringView section;
    bool within = true;
    ForEachLine(text, [&](const TLine& line) {
        if (line.Kind == TLine::Section) {
            section = line.Name;
            within = ++sections <= MaxSections;
        } else if (line.Kind == TLine::Key && !section.isNull()) {
            within = ++keys <= MaxKeys;
            if (within)
                entry(section, line.Name, line.Value);
        }
        return within;
    });
    return within;
}

void TIniFile::Parse(QStringView text)
{
    QStringView sectionName;
    Section* current = nullptr;
    const bool within = ForEachEntry(text, [&](QStringView section, QStringView key, QStringView value) {
        if (!current || section.data() != sectionName.data()) {
            sectionName = section;
            current = &Sections[Fold(section.toString())];
        }
        const QString folded = Fold(key.toString());
        if (current->Values.contains(folded))
            return;
        current->Keys.append(key.toString());
        current->Values.insert(folded, value.toString());
    });
    if (!within) {
        Sections.clear();
        Result = TReadResult::TooMany;
    }
}

TReadResult TIniFile::ReadOne(const QString& path, qint64 maxBytes, const QString& section, const QString& key,
                              QString& value)
{
    value.clear();
    QByteArray bytes;
    const TReadResult result = ReadDataFile(path, maxBytes, bytes);
    if (result != TReadResult::Ok)
        return result;
    return ReadOne(bytes, section, key, value) ? TReadResult::Ok : TReadResult::TooMany;
}

bool TIniFile::ReadOne(const QByteArray& bytes, const QString& section, const QString& key, QString& value)
{
    value.clear();
    const QString wantedSection = Fold(section), wantedKey = Fold(key);
    bool found = false;
    // Each section's name is compared once, at its first key, and only its keys are looked at.
    const QChar* lastSection = nullptr;
    bool inWanted = false;
    const bool within = ForEachEntry(Decode(bytes), [&](QStringView s, QStringView k, QStringView v) {
        if (found)
            return;
        if (s.data() != lastSection) {
            lastSection = s.data();
            inWanted = Fold(s.toString()) == wantedSection;
        }
        // The first occurrence wins, as in a full read.
        if (inWanted && Fold(k.toString()) == wantedKey) {
            found = true;
            value = v.toString();
        }
    });
    if (!within)
        value.clear();
    return within;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto s = Sections.constFind(Fold(section));
    if (s == Sections.cend())
        return defaultValue;
    const auto v = s->Values.constFind(Fold(key));
    // A key present with an empty value gives the empty text; the default is only for an absent
    // section or key.
    return v == s->Values.cend() ? defaultValue : *v;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    const auto s = Sections.constFind(Fold(section));
    return s != Sections.cend() && s->Values.contains(Fold(key));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return Sections.contains(Fold(section));
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    const auto s = Sections.constFind(Fold(section));
    // An empty list can mean either no such section or one without keys; SectionExists tells them
    // apart.
    return s == Sections.cend() ? QStringList() : s->Keys;
}
