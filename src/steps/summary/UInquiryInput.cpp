/*
 * Measures and cleans text typed or pasted into the inquiry. Two functions deal with the limit of
 * the remarks box, counting its length and finding how much of a paste still fits. The cleaning
 * functions share one order: replace controls, tame, trim; remarks are split into lines between
 * the first two.
 */
#include "UInquiryInput.h"

#include "UIniLang.h"

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Tabs and line breaks (CR LF as one) become lineBreak, other control characters go.
QString ReplaceControls(const QString& text, QChar lineBreak)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the LF that follows stands for both
        if (IsLineBreak(c))
            result += lineBreak;
        else if (c == u'\t')
            result += u' ';
        else if (!IsControlCharacter(c))
            result += c;
    }
    return result;
}

} // namespace

bool IsControlCharacter(QChar c)
{
    // The C1 range from 0x80 to 0x9F does not count as control here.
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

int RemarksLength(const QString& text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps onto the low surrogate, so the pair counts once. A letter, a line feed and an
        // emoji give 1 + 2 + 1 = 4.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // A selection of the box writes its paragraph breaks as U+2029.
        const bool lineBreak = text[i] == u'\n' || text[i] == QChar::ParagraphSeparator || text[i] == QChar::LineSeparator;
        length += lineBreak ? 2 : 1;
    }
    return static_cast<int>(length);
}

QString RemarksFitting(const QString& text, int room)
{
    qsizetype end = 0;
    int cost = 0;
    while (end < text.size()) {
        const QChar c = text[end];
        // At the end of the text this is a null character, which matches neither a line feed nor a
        // low surrogate.
        const QChar next = end + 1 < text.size() ? text[end + 1] : QChar();
        qsizetype length = 1;
        int charCost = 1;
        if (c == u'\r' && next == u'\n') {
            length = 2;
            charCost = 2;
        } else if (IsLineBreak(c) || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) {
            // The document makes a frame mark a paragraph break, too.
            charCost = 2;
        } else if (c.isHighSurrogate() && next.isLowSurrogate()) {
            length = 2;
        }
        // Stops before the first unit that does not fit, so CR LF and surrogate pairs are never
        // cut in half. With room 3, "ab" followed by CR LF would cost 4, and only "ab" is
        // returned.
        if (cost + charCost > room)
            break;
        cost += charCost;
        end += length;
    }
    return text.first(end);
}

QString TameTypedText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    int marks = 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        const bool bidi = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        // Joiners and other invisible format characters do not end a stack of marks.
        const bool format = QChar::category(c) == QChar::Other_Format;
        // Any character that is neither mark nor format restarts the count. Dropped direction
        // controls are format characters, so they cannot be used to begin a fresh stack.
        if (!format)
            marks = QChar::isMark(c) ? marks + 1 : 0;
        // Of a letter with six marks the first four stay and the last two go; the letter itself is
        // kept.
        if (!bidi && (format || marks <= MaxCombiningMarks))
            result += QStringView(text).sliced(i, length);
        i += length;
    }
    return result;
}

QString CleanContactText(const QString& text)
{
    // Trimming comes last, as a tab or line break at either end has become a blank by then.
    return TrimControls(TameTypedText(ReplaceControls(text, u' ')));
}

QStringList CleanRemarks(const QStringList& lines)
{
    // Each break becomes a line feed first, so a single split covers all ways of writing one.
    QStringList split;
    for (const QString& raw : lines)
        split << ReplaceControls(raw, u'\n').split(u'\n');
    QStringList result;
    bool afterEmpty = false;
    for (const QString& raw : split) {
        const QString line = TrimControls(TameTypedText(raw));
        // "a", "", "", "b" becomes "a", "", "b". Emptiness is judged after cleaning, so a line of
        // blanks counts as empty.
        if (!line.isEmpty() || !afterEmpty)
            result << line;
        afterEmpty = line.isEmpty();
    }
    if (result.size() == 1 && result.front().isEmpty())
        result.clear();
    return result;
}
