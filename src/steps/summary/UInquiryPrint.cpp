#include "UInquiryPrint.h"

#include "UIniLang.h"
#include "UInquiryInput.h"
#include "UInquiryMail.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

TPrintDialog& InstalledPrintDialog()
{
    static TPrintDialog dialog;
    return dialog;
}

} // namespace

QString SafeFileName(const QString& text)
{
    // Refused by Windows, its network shares or FAT; a colon reads as a dash in a name.
    static const QString refused = QStringLiteral("<>\"/\\|?*");
    QString name;
    for (const QChar c : text) {
        if (c == u':')
            name += QStringLiteral(" - ");
        else if (refused.contains(c) || c.isSpace())
            name += u' ';
        else if (!IsControlCharacter(c) && c.category() != QChar::Other_Format)
            name += c;
    }
    name = name.simplified();
    // Leaves room for ".pdf" within 255 bytes of UTF-8, and splits no character.
    while (name.toUtf8().size() > 200)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    // Windows drops trailing dots and blanks, and a dash left at the end reads as cut off.
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ' || name.back() == u'-'))
        name.chop(1);
    // Device names, also with an extension, are no files on Windows.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(u'_');
    return name;
}

QString PrintDocumentName()
{
    return SafeFileName(MailSubject());
}

namespace {

QStringList WrapText(const QString& text, const QFont& font, const QPaintDevice* device, int width,
                     QTextOption::WrapMode mode)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// Whether the font has glyphs for text at all; with no font installed it has none.
bool RendersText(const QFontMetrics& metrics)
{
    const QString sample = QStringLiteral("Kolmaris");
    return std::all_of(sample.begin(), sample.end(), [&](QChar c) { return metrics.inFont(c); });
}

// Writes lines and table rows down the pages. A full page is followed by a new one only when
// something is printed on it, so the printout never ends with an empty sheet.
class TPageWriter
{
public:
    struct TCell {
        int X, Width;
        QString Text;
    };
    // Each cell's x and its lines.
    using TWrapped = QList<std::pair<int, QStringList>>;

    // Lines start at left and wrap at width; each takes step device units from top down.
    TPageWriter(QPagedPaintDevice& device, QPainter& painter, const QFont& font, int top, int step, int left,
                int width)
        : Device(device), Painter(painter), Font(font), Metrics(painter.fontMetrics()), Height(device.height()),
          Top(top), Step(step), Left(left), Width(width), Y(top)
    {
    }

    void Skip()
    {
        Y += Step;
        if (Y > Height - Step) {
            PageFull = true;
            Y = Top;
        }
    }

    // One row of cells, each at its column and wrapped at its width; the row takes as many lines
    // as its longest cell, continued on the next page where needed. Between words where they
    // fit, inside a word only where one alone is wider than its column.
    void Row(std::initializer_list<TCell> cells, QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere)
    {
        TWrapped wrapped;
        for (const TCell& cell : cells)
            wrapped.append({cell.X, WrapText(cell.Text, Font, &Device, cell.Width, mode)});
        Lines(wrapped, true);
    }

    // A table header on one line, which every later page repeats above the rows it continues
    // with. It never stands alone at the foot of a page: there it starts the next one.
    void Header(std::initializer_list<TCell> cells)
    {
        TableHeader.clear();
        for (const TCell& cell : cells)
            TableHeader.append({cell.X, {cell.Text}});
        if (!PageFull && Y + Step > Height - Step) {
            PageFull = true;
            Y = Top;
        }
        Lines(TableHeader, false);
    }

    void Line(const QString& s) { Row({{Left, Width, s}}); }

    bool Ok() const { return PagesOk; }

private:
    void Lines(const TWrapped& wrapped, bool tableRow)
    {
        qsizetype lines = 1;
        for (const auto& cell : wrapped)
            lines = std::max(lines, cell.second.size());
        for (qsizetype n = 0; n < lines; ++n) {
            if (PageFull) {
                PagesOk = Device.newPage() && PagesOk;
                Height = Device.height();
                PageFull = false;
                if (tableRow && !TableHeader.isEmpty())
                    Lines(TableHeader, false);
            }
            for (const auto& [x, cellLines] : wrapped)
                if (n < cellLines.size() && !cellLines[n].isEmpty())
                    Painter.drawText(x, Y + Metrics.ascent(), cellLines[n]);
            Skip();
        }
    }

    QPagedPaintDevice& Device;
    QPainter& Painter;
    const QFont Font;
    const QFontMetrics Metrics;
    int Height;
    const int Top, Step, Left, Width;
    int Y;
    TWrapped TableHeader;
    bool PageFull = false;
    bool PagesOk = true;
};

} // namespace

