#pragma once

// What the user typed into the inquiry, as it may reach sales: the contact boxes and the remarks.

#include <QString>
#include <QStringList>

// The remarks box takes at most this many characters (code points, so that no character is ever
// split), a line break counting two (CR LF).
constexpr int RemarksLimit = 500;
int RemarksLength(const QString& text);
// The start of a pasted text that costs at most room once in the remarks box, where every way of
// writing a line break (CR LF, CR, LF, U+2028, U+2029) becomes one that counts two. Only that
// start is looked at, however long the text.
QString RemarksFitting(const QString& text, int room);

// Marks a character may carry in the inquiry; real scripts use fewer.
constexpr int MaxCombiningMarks = 4;
// Typed text as it may reach sales: without the controls that reverse or isolate what follows
// (U+202A-U+202E, U+2066-U+2069), which would make the e-mail and the printout read otherwise than
// typed, and with at most MaxCombiningMarks marks on one character, so that no stack of them
// overprints the lines above on the printout.
QString TameTypedText(const QString& text);

// A one-line contact box's text as it is sent: a pasted line break or tab becomes a blank, other
// control characters (C0 and DEL) are dropped, the rest tamed, and the result is trimmed.
QString CleanContactText(const QString& text);

// The remark lines as sent: line breaks inside a line split it, tabs become blanks, other control
// characters are dropped; each line is tamed and trimmed; of a run of empty lines only the first is
// kept; a result of one empty line is no remark at all.
QStringList CleanRemarks(const QStringList& lines);

// C0 controls and DEL: NUL cuts texts in mail programs, the others show as boxes.
bool IsControlCharacter(QChar c);
