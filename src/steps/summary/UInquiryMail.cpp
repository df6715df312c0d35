/*
 * Builds the subject and plain text of an inquiry from the configuration and order list, without
 * sending or changing anything. The line builder measures the longest description first, because
 * the table heading and every row are padded against that one width. Its lines then become a
 * single string. The printout shares the subject and the label separator.
 */
#include "UInquiryMail.h"

#include "UIniLang.h"

#include <algorithm>

QString QuantityColumn(const TOrderItem& item)
{
    return item.Quantity > 0 ? QString::number(item.Quantity) : QStringLiteral(" ");
}

int FillerWidth(const TOrderList& list)
{
    qsizetype longest = 0;
    for (const TOrderItem& item : list)
        longest = std::max(longest, item.Description.size());
    // Rounds up to a multiple of 6: 30 stays 30, 31 becomes 36, and an empty list gives 0.
    return static_cast<int>((longest + 5) / 6 * 6);
}

int FillerTabs(int width, int length)
{
    // Division and remainder truncate toward zero, also for a text longer than the table.
    const int d = width - length;
    // With width 36, lengths 30 and 31 both get 2 tabs and 36 gets 1, so even the longest
    // description is followed by a tab.
    const int tabs = d / 6 + 1 + (d % 6 != 0 ? 1 : 0);
    return std::max(tabs, 0);
}

QString MailSubject()
{
    return TextOf("Anfrage Rotationsverdampfer", "Anfrage.Text4").left(255);
}

QString LabelSeparator()
{
    return TextOf(":", "Anfrage.Doppelpunkt");
}

QStringList MailBodyLines(const TKolmaris& config, const TOrderList& list)
{
    const int width = FillerWidth(list);
    const auto filled = [width](const QString& text) { return text + QString(FillerTabs(width, static_cast<int>(text.size())), QLatin1Char('\t')); };
    const auto addIfAny = [](QStringList& lines, const QString& line) {
        if (!line.isEmpty())
            lines << line;
    };

    QStringList lines;
    lines << TextOf("Sehr geehrte Damen und Herren,", "Anfrage.Text1") << QString()
          << TextOf("bitte senden Sie mir ein Angebot für die untenstehende Konfiguration.", "Anfrage.Text2") << QString();

    // At 6 characters a step, the German "Anzahl" and one tab reach column 12, as a short quantity
    // and two tabs do in the rows.
    lines << TextOf("Anzahl", "Anfrage.Anzahl") + QLatin1Char('\t') + filled(TextOf("Bezeichnung", "Anfrage.Bezeichnung"))
                 + TextOf("Artikelnummer", "Anfrage.Artikelnummer");
    for (const TOrderItem& item : list)
        lines << QuantityColumn(item) + QStringLiteral("\t\t") + filled(item.Description) + item.ArticleNumber;

    lines << QString();
    addIfAny(lines, config.Company);
    addIfAny(lines, config.Department);
    // The blank is added only after a first name; with both names empty the line is dropped.
    addIfAny(lines, config.FirstName.isEmpty() ? config.LastName : config.FirstName + QLatin1Char(' ') + config.LastName);
    addIfAny(lines, config.Street);
    addIfAny(lines, config.PostCode.isEmpty() ? config.City : config.PostCode + QLatin1Char(' ') + config.City);
    addIfAny(lines, config.Country);

    lines << QString();
    const std::pair<QString, const QString*> contacts[] = {{TextOf("Telefon", "Anfrage.Telefon"), &config.Phone},
                                                           {TextOf("Fax", "Anfrage.Fax"), &config.Fax},
                                                           {TextOf("Email", "Anfrage.Email"), &config.Email}};
    for (const auto& [key, value] : contacts)
        if (!value->isEmpty())
            lines << key + LabelSeparator() + QLatin1Char(' ') + *value;

    lines << QString();
    // Remarks is a list, so each remark becomes its own line below the label.
    if (!config.Remarks.isEmpty())
        lines << TextOf("Anmerkungen", "Anfrage.Anmerkungen") + LabelSeparator() << config.Remarks;

    lines << QString() << QString() << TextOf("Mit freundlichen Grüßen", "Anfrage.Text3");
    return lines;
}

QString MailBody(const TKolmaris& config, const TOrderList& list)
{
    QString body;
    for (const QString& line : MailBodyLines(config, list))
        body += line + QStringLiteral("\r\n");
    return body;
}
