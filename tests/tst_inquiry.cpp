// The inquiry step: the mandatory-field check, the remarks box, and the inquiry as it leaves the
// program: e-mail (through a recording mail client), printout (to a PDF read back with
// pdftotext) and clipboard text.
#include "UControls.h"
#include "UIniLang.h"
#include "UInquiryInput.h"
#include "UInquiryMail.h"
#include "UInquiryPrint.h"
#include "UKolmaris.h"
#include "UMailClient.h"
#include "USettings.h"
#include "Wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <cmath>
#include <csignal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// Records every message handed to it and answers with Result.
class TFakeMail : public TMailClient
{
public:
    struct TSent {
        QString Recipient, Subject, Body;
    };
    QList<TSent> Sent;
    int Result = 0;
    void Send(QWidget*, const QString& recipient, const QString& subject, const QString& body, TDone done) override
    {
        Sent << TSent{recipient, subject, body};
        done(Result);
    }
    // As the mail program the desktop hands the message to.
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override
    {
        return TXdgMailClient().MayCut(recipient, subject, body);
    }
};

// Installs a fake mail client for as long as it lives.
class TMailScope
{
public:
    TMailScope() : Previous(SetMailClient(std::make_unique<TFakeMail>())) {}
    ~TMailScope() { SetMailClient(std::move(Previous)); }
    TFakeMail& Mail() const { return static_cast<TFakeMail&>(MailClient()); }

private:
    std::unique_ptr<TMailClient> Previous;
};

// Print dialog that prints to a PDF file, or without one is cancelled (or finds no printer), and
// counts how often it was shown.
class TPrintScope
{
public:
    explicit TPrintScope(QString pdfPath, QPageSize::PageSizeId paper = QPageSize::A4,
                         TPrintChoice withoutFile = TPrintChoice::Cancelled)
        : Previous(SetPrintDialog([this, pdfPath, paper, withoutFile](QPrinter& printer, QWidget*) {
            ++Shown;
            DocName = printer.docName();
            if (pdfPath.isEmpty())
                return withoutFile;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            printer.setPageSize(QPageSize(paper));
            return TPrintChoice::Print;
        }))
    {
    }
    ~TPrintScope() { SetPrintDialog(std::move(Previous)); }
    int Shown = 0;
    // The printer's document name as the dialog got it: the file name it suggests.
    QString DocName;

private:
    TPrintDialog Previous;
};

const char* const kBoxes[] = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotVorname", "EditAngebotName",
                              "EditAngebotStr", "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand",
                              "EditAngebotTelefon", "EditAngebotFax", "EditAngebotEmail"};

void Fill(const TWizard& w, const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        w.Find<QLineEdit>(kBoxes[i])->setText(texts[i]);
}

// The mandatory boxes filled with a letter each; first name, fax and e-mail left empty.
const QStringList kMandatoryOnly = {"F", "A", "", "N", "S", "P", "O", "L", "T"};

// The inquiry step (in language, else in German) with the mandatory boxes filled; null when the
// walk there failed.
std::unique_ptr<TWizard> FilledInquiry(const QString& language = {})
{
    auto w = StartAt(StepIds::Angebot, {.Language = language});
    if (w)
        Fill(*w, kMandatoryOnly);
    return w;
}

void Press(const TWizard& w, const char* button)
{
    QTest::mouseClick(w.Find<QAbstractButton>(button), Qt::LeftButton);
}

// Fifty umlauts, blanks around texts that are trimmed, characters with a meaning to shells, URLs
// and command lines: all reach the inquiry exactly as typed, trimmed; only control characters go.
const QString kCountry = QString::fromUtf8("ÄÖÜäöüßéÈñ").repeated(5);
const QStringList kOddContact = {
    QString::fromUtf8(" Varnholt & Söhne \"Labor\" GmbH "),
    QString::fromUtf8("\t R&D / Qualität  "),
    QString(),
    QString::fromUtf8("O'Brien-Müller"),
    QString::fromUtf8("Weg 1\\2; $(rm -rf ~) `id`"),
    QString("-D 70173"),
    QString::fromUtf8("Köln?x=1&y=2+3%20"),
    kCountry,
    QString("+49 (0)221 \x01 12"),
    QString(),
    QString("--help"),
};

// A configuration touching every kind of order line, set on the inquiry step.
void Configure(TKolmaris& c)
{
    c.BaseModel = 2;
    c.Lift = 1;
    c.GlassSet = 1;
    c.Coated = true;
    c.Joint = 1;
    c.AutoSensor = true;
    c.Pump = 1;
    c.VacuumValve = true;
    c.WoulffBottle = false;
    c.CondensateCooler = true;
    c.Chiller = 2;
    c.CountVK = {0, 0, 0, 0, 2, 0, 0};
    c.CountAK = {0, 3, 0, 0, 0, 0};
    c.Shield = true;
    c.Hood = false;
    c.HoseSet = true;
    c.BathFluid = false;
    c.FoamBrake = true;
    c.BoilingSensor = false;
    c.Switchbox = false;
    c.HandRegulator = false;
}

QString Tabs(int n)
{
    return QString(n, '\t');
}

// The order table of that configuration, as the e-mail shows it (longest description 41
// characters, so the table is 42 wide).
const QStringList kMailTable = {
    "Anzahl\tBezeichnung" + Tabs(7) + "Artikelnummer",
    "1\t\tSolvix Orvex mit Glassatz Q4B" + Tabs(4) + "481-31430-00",
    " \t\tSonderschliff NS 24/29" + Tabs(5),
    QString::fromUtf8("1\t\tSmartBoil-Fühler") + Tabs(6) + "482-10040-00",
    "1\t\tVakuumpumpe Pumora valve control" + Tabs(3) + "483-11010-00",
    "1\t\tVakuumventil" + Tabs(6) + "483-20100-00",
    QString::fromUtf8("1\t\tKondensatkühler") + Tabs(6) + "483-30110-00",
    QString::fromUtf8("1\t\tUmlaufkühler Frigon mini") + Tabs(4) + "484-10200-00",
    "2\t\tVerdampfungskolben 1000ml" + Tabs(4) + "485-11005-24",
    "3\t\tAuffangkolben 250ml kunststoffbeschichtet" + Tabs(2) + "485-15002-01",
    "1\t\tSchutzschild" + Tabs(6) + "486-10100-00",
    "1\t\tSchlauchset" + Tabs(7) + "486-20100-00",
    "1\t\tSchaumbremse inkl. Kolbenklemme" + Tabs(3) + "486-20311-00",
};

const QString kClipboard = QString::fromUtf8(
    "1\tSolvix Orvex mit Glassatz Q4B\t481-31430-00\r\n"
    " \tSonderschliff NS 24/29\t\r\n"
    "1\tSmartBoil-Fühler\t482-10040-00\r\n"
    "1\tVakuumpumpe Pumora valve control\t483-11010-00\r\n"
    "1\tVakuumventil\t483-20100-00\r\n"
    "1\tKondensatkühler\t483-30110-00\r\n"
    "1\tUmlaufkühler Frigon mini\t484-10200-00\r\n"
    "2\tVerdampfungskolben 1000ml\t485-11005-24\r\n"
    "3\tAuffangkolben 250ml kunststoffbeschichtet\t485-15002-01\r\n"
    "1\tSchutzschild\t486-10100-00\r\n"
    "1\tSchlauchset\t486-20100-00\r\n"
    "1\tSchaumbremse inkl. Kolbenklemme\t486-20311-00\r\n");

