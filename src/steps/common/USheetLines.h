#pragma once

// Product sheets as tables: the lines a step shows of a model, a pump or a chiller, in the
// user's language, each text looked up under its key.

#include "UIniLang.h"

#include <QString>
#include <QStringList>

#include <span>

// One line of a sheet: a bulleted item, or a line that continues the item above, indented.
struct TSheetLine {
    TText Text;
    bool Continuation = false;
    bool Optional = false; // left out where the language gives it no text
};

using TSheet = std::span<const TSheetLine>;

// The lines, each item with its bullet ("- "), each continuation indented by two blanks; with
// spaced, an empty line between two items, as the memos of the model and pump steps show them.
QStringList SheetLines(TSheet sheet, bool spaced = false);
// The spaced lines as one text, as a details window shows it.
QString SheetText(TSheet sheet);
// The texts alone, for panels that draw their own bullets.
QStringList SheetTexts(TSheet sheet);
