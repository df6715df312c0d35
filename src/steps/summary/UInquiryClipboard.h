#pragma once

// The order list as the clipboard takes it.

#include "UKolmaris.h"

#include <QString>

// One line per order item: quantity (a blank for information lines), tab, description, tab,
// article number, CR LF.
QString ClipboardText(const TOrderList& list);