// Words of a PDF with their boxes, page by page, from pdftotext -bbox.
struct TWord {
    int Page;
    double X, Y, Right;
    QString Text;
};
QList<TWord> PdfWords(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        QTest::qFail("pdftotext -bbox failed", __FILE__, __LINE__);
        return {};
    }
    QList<TWord> words;
    int page = 0;
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.contains("<page "))
            ++page;
        if (const auto m = word.match(line); m.hasMatch()) {
            QString text = m.captured(4);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            words << TWord{page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text};
        }
    }
    return words;
}

// The text layer as a reader searches and copies it: no normalisation, so a ligature would
// show as the one character it is there.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        QTest::qFail("pdftotext failed", __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList PdfPages(const QString& pdf)
{
    QStringList pages = PdfText(pdf).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The non-empty lines of a page, blanks around and inside collapsed.
QStringList TextLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split('\n'))
        if (const QString s = line.simplified(); !s.isEmpty())
            lines << s;
    return lines;
}

// The printout's columns in PDF points from the paper's edge, worked out by hand: the printable
// width W is the paper less Qt's 10 pt margins (A4 595 - 20 = 575 pt, Letter 612 - 20 = 592 pt);
// the text is 8/10 W wide with two thirds of the rest to its left; the description starts at
// 11 % and the article number at 74 % of the text width.
struct TColumns {
    double Left, Description, Article, Right;
};
TColumns PrintColumns(QPageSize::PageSizeId paper = QPageSize::A4)
{
    if (paper == QPageSize::Letter)
        return {88.9, 141.0, 439.4, 562.5};
    return {86.7, 137.3, 427.1, 546.7};
}

// Words made to be found again: prefix and a running number, joined by blanks up to length.
QString Words(const QString& prefix, int length)
{
    QString text;
    for (int n = 1; text.size() + prefix.size() + 4 <= length; ++n)
        text += (text.isEmpty() ? "" : " ") + prefix + QString("%1").arg(n, 3, 10, QChar('0'));
    return text;
}

} // namespace

class TestInquiry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void fillerTabs_data();
    void fillerTabs();
    void fillerWidth();
    void cleanRemarks_data();
    void cleanRemarks();
    void mandatoryFieldsInOrder();
    void failedCheckAfterSuccess();
    void cartShowsMessageThenList();
    void remarksCleanedInTheBox();
    void remarksLimit();
    void remarksLimitByCharacters_data();
    void remarksLimitByCharacters();
    void controlCharactersInContactBoxes_data();
    void controlCharactersInContactBoxes();
    void bidiControlsAndStackedMarks_data();
    void bidiControlsAndStackedMarks();
    void longMailAlsoOnClipboard();
    void mailBody();
    void mailWithoutOptionalLines();
    void mailInFrench();
    void mailFailures_data();
    void mailFailures();
    void clipboard();
    void printout();
    void printoutInEveryLanguage_data();
    void printoutInEveryLanguage();
    void safeFileName_data();
    void safeFileName();
    void remarksCounterInEveryLanguage_data();
    void remarksCounterInEveryLanguage();
    void printoutWrapsLongTexts_data();
    void printoutWrapsLongTexts();
    void printoutWrapsTableCells();
    void printoutOfManyPages();
    void printoutRepeatsTheTableHeader();
    void printCancelled();
    void noPrinter_data();
    void noPrinter();
    void printFailing_data();
    void printFailing();
    void enteringAgainKeepsTheForm();
};

// Tabs after a text of a length in a table of a width (the longest description, raised to a
// multiple of 6).
void TestInquiry::fillerTabs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("tabs");
    QTest::newRow("11 in 18") << 18 << 11 << 3;
    QTest::newRow("12 in 18") << 18 << 12 << 2;
    QTest::newRow("13 in 18") << 18 << 13 << 2;
    QTest::newRow("17 in 18") << 18 << 17 << 2;
    QTest::newRow("18 in 18") << 18 << 18 << 1;
    QTest::newRow("empty in 18") << 18 << 0 << 4;
    QTest::newRow("empty in 0") << 0 << 0 << 1;
    QTest::newRow("1 longer") << 6 << 7 << 2;
    QTest::newRow("5 longer") << 6 << 11 << 2;
    QTest::newRow("6 longer") << 6 << 12 << 0;
    QTest::newRow("7 longer") << 6 << 13 << 1;
    QTest::newRow("far longer") << 0 << 100 << 0;
}

void TestInquiry::fillerTabs()
{
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(int, tabs);
    QCOMPARE(FillerTabs(width, length), tabs);
}

void TestInquiry::fillerWidth()
{
    const auto list = [](std::initializer_list<int> lengths) {
        TOrderList items;
        for (int n : lengths)
            items << TOrderItem(1, QString(n, 'x'), "1");
        return items;
    };
    QCOMPARE(FillerWidth({}), 0);
    QCOMPARE(FillerWidth(list({1})), 6);
    QCOMPARE(FillerWidth(list({13, 4})), 18);
    QCOMPARE(FillerWidth(list({3, 18})), 18);
    QCOMPARE(FillerWidth(list({19})), 24);
    // Umlauts count as one character each.
    QCOMPARE(FillerWidth({TOrderItem(1, QString::fromUtf8("äöüäöüä"), "1")}), 12);
}

void TestInquiry::cleanRemarks_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("cleaned");
    QTest::newRow("two empty between") << QStringList{"a", "", "", "b"} << QStringList{"a", "", "b"};
    QTest::newRow("blank lines count as empty") << QStringList{"a", "  ", "\t", "b"} << QStringList{"a", "", "b"};
    QTest::newRow("trimmed") << QStringList{"  a \t", "\x01" "b\x02"} << QStringList{"a", "b"};
    QTest::newRow("leading run keeps one") << QStringList{"", "", "a"} << QStringList{"", "a"};
    QTest::newRow("trailing run keeps one") << QStringList{"a", "", ""} << QStringList{"a", ""};
    QTest::newRow("only empty lines") << QStringList{"", " ", ""} << QStringList{};
    QTest::newRow("one empty line") << QStringList{""} << QStringList{};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("inner blanks stay, a tab is one") << QStringList{"a  b\tc"} << QStringList{"a  b c"};
    QTest::newRow("control characters go") << QStringList{QString::fromLatin1("N\0U", 3) + "L\a\x1b[1mX\x7f"}
                                           << QStringList{"NUL[1mX"};
    QTest::newRow("line breaks inside a line split it")
        << QStringList{QString("a\r\nb\rc") + QChar::LineSeparator + "d" + QChar::ParagraphSeparator + "e"}
        << QStringList{"a", "b", "c", "d", "e"};
}

void TestInquiry::cleanRemarks()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, cleaned);
    QCOMPARE(CleanRemarks(lines), cleaned);
}

