#pragma once

// The inquiry as an e-mail, made from the configuration and its order list alone.

#include "UKolmaris.h"

#include <QString>
#include <QStringList>

// The e-mail's order table lines its article numbers up with tabs: the column after the longest
// description, in steps of 6 characters.
int FillerWidth(const TOrderList& list);
// Tabs that follow a text of the given length in a table of that width; never negative.
int FillerTabs(int width, int length);

QString MailSubject();
// What follows a label before its value ("Telefon: ..."); French sets a non-breaking space before it.
QString LabelSeparator();
// The quantity column of the e-mail's and the clipboard's order tables: the number, a blank for an
// information line.
QString QuantityColumn(const TOrderItem& item);
// The e-mail's text, one entry per line (without line ends).
QStringList MailBodyLines(const TKolmaris& config, const TOrderList& list);
// The lines each ended by CR LF.
QString MailBody(const TKolmaris& config, const TOrderList& list);
