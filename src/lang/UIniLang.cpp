/*
 * Looks up the program's texts in section Misc of the current language file. TextOf converts its
 * two literals and passes them to GetText, which reads the value, turns separators into line
 * breaks and trims the result.
 */
#include "UIniLang.h"

#include "UIniFile.h"

const TIniFile* LanguageFile = nullptr;
TTextKeyWatcher TextKeyWatcher = nullptr;

namespace {

const QString kLineSeparator = QStringLiteral("*|*");
const QString kCrLf = QStringLiteral("\r\n");

// Pieces before the first non-empty one vanish; empty pieces after it become empty lines.
QString RebuildLines(const QString& value)
{
    const QStringList pieces = value.split(kLineSeparator);
    QString result;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (result.isEmpty())
            result = pieces[i];
        else
            result += kCrLf + pieces[i];
    }
    // "a*|**|*b" splits into a, an empty piece and b, giving a, two line breaks and b. If the
    // earlier pieces are all empty, the text starts with a break, which TrimControls removes in
    // GetText.
    return result + kCrLf + pieces.back();
}

} // namespace

QString GetText(const QString& defaultText, const QString& key)
{
    if (TextKeyWatcher && !key.isEmpty())
        TextKeyWatcher(key);
    // The default goes back as given, without the trimming a file's value gets.
    if (!LanguageFile || key.isEmpty())
        return defaultText;
    QString value = LanguageFile->ReadString(QStringLiteral("Misc"), key, QString());
    if (value.contains(kLineSeparator))
        value = RebuildLines(value);
    return TrimControls(value);
}

QString TrimControls(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

QString TextOf(const char* defaultText, const char* key)
{
    return GetText(QString::fromUtf8(defaultText), QString::fromLatin1(key));
}