// Each empty mandatory box in turn: its message, the focus on it, nothing written, nothing
// printed; the optional boxes may stay empty.
void TestInquiry::mandatoryFieldsInOrder()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TPrintScope print({});
    const struct {
        const char* Box;
        const char* Message;
    } order[] = {
        {"EditAngebotFirma", "Bitte geben Sie einen Firmennamen an."},
        {"EditAngebotAbt", "Bitte geben Sie eine Abteilung an."},
        {"EditAngebotName", "Bitte geben Sie einen Namen an."},
        {"EditAngebotStr", "Bitte geben Sie eine Straße an."},
        {"EditAngebotPLZ", "Bitte geben Sie eine Postleitzahl an."},
        {"EditAngebotOrt", "Bitte geben Sie einen Ort an."},
        {"EditAngebotLand", "Bitte geben Sie ein Land an."},
        {"EditAngebotTelefon", "Bitte geben Sie eine Telefonnummer an."},
    };
    w->Find<QLineEdit>("EditAngebotFirma")->setText("   \t ");
    w->Find<QLineEdit>("EditAngebotVorname")->setText("  Anna ");
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("x\n\n\ny");
    for (const auto& field : order) {
        w->Messages.Messages.clear();
        Press(*w, "BtAngebotDruck");
        QCOMPARE(w->Messages.Texts(), QStringList{QString::fromUtf8(field.Message)});
        auto* box = w->Find<QLineEdit>(field.Box);
        QCOMPARE(w->Rota().focusWidget(), box);
        QCOMPARE(box->text(), QString()); // the blanks-only company is emptied
        QVERIFY(!w->Config().ContactComplete);
        QVERIFY(w->Config().Company.isEmpty() && w->Config().Remarks.isEmpty());
        QCOMPARE(print.Shown, 0);
        // What the user typed elsewhere stays, trimmed.
        QCOMPARE(w->Find<QLineEdit>("EditAngebotVorname")->text(), QString("Anna"));
        QCOMPARE(w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->toPlainText(), QString("x\n\n\ny"));
        box->setText("X");
    }
    w->Messages.Messages.clear();
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Messages.Texts().isEmpty());
    QCOMPARE(print.Shown, 1);
    QVERIFY(w->Config().ContactComplete);
    QCOMPARE(w->Config().FirstName, QString("Anna"));
    QCOMPARE(w->Config().Fax, QString());
}

// A failed check after a successful one clears ContactComplete and keeps the contact data that
// passed.
void TestInquiry::failedCheckAfterSuccess()
{
    auto w = StartAt(StepIds::Angebot, {.Language = "English"});
    QVERIFY(w);
    const TMailScope mail;
    Fill(*w, {"Firma", "Abt", "", "Name", "Str", "12345", "Ort", "Land", "0123"});
    Press(*w, "BtAngebotMail");
    QVERIFY(w->Config().ContactComplete);
    QCOMPARE(mail.Mail().Sent.size(), 1);

    w->Find<QLineEdit>("EditAngebotOrt")->setText(" ");
    w->Find<QLineEdit>("EditAngebotFirma")->setText("Other");
    Press(*w, "BtAngebotMail");
    QCOMPARE(w->Messages.Texts(), QStringList{"Please enter a city."});
    QVERIFY(!w->Config().ContactComplete);
    QCOMPARE(w->Config().Company, QString("Firma"));
    QCOMPARE(w->Config().City, QString("Ort"));
    QCOMPARE(mail.Mail().Sent.size(), 1);
}

// The cart button stores this step first: the message of the empty box, then the list.
void TestInquiry::cartShowsMessageThenList()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    qsizetype messagesWhenListOpened = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            messagesWhenListOpened = w->Messages.Messages.size();
            modal->close();
        }
    });
    closer.start(10);
    QTest::mouseClick(w->Find<QPushButton>("BtCart"), Qt::LeftButton);
    QCOMPARE(messagesWhenListOpened, 1);
    QCOMPARE(w->Messages.Texts(), QStringList{"Bitte geben Sie einen Firmennamen an."});
}

void TestInquiry::remarksCleanedInTheBox()
{
    auto w = FilledInquiry();
    QVERIFY(w);
    auto* memo = w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    memo->setPlainText("  erste  \n\n \nzweite\t");
    const TPrintScope print({});
    Press(*w, "BtAngebotDruck");
    QCOMPARE(w->Config().Remarks, (QStringList{"erste", "", "zweite"}));
    QCOMPARE(MemoLines(memo), (QStringList{"erste", "", "zweite"}));

    memo->setPlainText("\n  \n");
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Config().Remarks.isEmpty());
}

// The counter counts down from 500, a line break costing two; the box takes no more.
void TestInquiry::remarksLimit()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    auto* memo = w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    auto* label = w->Find<QLabel>("LblAngebotAnmerkungen");
    QCOMPARE(label->text(), QString("Anmerkungen (noch 500 Zeichen):"));
    memo->setFocus();
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(label->text(), QString("Anmerkungen (noch 496 Zeichen):"));

    memo->setPlainText(QString(497, 'x'));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "y");
    QCOMPARE(label->text(), QString("Anmerkungen (noch 0 Zeichen):"));
    QTest::keyClicks(memo, "z");
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), QString(497, 'x') + "\ny");

    // A line break that does not fit any more is refused even with one character left.
    memo->setPlainText(QString(499, 'x'));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), QString(499, 'x'));

    // Pasting in the middle keeps what fits of the pasted text and all that was there.
    memo->setPlainText("Anfang Ende");
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(7);
    memo->setTextCursor(cursor);
    memo->insertPlainText(QString("a\n").repeated(300));
    const QString text = memo->toPlainText();
    QCOMPARE(RemarksLength(text), 500);
    QVERIFY(text.startsWith("Anfang a\na\n"));
    QVERIFY(text.endsWith("a\nEnde"));
    QCOMPARE(memo->textCursor().position(), int(text.size()) - 4);
    QCOMPARE(label->text(), QString("Anmerkungen (noch 0 Zeichen):"));

    // A text set as a whole is cut at its end; many line breaks count two each.
    memo->setPlainText(QString("\n").repeated(400));
    QCOMPARE(memo->toPlainText(), QString("\n").repeated(250));
}

// A character outside the basic plane (two UTF-16 units) counts one and is kept or cut whole.
void TestInquiry::remarksLimitByCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("left");
    const QString emoji = QString::fromUtf8("😀");
    const QString x499(499, 'x');
    QTest::newRow("one counts one") << QString() << emoji << emoji << 499;
    QTest::newRow("the last that fits") << QString() << x499 + emoji + "yz" << x499 + emoji << 0;
    QTest::newRow("cut whole after the last") << x499 << emoji + emoji << x499 + emoji << 0;
    QTest::newRow("none fits") << QString(500, 'x') << emoji << QString(500, 'x') << 0;
    QTest::newRow("after a line break") << QString(497, 'x') + "\n" << emoji + emoji
                                        << QString(497, 'x') + "\n" + emoji << 0;
}

void TestInquiry::remarksLimitByCharacters()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, left);
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    auto* memo = w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    memo->setPlainText(before);
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(pasted);
    QCOMPARE(memo->toPlainText(), expected);
    QCOMPARE(w->Find<QLabel>("LblAngebotAnmerkungen")->text(), QString("Anmerkungen (noch %1 Zeichen):").arg(left));
}

// Pasted into a one-line box, a line break or tab becomes a blank and other control characters
// go, in the box, the configuration and everything sent.
void TestInquiry::controlCharactersInContactBoxes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::newRow("NUL") << QString::fromLatin1("Var\0nholt", 9) << "Varnholt";
    QTest::newRow("BEL, ESC, DEL") << "a\a\x1b[0mb\x7f" << "a[0mb";
    QTest::newRow("CR LF") << "Labor\r\nGmbH" << "Labor GmbH";
    QTest::newRow("LF, CR, tab") << "a\nb\rc\td" << "a b c d";
    QTest::newRow("line separators") << QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c"
                                     << "a b c";
    QTest::newRow("trailing break") << QString::fromLatin1("GmbH\r\n\0", 7) << "GmbH";
}

