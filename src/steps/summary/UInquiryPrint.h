#pragma once

// The inquiry on paper or in a PDF file, made from the configuration and its order list alone.

#include "UKolmaris.h"

#include <QString>

#include <functional>

class QByteArray;
class QFont;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A text as a file name that every file system and Windows take: no character they refuse, no
// device name, no trailing dot or blank, at most 200 bytes of UTF-8; a colon becomes a dash.
QString SafeFileName(const QString& text);
// The printout's name for the print queue, and the file name the print dialog suggests.
QString PrintDocumentName();

// The printout's font: the face of base (the printer's default) at exactly 12 points, always an
// outline face, so that no bitmap face of that name prints its few pixels at the printer's dots.
QFont PrintFont(const QFont& base);

// Prints contact block, remarks and order table in PrintFont of the printer's default face.
// Every text wraps at its width (the text width, or its table column) and continues on the next
// line and page, so nothing is cut at the paper's edge; a table header stays on one line. False
// when the device could not be printed on.
bool PrintInquiryPages(QPagedPaintDevice& device, const TKolmaris& config, const TOrderList& list);

// Prints on the printer as the print dialog set it up. A PDF file is made in memory and written
// whole only then (Qt's PDF writer ignores write errors, so a full disk gave an empty file taken
// for printed): a file replaced only once the new one is complete, or false.
bool PrintInquiryTo(QPrinter& printer, const TKolmaris& config, const TOrderList& list);
// Writes a print file: a regular file through a temporary one that takes its place once complete;
// a device or FIFO as it is. False on any failed write, the file then left as it was where it can be.
bool WritePrintFile(const QString& path, const QByteArray& bytes);

// Lets the user choose and set up a printer, or a PDF file. The system's print dialog unless a test
// installed its own; where the system's dialog offers printers only (Windows, macOS) and there is
// none, it does not open.
enum class TPrintChoice { Print, Cancelled, NoPrinter };
using TPrintDialog = std::function<TPrintChoice(QPrinter& printer, QWidget* parent)>;
TPrintChoice ExecPrintDialog(QPrinter& printer, QWidget* parent);
// Installs a dialog and returns the one it replaces; an empty one restores the system's.
TPrintDialog SetPrintDialog(TPrintDialog dialog);
