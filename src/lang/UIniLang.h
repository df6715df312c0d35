#pragma once

#include <QString>

class TIniFile;

// The language file chosen at start-up; absent (null) until then, and when there is none.
// Owned by whoever opened it (start-up keeps it until exit); every lookup reads through it.
extern const TIniFile* LanguageFile;

// Text of key in section "Misc" of the language file, the German default without one.
// A key missing from a present file yields the empty text; "*|*" in a value is a line break.
QString GetText(const QString& defaultText, const QString& key);

// A text of the Misc section as the code spells it: the German default in UTF-8, the key.
struct TText {
    const char* Default = "";
    const char* Key = "";
};
QString TextOf(const char* defaultText, const char* key);
inline QString TextOf(const TText& text)
{
    return TextOf(text.Default, text.Key);
}

// Removes blanks and control characters at both ends, as the language file's texts are trimmed.
QString TrimControls(const QString& text);