void TestInquiry::controlCharactersInContactBoxes()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TMailScope mail;
    Fill(*w, {typed, "A", typed, "N", "S", "P", "O", "L", "T"});
    Press(*w, "BtAngebotMail");
    QCOMPARE(w->Find<QLineEdit>("EditAngebotFirma")->text(), sent);
    QCOMPARE(w->Config().Company, sent);
    QCOMPARE(mail.Mail().Sent.size(), 1);
    const QString body = mail.Mail().Sent.front().Body;
    QVERIFY(body.contains("\r\n" + sent + "\r\n"));
    QVERIFY(body.contains("\r\n" + sent + " N\r\n"));
    // Only the table's tabs and the line ends are left of the control characters.
    static const QRegularExpression control("[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F\\x7F]");
    QVERIFY(!body.contains(control));
    QVERIFY(!body.contains(QRegularExpression("[^\\r]\\n|\\r[^\\n]")));
}

void TestInquiry::bidiControlsAndStackedMarks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    const QString acute(6, QChar(0x0301));
    const QString dieresis(5, QChar(0x0308));
    const QString bar(8, QChar(0x0336));
    const QString music = QString::fromUcs4(U"\U0001D167").repeated(6);
    QTest::newRow("right-to-left override") << QString::fromUtf8("Varnholt \u202EHbmG\u202C") << "Varnholt HbmG";
    QTest::newRow("every override and embedding")
        << QString::fromUtf8("a\u202Ab\u202Bc\u202Cd\u202De\u202Ef") << "abcdef";
    QTest::newRow("isolates") << QString::fromUtf8("\u2066L\u2067R\u2068F\u2069.") << "LRF.";
    QTest::newRow("six acutes on one letter") << "Zoe" + acute << "Zoe" + acute.left(4);
    QTest::newRow("eight strokes, then a letter with one")
        << "Z" + bar + QString::fromUtf8("a\u0301") << "Z" + bar.left(4) + QString::fromUtf8("a\u0301");
    QTest::newRow("marks outside the basic plane") << "a" + music << "a" + music.left(8);
    QTest::newRow("a joiner does not end a stack")
        << QString::fromUtf8("O\u0308\u200D") + dieresis.left(4) << QString::fromUtf8("O\u0308\u200D") + dieresis.left(3);
    QTest::newRow("a dropped override joins two stacks")
        << "u" + dieresis.left(3) + QString::fromUtf8("\u202E") + dieresis.left(3) << "u" + dieresis.left(4);
    QTest::newRow("Vietnamese keeps its two marks")
        << QString::fromUtf8("Vie\u0323\u0302t Nam") << QString::fromUtf8("Vie\u0323\u0302t Nam");
    QTest::newRow("Hebrew and Arabic stay as typed")
        << QString::fromUtf8("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627")
        << QString::fromUtf8("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627");
}

