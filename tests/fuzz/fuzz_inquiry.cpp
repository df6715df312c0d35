// The inquiry texts: remarks cleaning, the e-mail with its filler tabs and its mailto: address,
// the clipboard text and the printout, from contact data and remarks of any content.
#include "FuzzSupport.h"
#include "UInquiry.h"
#include "UKolmaris.h"
#include "UMailClient.h"

#include <QBuffer>
#include <QPdfWriter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    // Fields separated by NUL: eleven contact fields, then the remark lines; the order list takes
    // its descriptions from the remarks, so the filler tabs meet every length.
    const QStringList fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar(0));
    TKolmaris config;
    QString* const contact[] = {&config.Company, &config.Department, &config.FirstName, &config.LastName,
                                &config.Street, &config.PostCode, &config.City, &config.Country,
                                &config.Phone, &config.Fax, &config.Email};
    for (std::size_t i = 0; i < std::size(contact) && qsizetype(i) < fields.size(); ++i)
        *contact[i] = TrimBlanks(fields[qsizetype(i)]);
    const QStringList raw = fields.mid(qsizetype(std::size(contact))).join(QChar(0)).split(QLatin1Char('\n'));

    config.Remarks = CleanRemarks(raw);
    for (qsizetype i = 0; i < config.Remarks.size(); ++i) {
        Check(config.Remarks[i] == TrimBlanks(config.Remarks[i]));
        Check(i == 0 || !config.Remarks[i].isEmpty() || !config.Remarks[i - 1].isEmpty());
    }
    Check(config.Remarks != QStringList{QString()});
    Check(CleanRemarks(config.Remarks) == config.Remarks);

    TOrderList list;
    for (const QString& line : raw.mid(0, 50))
        list << TOrderItem(int(line.size()) - 3, line, line.left(12));
    const int width = FillerWidth(list);
    Check(width % 6 == 0);
    for (const TOrderItem& item : list) {
        const int tabs = FillerTabs(width, int(item.Description.size()));
        Check(tabs >= 1 && (item.Description.size() + 6 * (tabs - 1)) >= width);
    }

    const QString body = MailBody(config, list);
    Check(body.endsWith(QLatin1String("\r\n")));
    const QByteArray url = MailtoUrl(QStringLiteral("a@b.de"), config.Company, body);
    for (const char c : url)
        Check(QByteArray("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%:?=&@").contains(c));
    (void)ClipboardText(list);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    Check(PrintInquiryPages(writer, config, list));
    return 0;
}
