#pragma once

// What the pump steps tell of each pump: its picture, its data sheet beside the picture and the
// text of its details window. Both pump steps offer the valve pumps, so they read one table.

#include "USheetLines.h"

#include <cstdint>

struct TPumpSheet {
    std::uint8_t Picture;
    TSheet Sheet;
    TText DetailsTitle;
    TSheet Details;
    // The vario tec sheet has always ended with an empty line in the memo.
    bool TrailingEmptyLine = false;
};

// The sheet of a pump, Pumps::ValveControl to Pumps::VarioTec.
const TPumpSheet& PumpSheet(std::uint8_t pump);