// What reverses the text sales reads (bidi overrides and isolates) goes from the contact boxes
// and the remarks, and no character carries more than four marks, which would overprint the lines
// above on the printout; the scripts that need marks keep theirs.
void TestInquiry::bidiControlsAndStackedMarks()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TMailScope mail;
    Fill(*w, {typed, "A", "", "N", "S", "P", "O", "L", "T"});
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("x\n" + typed);
    Press(*w, "BtAngebotMail");
    QCOMPARE(w->Config().Company, sent);
    QCOMPARE(w->Find<QLineEdit>("EditAngebotFirma")->text(), sent);
    QCOMPARE(w->Config().Remarks, QStringList({"x", sent}));
    QCOMPARE(mail.Mail().Sent.size(), 1);
    QVERIFY(mail.Mail().Sent.front().Body.contains("\r\n" + sent + "\r\n"));
    QVERIFY(!mail.Mail().Sent.front().Body.contains(QRegularExpression("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
}

// A mailto: address longer than mail programs are sure to take: the e-mail text also goes to the
// clipboard, and the user is told before the mail program opens.
void TestInquiry::longMailAlsoOnClipboard()
{
    const QString limitBody(TXdgMailClient::SafeLength - QString("mailto:a@b.de?subject=&body=").size(), 'x');
    QVERIFY(!TXdgMailClient().MayCut("a@b.de", "", limitBody));
    QVERIFY(TXdgMailClient().MayCut("a@b.de", "", limitBody + "x"));

    auto w = FilledInquiry();
    QVERIFY(w);
    const TMailScope mail;
    QList<qsizetype> sentAtMessage;
    w->Messages.OnMessage = [&](const TMessageRecorder::TMessage&) { sentAtMessage << mail.Mail().Sent.size(); };
    QGuiApplication::clipboard()->setText("old");
    Press(*w, "BtAngebotMail");
    QCOMPARE(mail.Mail().Sent.size(), 1);
    QVERIFY(w->Messages.Messages.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("old"));

    Configure(w->Config());
    Fill(*w, {QString::fromUtf8("Müller & Söhne Laborbedarf GmbH ÄÖÜ"), QString::fromUtf8("Qualitätsprüfung ÄÖÜ"),
              QString::fromUtf8("Jürgen"), QString::fromUtf8("Größenwahn"), QString::fromUtf8("Fußweg 1"), "12345",
              QString::fromUtf8("Märchenstadt")});
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText(QString::fromUtf8("Überall Umlaute: äöü ").repeated(20));
    Press(*w, "BtAngebotMail");
    QCOMPARE(mail.Mail().Sent.size(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), mail.Mail().Sent.back().Body);
    QCOMPARE(w->Messages.Texts(), QStringList{QString::fromUtf8(
        "Die Anfrage ist so lang, dass manche Email-Programme sie gekürzt übernehmen. Der vollständige Text liegt "
        "deshalb auch in der Zwischenablage: Fehlt in der Email etwas, ersetzen Sie den Text dort durch den aus der "
        "Zwischenablage.")});
    QCOMPARE(sentAtMessage, QList<qsizetype>{1}); // told before the mail program opened
}

// The e-mail of a real configuration, line for line, to the sales address.
void TestInquiry::mailBody()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TMailScope mail;
    Configure(w->Config());
    Fill(*w, kOddContact);
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("Erste Zeile\n\n\n  Zweite\tZeile  ");
    Press(*w, "BtAngebotMail");
    QVERIFY(w->Messages.Texts().isEmpty());
    QCOMPARE(mail.Mail().Sent.size(), 1);
    const TFakeMail::TSent& sent = mail.Mail().Sent.front();
    QCOMPARE(sent.Recipient, QString("anfrage@varnholt.de"));
    QCOMPARE(sent.Subject, QString("Anfrage Rotationsverdampfer"));

    QStringList expected = {QString("Sehr geehrte Damen und Herren,"), QString(),
                            QString::fromUtf8("bitte senden Sie mir ein Angebot für die untenstehende Konfiguration."),
                            QString()};
    expected << kMailTable;
    expected << QString() << QString::fromUtf8("Varnholt & Söhne \"Labor\" GmbH") << QString::fromUtf8("R&D / Qualität")
             << QString::fromUtf8("O'Brien-Müller") << QString::fromUtf8("Weg 1\\2; $(rm -rf ~) `id`")
             << QString::fromUtf8("-D 70173 Köln?x=1&y=2+3%20") << kCountry << QString() << QString("Telefon: +49 (0)221  12")
             << QString("Email: --help") << QString() << QString("Anmerkungen:") << QString("Erste Zeile") << QString()
             << QString("Zweite Zeile") << QString() << QString() << QString::fromUtf8("Mit freundlichen Grüßen");
    QStringList lines = sent.Body.split("\r\n");
    QCOMPARE(lines.takeLast(), QString()); // every line, the last included, ends with CR LF
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(w->Config().Country, kCountry);
}

void TestInquiry::mailWithoutOptionalLines()
{
    auto w = StartAt(StepIds::Angebot, {.Language = "English"});
    QVERIFY(w);
    const TMailScope mail;
    Fill(*w, {"Co", "Dep", "", "Doe", "Street", "1", "Town", "Land", "5"});
    Press(*w, "BtAngebotMail");
    const QStringList lines = mail.Mail().Sent.front().Body.split("\r\n");
    const QStringList tail = lines.mid(lines.indexOf("Co"));
    QCOMPARE(tail, (QStringList{"Co", "Dep", "Doe", "Street", "1 Town", "Land", "", "Phone: 5", "", "", "", "Kind regards", ""}));
    QCOMPARE(lines.mid(0, 3), (QStringList{"Dear Sir or Madam,", "", "Please send me a quotation for the configuration below."}));
    QCOMPARE(mail.Mail().Sent.front().Subject, QString("Rotary evaporator inquiry"));
}

// A French inquiry: the contact block with its country line after the place, and French spacing
// before the colons.
void TestInquiry::mailInFrench()
{
    auto w = StartAt(StepIds::Angebot, {.Language = "Francais"});
    QVERIFY(w);
    const TMailScope mail;
    Fill(*w, {QString::fromUtf8("Laboratoires Dupré"), "Chimie analytique", "Claire", "Martin", "12 rue des Lilas",
              "69003", "Lyon", "France", "+33 4 78 00 00 00", "", "c.martin@example.fr"});
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText(QString::fromUtf8("Livraison avant juin."));
    Press(*w, "BtAngebotMail");
    QVERIFY(w->Messages.Texts().isEmpty());
    QCOMPARE(mail.Mail().Sent.size(), 1);
    const TFakeMail::TSent& sent = mail.Mail().Sent.front();
    QCOMPARE(sent.Subject, QString::fromUtf8("Demande de devis\u00a0: évaporateur rotatif"));
    const QStringList lines = sent.Body.split("\r\n");
    const QStringList expected = {QString::fromUtf8("Laboratoires Dupré"), "Chimie analytique", "Claire Martin",
                                  "12 rue des Lilas", "69003 Lyon", "France", "",
                                  QString::fromUtf8("Téléphone\u00a0: +33 4 78 00 00 00"),
                                  QString::fromUtf8("E-mail\u00a0: c.martin@example.fr"), "",
                                  QString::fromUtf8("Remarques\u00a0:"), QString::fromUtf8("Livraison avant juin."), "", "",
                                  "Cordialement", ""};
    QCOMPARE(lines.mid(lines.indexOf(expected.front())), expected);
}

void TestInquiry::mailFailures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    const QString base = QString::fromUtf8(
        "Die Anfrage kann nicht per Email gesendet werden: Es ist keine gültige Empfängeradresse eingerichtet.");
    QTest::newRow("German") << ""
                            << QStringList{"Die Email konnte nicht gesendet werden.",
                                           base + "\r\n\r\nIn der Einstellungsdatei \"settings.ini\" fehlt der Eintrag "
                                                  "\"[Inquiry] SalesAddress\".",
                                           base + QString::fromUtf8("\r\n\r\nDer Eintrag \"[Inquiry] SalesAddress\" in der "
                                                                    "Einstellungsdatei \"settings.ini\" ist keine gültige "
                                                                    "E-Mail-Adresse: \"vertrieb %1\"."),
                                           base};
    const QString english = "The inquiry cannot be sent by e-mail: no valid recipient address has been set up.";
    QTest::newRow("English") << "English"
                             << QStringList{"The e-mail could not be sent.",
                                            english + "\r\n\r\nThe settings file \"settings.ini\" lacks the entry "
                                                      "\"[Inquiry] SalesAddress\".",
                                            english + "\r\n\r\nThe entry \"[Inquiry] SalesAddress\" in the settings file "
                                                      "\"settings.ini\" is not a valid e-mail address: \"vertrieb %1\".",
                                            english};
}

// A failed hand-off and a missing sales address are told in the chosen language, the reason
// too; nothing is sent without an address.
void TestInquiry::mailFailures()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    auto w = FilledInquiry(language);
    QVERIFY(w);
    const TMailScope mail;
    mail.Mail().Result = 3;
    Press(*w, "BtAngebotMail");

    const TSettings* shipped = Settings;
    TSettings broken;
    broken.File = "settings.ini";
    Settings = &broken;
    broken.Issue = TSettings::TProblem::EntryMissing;
    Press(*w, "BtAngebotMail");
    broken.Issue = TSettings::TProblem::NotAnAddress;
    broken.Entry = "vertrieb %1";
    Press(*w, "BtAngebotMail");
    Settings = nullptr;
    Press(*w, "BtAngebotMail");
    Settings = shipped;
    QCOMPARE(mail.Mail().Sent.size(), 1);
    QCOMPARE(w->Messages.Texts(), texts);
}

// The order list on the clipboard, also with an empty contact form.
void TestInquiry::clipboard()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    Configure(w->Config());
    QGuiApplication::clipboard()->setText("old");
    Press(*w, "BtAngebotZwischenablage");
    QCOMPARE(QGuiApplication::clipboard()->text(), kClipboard);
    QCOMPARE(w->Messages.Texts(), QStringList{"Die Liste wurde in die Zwischenablage kopiert."});
    QVERIFY(!w->Config().ContactComplete);
}