QFont PrintFont(const QFont& base)
{
    QFont font = base;
    font.setPointSize(12);
    // Ligatures would put one character (U+FB00) for "ff" into the text layer, and
    // "Standardschliff" could not be found or copied from the printout; Latin text needs no
    // other shaping.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::ForceOutline));
    return font;
}

bool PrintInquiryPages(QPagedPaintDevice& device, const TKolmaris& config, const TOrderList& list)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFont font = PrintFont(painter.font());
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    if (!RendersText(metrics)) {
        // Without a font the paint engine draws every character as a box: a printout of black
        // bars with no text in it is no success.
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        painter.end();
        return false;
    }

    // Page geometry in device units, integer arithmetic throughout.
    const int height = device.height();
    const int width = device.width();
    const int text = width * 8 / 10;
    const int left = (width - text) * 2 / 3;
    const int descriptionX = text * 11 / 100 + left;
    const int articleX = text + left - text * 26 / 100;
    const int top = (height - height * 91 / 100) / 2;
    const int step = metrics.size(Qt::TextSingleLine, QStringLiteral("Kolmaris")).height() * 13 / 10;
    // A table cell ends a character's width before the next column.
    const int gap = metrics.averageCharWidth();
    TPageWriter page(device, painter, font, top, step, left, text);

    page.Line(config.Company);
    page.Line(config.Department);
    page.Line(config.FirstName.isEmpty() ? config.LastName : config.FirstName + QLatin1Char(' ') + config.LastName);
    page.Line(config.Street);
    page.Line(config.PostCode + QLatin1Char(' ') + config.City);
    page.Line(config.Country);

    const QString separator = LabelSeparator() + QLatin1Char(' ');
    page.Skip();
    page.Line(TextOf("Telefon", "Anfrage.Telefon") + separator + config.Phone);
    page.Line(TextOf("Fax", "Anfrage.Fax") + separator + config.Fax);
    page.Line(TextOf("Email", "Anfrage.Email") + separator + config.Email);

    page.Skip();
    page.Line(TextOf("Anmerkungen", "Anfrage.Anmerkungen") + separator);
    for (const QString& remark : config.Remarks)
        page.Line(remark);

    page.Skip();
    page.Skip();
    const int quantityWidth = descriptionX - left - gap;
    const int descriptionWidth = articleX - descriptionX - gap;
    const int articleWidth = left + text - articleX;
    // A table header stays on its line whole, running into the gap before the next column.
    page.Header({{left, quantityWidth, TextOf("Anzahl", "Anfrage.Anzahl")},
                 {descriptionX, descriptionWidth, TextOf("Bezeichnung", "Anfrage.Bezeichnung")},
                 {articleX, articleWidth, TextOf("Artikelnummer", "Anfrage.Artikelnummer")}});
    for (const TOrderItem& item : list)
        page.Row({{left, quantityWidth, item.Quantity > 0 ? QString::number(item.Quantity) : QString()},
                  {descriptionX, descriptionWidth, item.Description},
                  {articleX, articleWidth, item.ArticleNumber}});
    return painter.end() && page.Ok();
}

bool PrintInquiryTo(QPrinter& printer, const TKolmaris& config, const TOrderList& list)
{
    const QString fileName = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || fileName.isEmpty())
        return PrintInquiryPages(printer, config, list);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!PrintInquiryPages(writer, config, list))
            return false;
    }
    return WritePrintFile(fileName, pdf.data());
}

bool WritePrintFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or FIFO cannot be replaced; writing through a temporary file would put a file in
        // its place.
        QFile device(path);
        return !target.isDir() && device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
               && device.write(bytes) == bytes.size();
    }
    QSaveFile file(path);
    // A file that may be written in a folder that may not: written in place, still checked.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that every write reports its failure: the commit ignores a failed flush and
    // would put a cut file in place of the old one. Without a commit the temporary file goes, and
    // the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        return false;
#if defined(Q_OS_UNIX)
    // Some file systems (NFS) report a full disk only when the data reaches it.
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return file.commit();
}

TPrintChoice ExecPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (InstalledPrintDialog())
        return InstalledPrintDialog()(printer, parent);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Qt's own dialog elsewhere always offers a PDF file; these list the system's printers alone,
    // and Windows' returns at once, as if cancelled, when there is none.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return TPrintChoice::NoPrinter;
#endif
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted ? TPrintChoice::Print : TPrintChoice::Cancelled;
}

TPrintDialog SetPrintDialog(TPrintDialog dialog)
{
    return std::exchange(InstalledPrintDialog(), std::move(dialog));
}
