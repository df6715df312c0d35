/*
 * Builds the order list as tab-separated text in list order; an empty list gives an empty text.
 */
#include "UInquiryClipboard.h"

#include "UInquiryMail.h"

QString ClipboardText(const TOrderList& list)
{
    QString text;
    for (const TOrderItem& item : list)
        text += QuantityColumn(item) + QLatin1Char('\t') + item.Description + QLatin1Char('\t') + item.ArticleNumber
                + QStringLiteral("\r\n");
    return text;
}
