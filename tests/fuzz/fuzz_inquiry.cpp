// The inquiry texts: contact data and remarks as the form takes them, the e-mail with its filler
// tabs and its mailto: address, and the clipboard text, from input of any content (the printout
// has a target of its own, fuzz_printout, for it is fifty times slower).
#include "FuzzSupport.h"
#include "InquiryInput.h"
#include "UIniLang.h"
#include "UInquiryClipboard.h"
#include "UInquiryMail.h"
#include "UInquiryPrint.h"
#include "UMailClient.h"

namespace {

// C0 controls and DEL other than the tab and the line end (CR LF) the e-mail is made of.
bool HasStrayControl(const QString& text, bool tabAndLineEnds)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (tabAndLineEnds && (c == u'\t' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                               || (c == u'\n' && i > 0 && text[i - 1] == u'\r')))
            continue;
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

// Text as TameTypedText leaves it: no bidi override or isolate, no character under more marks
// than MaxCombiningMarks.
bool Tame(const QString& text)
{
    int marks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return false;
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        marks = QChar::isMark(c) ? marks + 1 : 0;
        if (marks > MaxCombiningMarks)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TInquiryInput input(data, size);
    const TKolmaris& config = input.Config;
    const TOrderList& list = input.List;
    for (const QString* field : {&config.Company, &config.Department, &config.FirstName, &config.LastName,
                                 &config.Street, &config.PostCode, &config.City, &config.Country, &config.Phone,
                                 &config.Fax, &config.Email}) {
        Check(!HasStrayControl(*field, false) && *field == TrimControls(*field));
        Check(CleanContactText(*field) == *field && Tame(*field));
    }
    for (qsizetype i = 0; i < config.Remarks.size(); ++i) {
        Check(config.Remarks[i] == TrimControls(config.Remarks[i]) && !HasStrayControl(config.Remarks[i], false));
        Check(i == 0 || !config.Remarks[i].isEmpty() || !config.Remarks[i - 1].isEmpty());
        Check(Tame(config.Remarks[i]));
    }
    Check(config.Remarks != QStringList{QString()});
    Check(CleanRemarks(config.Remarks) == config.Remarks);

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
    // What the user typed (contact block and remarks) reaches the e-mail without a stray control
    // character; the order list above takes raw input on purpose.
    const QString typed = MailBody(config, TOrderList());
    Check(!HasStrayControl(typed, true) && !MailtoUrl(QStringLiteral("a@b.de"), config.Company, typed).contains("%00"));
    (void)ClipboardText(list);

    // A file name made of anything is one that every file system takes.
    const QString name = SafeFileName(config.Company + config.Remarks.join(u'\n'));
    Check(name.toUtf8().size() <= 200 && !name.endsWith(u'.') && !name.endsWith(u' ') && SafeFileName(name) == name);
    for (const QChar c : name)
        Check(c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("<>:\"/\\|?*").contains(c));
    return 0;
}
