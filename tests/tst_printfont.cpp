// The design font on screen and the printout's 12 points on paper are outline faces at their sizes.
// On Windows the name "MS Sans Serif" is a bitmap face of a few pixel sizes (sserife.fon):
// scripts/windows.sh runs this suite under Wine with Windows' own font database (the windows
// platform), with that face installed and without it, and reads back the PDF it leaves in
// ROTA_PRINTOUT_PDF.
#include "TestSupport.h"
#include "UInquiryPrint.h"
#include "UKolmaris.h"
#include "UScale.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Describe(const QFontInfo& info)
{
    return QStringLiteral("%1 (%2) %3 px, %4 pt")
        .arg(info.family(), info.styleName())
        .arg(info.pixelSize())
        .arg(info.pointSizeF());
}

bool IsOutline(const QFontInfo& info)
{
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

} // namespace

class TestPrintFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignFont(); }
    void designFontOnScreen();
    void printFont_data();
    void printFont();
    void printout();
};

// The application font, and a window that names the face itself as the designed forms do, with
// a heading in Arial inside it.
void TestPrintFont::designFontOnScreen()
{
    const QFontInfo application(QApplication::font());
    QVERIFY2(IsOutline(application), qPrintable(Describe(application)));
    QCOMPARE(application.pixelSize(), 13);

    QWidget window;
    QFont named;
    named.setFamilies({QStringLiteral("MS Sans Serif")});
    window.setFont(named);
    QLabel heading(&window);
    QFont arial;
    arial.setFamilies({QStringLiteral("Arial")});
    arial.setPixelSize(21);
    heading.setFont(arial);
    for (const QWidget* w : {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(&heading)}) {
        const QFontInfo info(w->font());
        QVERIFY2(IsOutline(info), qPrintable(Describe(info)));
    }
    QCOMPARE(QFontInfo(window.font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(heading.font()).pixelSize(), 21);
}

void TestPrintFont::printFont_data()
{
    QTest::addColumn<int>("dpi");
    // A laser printer's, an ink printer's, Qt's PDF writer's.
    for (const int dpi : {300, 600, 1200})
        QTest::addRow("%d dpi", dpi) << dpi;
}

// Twelve points of an outline face at the device's resolution, from the application font as a
// printer's painter starts with it.
void TestPrintFont::printFont()
{
    QFETCH(int, dpi);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(dpi);
    const QFontInfo info(QFont(PrintFont(QApplication::font()), &writer));
    QVERIFY2(IsOutline(info), qPrintable(Describe(info)));
    QCOMPARE(info.pixelSize(), dpi / 6);
    QCOMPARE(info.pointSizeF(), 12.0);
}

// A printout as "Drucken" makes it into a PDF file: its first line is capital H's, whose height on
// paper is the cap height of the face.
void TestPrintFont::printout()
{
    QTemporaryDir dir;
    const QString path = qEnvironmentVariableIsSet("ROTA_PRINTOUT_PDF") ? qEnvironmentVariable("ROTA_PRINTOUT_PDF")
                                                                       : dir.filePath(QStringLiteral("inquiry.pdf"));
    TKolmaris config;
    config.Company = QStringLiteral("HHHHHHHHHH");
    config.Department = QStringLiteral("Analytik");
    config.LastName = QString::fromUtf8("Müller");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(PrintInquiryTo(printer, config, {{1, QStringLiteral("Solvix Orvex mit Glassatz Q4B"), QStringLiteral("481-31430-00")}}));
    QVERIFY(QFileInfo(path).size() > 0);
}

ROTA_TEST_MAIN(TestPrintFont)
#include "tst_printfont.moc"
