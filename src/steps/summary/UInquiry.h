#pragma once

// The inquiry as it leaves the program: the e-mail, the printout and the clipboard text, made
// from the configuration and its order list alone, so that they work without the window.

#include "UKolmaris.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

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

// The e-mail's order table lines its article numbers up with tabs: the column after the longest
// description, in steps of 6 characters.
int FillerWidth(const TOrderList& list);
// Tabs that follow a text of the given length in a table of that width; never negative.
int FillerTabs(int width, int length);

QString MailSubject();
// What follows a label before its value ("Telefon: ..."); French sets a non-breaking space before it.
QString LabelSeparator();
// A text as a file name that every file system and Windows take: no character they refuse, no
// device name, no trailing dot or blank, at most 200 bytes of UTF-8; a colon becomes a dash.
QString SafeFileName(const QString& text);
// The printout's name for the print queue, and the file name the print dialog suggests.
QString PrintDocumentName();
// The e-mail's text, one entry per line (without line ends).
QStringList MailBodyLines(const TKolmaris& config, const TOrderList& list);
// The lines each ended by CR LF.
QString MailBody(const TKolmaris& config, const TOrderList& list);

// One line per order item: quantity (a blank for information lines), tab, description, tab,
// article number, CR LF.
QString ClipboardText(const TOrderList& list);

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