// The printout read back: contact block with country, the phone, fax and e-mail lines even when
// empty, the remarks, and the order table in its three columns.
void TestInquiry::printout()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inquiry.pdf");
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TPrintScope print(pdf);
    Configure(w->Config());
    Fill(*w, kOddContact);
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("Bitte bis Freitag.");
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Messages.Texts().isEmpty());

    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QStringList lines = TextLines(pages.front());
    const QStringList expected = {
        QString::fromUtf8("Varnholt & Söhne \"Labor\" GmbH"),
        QString::fromUtf8("R&D / Qualität"),
        QString::fromUtf8("O'Brien-Müller"),
        QString::fromUtf8("Weg 1\\2; $(rm -rf ~) `id`"),
        QString::fromUtf8("-D 70173 Köln?x=1&y=2+3%20"),
        kCountry,
        "Telefon: +49 (0)221 12", // the control character prints as nothing
        "Fax:",
        "Email: --help",
        "Anmerkungen:",
        "Bitte bis Freitag.",
        "Anzahl Bezeichnung Artikelnummer",
        "1 Solvix Orvex mit Glassatz Q4B 481-31430-00",
        "Sonderschliff NS 24/29",
        QString::fromUtf8("1 SmartBoil-Fühler 482-10040-00"),
        "1 Vakuumpumpe Pumora valve control 483-11010-00",
        "1 Vakuumventil 483-20100-00",
        QString::fromUtf8("1 Kondensatkühler 483-30110-00"),
        QString::fromUtf8("1 Umlaufkühler Frigon mini 484-10200-00"),
        "2 Verdampfungskolben 1000ml 485-11005-24",
        "3 Auffangkolben 250ml kunststoffbeschichtet 485-15002-01",
        "1 Schutzschild 486-10100-00",
        "1 Schlauchset 486-20100-00",
        "1 Schaumbremse inkl. Kolbenklemme 486-20311-00",
    };
    QCOMPARE(lines, expected);

    // Columns and line step in the page geometry.
    const TColumns columns = PrintColumns();
    const QList<TWord> words = PdfWords(pdf);
    const auto find = [&](const QString& s) {
        for (const TWord& word : words)
            if (word.Text == s)
                return word;
        QTest::qFail(qPrintable("no word " + s), __FILE__, __LINE__);
        return TWord{};
    };
    QVERIFY(qAbs(find("Anzahl").X - columns.Left) < 1.0);
    QVERIFY(qAbs(find("Bezeichnung").X - columns.Description) < 1.0);
    QVERIFY(qAbs(find("Artikelnummer").X - columns.Article) < 1.0);
    QCOMPARE(find("Artikelnummer").Y, find("Anzahl").Y);
    // Twelve-point text, lines 13/10 of its height apart.
    const double step = find("Fax:").Y - find("Telefon:").Y;
    QVERIFY2(step > 15 && step < 21, qPrintable(QString::number(step)));
}

void TestInquiry::printoutInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("fileName");
    const struct {
        const char* Language;
        QString FileName;
    } languages[] = {{"Deutsch", "Anfrage Rotationsverdampfer"},
                     {"English", "Rotary evaporator inquiry"},
                     {"Francais", QString::fromUtf8("Demande de devis - évaporateur rotatif")},
                     {"Espanol", "Solicitud de presupuesto - evaporador rotativo"}};
    for (const auto& language : languages)
        for (const auto& [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}})
            QTest::addRow("%s %s", language.Language, name) << language.Language << int(paper) << language.FileName;
}

// The printout in each shipped language, on A4 and Letter: every word on the paper is a whole word
// of what was printed (no word split at a line end, no ligature in the text layer), each table
// header stays on one line and clear of the next column, and the suggested file name is one that
// every file system takes.
void TestInquiry::printoutInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, paper);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inquiry.pdf");
    auto w = StartAt(StepIds::Angebot, {.Language = language});
    QVERIFY(w);
    const TPrintScope print(pdf, QPageSize::PageSizeId(paper));
    Configure(w->Config());
    w->Config().Joint = 0; // "Standardschliff": ff, a ligature in most faces
    w->Config().WoulffBottle = true;
    const QStringList contact = {"Varnholt Labortechnik", "Qualitätssicherung Schwerpunkt Effizienz", "Ffion",
                                 "Offenbach-Schiffer", "Grafflinger Straße 5", "75031", "Eppingen",
                                 "Deutschland", "+49 7262 0000", "+49 7262 0001", "info@example.de"};
    Fill(*w, contact);
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("Lieferung bis Freitag, offizielle Auftragsbestätigung folgt.");
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Messages.Texts().isEmpty());
    QCOMPARE(print.DocName, fileName);

    const TOrderList list = w->Config().BuildOrderList();
    const QString header[3] = {TextOf("", "Anfrage.Anzahl"), TextOf("", "Anfrage.Bezeichnung"),
                               TextOf("", "Anfrage.Artikelnummer")};
    QStringList printed = contact + w->Config().Remarks + QStringList(std::begin(header), std::end(header));
    for (const char* key : {"Anfrage.Telefon", "Anfrage.Fax", "Anfrage.Email", "Anfrage.Anmerkungen"})
        printed << TextOf("", key) + LabelSeparator();
    for (const TOrderItem& item : list)
        printed << QString::number(item.Quantity) << item.Description << item.ArticleNumber;
    const auto wordsOf = [](const QString& text) {
        // pdftotext ends a word at any space, a non-breaking one too.
        return text.split(QRegularExpression("\\s+", QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
    };
    QSet<QString> known;
    for (const QString& text : printed)
        for (const QString& word : wordsOf(text))
            known.insert(word);

    const QList<TWord> words = PdfWords(pdf);
    QVERIFY(!words.isEmpty());
    QStringList unknown;
    for (const TWord& word : words)
        if (!known.contains(word.Text))
            unknown << word.Text;
    QVERIFY2(unknown.isEmpty(), qPrintable("not a whole word of the inquiry: " + unknown.join(" | ")));
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(TextOf("", "Zusammenfassung.Schliff1")));
    if (language == "Deutsch")
        QVERIFY(text.contains("Standardschliff"));

    // The header: one line, each text from its column's left, none into the next column.
    const TColumns columns = PrintColumns(QPageSize::PageSizeId(paper));
    const double edges[4] = {columns.Left, columns.Description, columns.Article, columns.Right};
    const QStringList first = wordsOf(header[0]);
    const auto start = std::find_if(words.begin(), words.end(), [&](const TWord& each) { return each.Text == first.front(); });
    QVERIFY(start != words.end());
    auto word = start;
    for (int column = 0; column < 3; ++column) {
        const QStringList parts = wordsOf(header[column]);
        QVERIFY2(qAbs(word->X - edges[column]) < 1.0, qPrintable(word->Text));
        for (const QString& part : parts) {
            QVERIFY(word != words.end());
            QCOMPARE(word->Text, part);
            QCOMPARE(word->Y, start->Y);
            QVERIFY2(word->Right <= edges[column + 1] - 1.0,
                     qPrintable(QStringLiteral("%1 ends at %2, the next column starts at %3").arg(part).arg(word->Right).arg(edges[column + 1])));
            ++word;
        }
    }
}

void TestInquiry::safeFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << "Anfrage Rotationsverdampfer" << "Anfrage Rotationsverdampfer";
    QTest::newRow("French colon") << QString::fromUtf8("Demande de devis\u00a0: évaporateur rotatif")
                                  << QString::fromUtf8("Demande de devis - évaporateur rotatif");
    QTest::newRow("refused characters") << "a<b>c\"d/e\\f|g?h*i" << "a b c d e f g h i";
    QTest::newRow("controls and tabs") << QString("a\tb\x01" "c\x7F\r\nd") << "a bc d";
    QTest::newRow("trailing dots, blanks, colon") << "Anfrage. . :" << "Anfrage";
    QTest::newRow("device name") << "con" << "_con";
    QTest::newRow("device name with extension") << "LPT1.txt" << "_LPT1.txt";
    QTest::newRow("only refused") << "::" << "";
    QTest::newRow("long, outside the basic plane")
        << QString::fromUtf8("\U0001F9EA").repeated(60) << QString::fromUtf8("\U0001F9EA").repeated(50);
}

// A suggested file name holds no character a file system or Windows refuses.
void TestInquiry::safeFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(SafeFileName(text), name);
}

