#pragma once

// The input of the inquiry fuzz targets: NUL-separated fields, eleven contact fields, then the
// remark lines. Contact fields and remarks are taken as the contact form takes them; the order
// list takes its descriptions from the raw remark lines, so the filler tabs meet every length and
// the printout every text.

#include "UInquiryInput.h"
#include "UKolmaris.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct TInquiryInput {
    TKolmaris Config;
    QStringList RawRemarks;
    TOrderList List;

    TInquiryInput(const std::uint8_t* data, std::size_t size)
    {
        const QStringList fields =
            QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar(0));
        QString* const contact[] = {&Config.Company, &Config.Department, &Config.FirstName, &Config.LastName,
                                    &Config.Street, &Config.PostCode, &Config.City, &Config.Country,
                                    &Config.Phone, &Config.Fax, &Config.Email};
        for (std::size_t i = 0; i < std::size(contact) && qsizetype(i) < fields.size(); ++i)
            *contact[i] = CleanContactText(fields[qsizetype(i)]);
        RawRemarks = fields.mid(qsizetype(std::size(contact))).join(QChar(0)).split(QLatin1Char('\n'));
        Config.Remarks = CleanRemarks(RawRemarks);
        for (const QString& line : RawRemarks.mid(0, 50))
            List << TOrderItem(int(line.size()) - 3, line, line.left(12));
    }
};
