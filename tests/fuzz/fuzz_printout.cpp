// The printout of the inquiry, page breaks included, from contact data, remarks and order lines
// of any content.
#include "FuzzSupport.h"
#include "InquiryInput.h"
#include "UInquiryPrint.h"

#include <QBuffer>
#include <QPdfWriter>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    const TInquiryInput input(data, size);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    Check(PrintInquiryPages(writer, input.Config, input.List));
    return 0;
}