void TestInquiry::remarksCounterInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // 500, 2, 1 and 0 characters left
    QTest::newRow("built-in") << "" << QStringList{"Anmerkungen (noch 500 Zeichen):", "Anmerkungen (noch 2 Zeichen):",
                                                   "Anmerkungen (noch 1 Zeichen):", "Anmerkungen (noch 0 Zeichen):"};
    QTest::newRow("Deutsch") << "Deutsch" << QStringList{"Anmerkungen (noch 500 Zeichen):", "Anmerkungen (noch 2 Zeichen):",
                                                         "Anmerkungen (noch 1 Zeichen):", "Anmerkungen (noch 0 Zeichen):"};
    QTest::newRow("English") << "English" << QStringList{"Remarks (up to 500 more characters):",
                                                         "Remarks (up to 2 more characters):",
                                                         "Remarks (up to 1 more character):",
                                                         "Remarks (up to 0 more characters):"};
    QTest::newRow("Francais") << "Francais" << QStringList{QString::fromUtf8("Remarques (encore 500 caractères)\u00a0:"),
                                                           QString::fromUtf8("Remarques (encore 2 caractères)\u00a0:"),
                                                           QString::fromUtf8("Remarques (encore 1 caractère)\u00a0:"),
                                                           QString::fromUtf8("Remarques (encore 0 caractères)\u00a0:")};
    QTest::newRow("Espanol") << "Espanol" << QStringList{"Observaciones (quedan 500 caracteres):",
                                                         "Observaciones (quedan 2 caracteres):",
                                                         QString::fromUtf8("Observaciones (queda 1 carácter):"),
                                                         "Observaciones (quedan 0 caracteres):"};
}

// The count of characters left reads right for one left too, with each language's spacing.
void TestInquiry::remarksCounterInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    auto w = StartAt(StepIds::Angebot, {.Language = language});
    QVERIFY(w);
    auto* memo = w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    auto* label = w->Find<QLabel>("LblAngebotAnmerkungen");
    QStringList shown = {label->text()};
    memo->setFocus();
    for (int length : {498, 499, 500}) {
        memo->setPlainText(QString(length - 1, 'x'));
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "y");
        shown << label->text();
    }
    QCOMPARE(shown, captions);
}

void TestInquiry::printoutWrapsLongTexts_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::newRow("long names") << Words("Vorname", 50);
    QTest::newRow("no first name") << QString();
}

// A one-line remark of 500 characters and a name line of 100 wrap at the text width: every word
// is on the paper, in order, none beyond the right edge, and the blocks below move down by the
// lines the wrapping added. A name without a first name starts at the margin.
void TestInquiry::printoutWrapsLongTexts()
{
    QFETCH(QString, firstName);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wrapped.pdf");
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TPrintScope print(pdf);
    const QString lastName = Words("Nachname", 50);
    const QString remark = Words("Bemerkung", 500);
    QVERIFY(remark.size() > 490 && remark.size() <= 500 && !remark.contains('\n'));
    Fill(*w, {"Firma", "Abteilung", firstName, lastName, "Strasse", "12345", "Ort", "Land", "0731"});
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText(remark);
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Messages.Texts().isEmpty());

    const TColumns columns = PrintColumns();
    const QList<TWord> words = PdfWords(pdf);
    QStringList printed;
    for (const TWord& word : words) {
        printed << word.Text;
        QVERIFY2(word.Right <= columns.Right + 0.5, qPrintable(word.Text));
    }
    const auto at = [&](const QString& text) {
        for (const TWord& word : words)
            if (word.Text == text)
                return word;
        QTest::qFail(qPrintable(text + " is not on the paper"), __FILE__, __LINE__);
        return TWord{};
    };
    // Every word, in order, on as many lines as it takes.
    const QStringList name = (firstName.isEmpty() ? lastName : firstName + " " + lastName).split(' ');
    const QStringList remarkWords = remark.split(' ');
    for (const QStringList& block : {name, remarkWords}) {
        const qsizetype from = printed.indexOf(block.front());
        QVERIFY(from >= 0);
        QCOMPARE(printed.mid(from, block.size()), block);
    }

    // Lines stand one step apart; each block starts on the line after the one before it ends.
    const double step = at("Abteilung").Y - at("Firma").Y;
    QVERIFY2(step > 15 && step < 21, qPrintable(QString::number(step)));
    const auto lines = [&](const QStringList& block) { return qRound((at(block.back()).Y - at(block.front()).Y) / step) + 1; };
    const int nameLines = lines(name), remarkLines = lines(remarkWords);
    QCOMPARE(nameLines, firstName.isEmpty() ? 1 : 2);
    QVERIFY2(remarkLines >= 5, qPrintable(QString::number(remarkLines)));
    const auto below = [&](const QString& word, const QString& above, int count) {
        return qAbs(at(word).Y - at(above).Y - count * step) < 0.05;
    };
    QVERIFY(below(name.front(), "Abteilung", 1));
    QVERIFY(below("Strasse", name.back(), 1));
    QVERIFY(below(remarkWords.front(), "Anmerkungen:", 1));
    QVERIFY(below("Anzahl", remarkWords.back(), 3));
    for (const QString& word : name + remarkWords)
        QVERIFY(qAbs(std::fmod(at(word).Y - at("Firma").Y + step / 2, step) - step / 2) < 0.05);
    QVERIFY(qAbs(at(name.front()).X - at("Firma").X) < 0.5);
}

// An order line too wide for its columns wraps inside them, and the next line starts below it.
void TestInquiry::printoutWrapsTableCells()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("table.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString description = Words("Teil", 150), article = Words("Nr", 40);
    QVERIFY(PrintInquiryPages(printer, TKolmaris(), {{12, description, article}, {3, "Kolben", "485-11005-24"}}));

    const TColumns columns = PrintColumns();
    const QList<TWord> words = PdfWords(pdf);
    double lastY = 0;
    QStringList printed;
    for (const TWord& word : words) {
        printed << word.Text;
        if (word.Text.startsWith("Teil")) {
            QVERIFY(word.X >= columns.Description - 0.5 && word.Right < columns.Article);
            lastY = std::max(lastY, word.Y);
        } else if (word.Text.startsWith("Nr")) {
            QVERIFY(word.X >= columns.Article - 0.5 && word.Right <= columns.Right + 0.5);
            lastY = std::max(lastY, word.Y);
        }
    }
    for (const QString& word : description.split(' ') + article.split(' '))
        QVERIFY2(printed.contains(word), qPrintable(word));
    const auto kolben = std::find_if(words.begin(), words.end(), [](const TWord& w) { return w.Text == "Kolben"; });
    QVERIFY(kolben != words.end());
    QVERIFY(kolben->Y > lastY);
}

// Remarks at the limit with many line breaks: the printout runs over several pages, each
// starting at the same top position, and ends without an empty page.
void TestInquiry::printoutOfManyPages()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TPrintScope print(pdf);
    Configure(w->Config());
    Fill(*w, {"Company", "Dept", "", "Name", "Street", "1", "City", "Country", "2"});
    QStringList remarks; // 100 lines of 3 characters: 498 of the 500
    for (int i = 0; i < 100; ++i)
        remarks << QString("L%1").arg(i, 2, 10, QChar('0'));
    auto* memo = w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    memo->setPlainText(remarks.join('\n'));
    QCOMPARE(RemarksLength(memo->toPlainText()), 498);
    Press(*w, "BtAngebotDruck");
    QVERIFY(w->Messages.Texts().isEmpty());

    const QStringList pages = PdfPages(pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QStringList all;
    for (const QString& page : pages) {
        QVERIFY(!TextLines(page).isEmpty());
        all << TextLines(page);
    }
    const qsizetype first = all.indexOf("L00");
    QVERIFY(first > 0);
    QCOMPARE(all.mid(first, 100), remarks);
    QCOMPARE(all.back(), "1 Schaumbremse inkl. Kolbenklemme 486-20311-00");

    // The first line of every page stands where the company stands on the first.
    const QList<TWord> words = PdfWords(pdf);
    double top[8] = {};
    for (const TWord& word : words)
        if (word.Page < 8 && top[word.Page] == 0)
            top[word.Page] = word.Y;
    for (int page = 2; page <= int(pages.size()); ++page)
        QCOMPARE(top[page], top[1]);
}

// A table that runs onto another page starts it with its header, and the header never stands
// alone at the foot of a page. Remarks move the table down a line at a time over a whole page, so
// that the break comes at every row, inside a row of two lines too, and right after the header.
void TestInquiry::printoutRepeatsTheTableHeader()
{
    const QString twoLines = " mit einer langen Bezeichnung, die in ihrer Spalte auf eine zweite Zeile umbricht";
    TOrderList list;
    for (int i = 1; i <= 60; ++i)
        list.push_back({i, QString("Teil %1").arg(i) + (i % 5 == 0 ? twoLines : QString()), QString("A-%1").arg(i)});
    const QString header = "Anzahl Bezeichnung Artikelnummer";
    QTemporaryDir dir;
    QStringList firstRows;
    bool headerMoved = false; // the header came on a page's last line, so it started the next
    for (int remarks = 0; remarks < 48; ++remarks) {
        const QString pdf = dir.filePath(QString("table%1.pdf").arg(remarks));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        TKolmaris config;
        config.Company = "Firma";
        config.Remarks = QStringList(remarks, QString("Bemerkung"));
        QVERIFY(PrintInquiryPages(printer, config, list));

        const QStringList pages = PdfPages(pdf);
        QVERIFY(pages.size() >= 2);
        QStringList rows;
        bool inTable = false;
        for (int page = 0; page < pages.size(); ++page) {
            const QStringList lines = TextLines(pages[page]);
            const auto where = QString("%1 remarks, page %2").arg(remarks).arg(page + 1);
            QVERIFY2(lines.count(header) <= 1, qPrintable(where));
            QVERIFY2(lines.back() != header, qPrintable(where));
            const qsizetype at = lines.indexOf(header);
            if (inTable)
                QVERIFY2(at == 0, qPrintable(where + ": " + lines.front()));
            else if (at == 0)
                headerMoved = true;
            if (at >= 0) {
                inTable = true;
                rows << lines.mid(at + 1);
            }
        }
        if (remarks == 0) {
            firstRows = rows;
            QCOMPARE(rows.front(), "1 Teil 1 A-1");
            QCOMPARE(rows.size(), 60 + 12); // the long ones take two lines
            QVERIFY(rows.back().endsWith("umbricht"));
        }
        QCOMPARE(rows, firstRows);
    }
    QVERIFY(headerMoved);
}

void TestInquiry::printCancelled()
{
    QTemporaryDir dir;
    auto w = FilledInquiry();
    QVERIFY(w);
    const TPrintScope cancelled({});
    Press(*w, "BtAngebotDruck");
    QCOMPARE(cancelled.Shown, 1);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(w->Messages.Texts().isEmpty());
}

void TestInquiry::noPrinter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("German") << "Deutsch"
                            << "Die Anfrage kann nicht gedruckt werden: Es ist kein Drucker eingerichtet. Richten Sie "
                               "einen Drucker ein, oder senden Sie die Anfrage per E-Mail.";
    QTest::newRow("French") << "Francais"
                            << QString::fromUtf8("La demande ne peut pas être imprimée\u00a0: aucune imprimante n\u2019est "
                                                 "configurée. Configurez une imprimante ou envoyez la demande par e-mail.");
}

// Where the print dialog cannot open for want of a printer, the user is told so in their language,
// and nothing is printed.
void TestInquiry::noPrinter()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    auto w = FilledInquiry(language);
    QVERIFY(w);
    const TPrintScope none({}, QPageSize::A4, TPrintChoice::NoPrinter);
    Press(*w, "BtAngebotDruck");
    QCOMPARE(none.Shown, 1);
    QCOMPARE(w->Messages.Texts(), QStringList{message});
}

void TestInquiry::printFailing_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a folder that is not there") << "missing";
    QTest::newRow("a folder") << "folder";
#if defined(Q_OS_UNIX)
    QTest::newRow("a full device") << "/dev/full";
    QTest::newRow("a full disk, over an older printout") << "full disk";
#endif
}

// A print to a file that cannot be written whole says so; an older file of that name stays as it
// was, and nothing half written is left beside it.
void TestInquiry::printFailing()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    auto w = FilledInquiry();
    QVERIFY(w);
    const QString older = dir.filePath("older.pdf");
    {
        // The same printout to a file first: complete, and larger than the disk allows below.
        const TPrintScope print(older);
        Press(*w, "BtAngebotDruck");
        QVERIFY(w->Messages.Texts().isEmpty());
    }
    QFile file(older);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray printed = file.readAll();
    file.close();
    QVERIFY(printed.startsWith("%PDF-") && printed.trimmed().endsWith("%%EOF"));

    QString path = target;
    if (target == "missing")
        path = dir.filePath("missing/folder/x.pdf");
    else if (target == "full disk")
        path = older;
    else if (target == "folder")
        path = dir.path();
    const TPrintScope print(path);
    if (target == "full disk") {
#if defined(Q_OS_UNIX)
        // No file may grow past diskRoom bytes, as on a disk that is full.
        constexpr rlim_t diskRoom = 4096;
        QVERIFY(printed.size() > qsizetype(diskRoom));
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
        const rlimit full = {diskRoom, limit.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &full) == 0);
        Press(*w, "BtAngebotDruck");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
#endif
    } else {
        Press(*w, "BtAngebotDruck");
    }
    QCOMPARE(w->Messages.Texts(), QStringList{"Die Anfrage konnte nicht gedruckt werden."});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), printed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"older.pdf"});
}

// Back to an earlier step and on again: the form and the remarks are as the user left them, the
// counter counts what is there, and mailing still sends it.
void TestInquiry::enteringAgainKeepsTheForm()
{
    auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const TMailScope mail;
    const QStringList texts = {"F", "A", "V", "N", "S", "P", "O", "L", "T", "X", "E"};
    Fill(*w, texts);
    w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText("note\nzwei");
    w->Back();
    w->Back();
    w->Next();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(33));
    QStringList shown;
    for (const char* box : kBoxes)
        shown << w->Find<QLineEdit>(box)->text();
    QCOMPARE(shown, texts);
    QCOMPARE(w->Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->toPlainText(), QString("note\nzwei"));
    QCOMPARE(w->Find<QLabel>("LblAngebotAnmerkungen")->text(), QString("Anmerkungen (noch 490 Zeichen):"));
    Press(*w, "BtAngebotMail");
    QCOMPARE(w->Config().Remarks, QStringList({"note", "zwei"}));
    QCOMPARE(w->Config().Email, QString("E"));
    QVERIFY(!w->Find<QPushButton>("BtNext")->isEnabled());
    QVERIFY(w->Find<QPushButton>("BtCart")->isVisibleTo(&w->Rota()));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString("Kontaktformular"));
}

ROTA_TEST_MAIN(TestInquiry)
#include "tst_inquiry.moc"
