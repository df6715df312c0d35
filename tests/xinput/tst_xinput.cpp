// The program on a real X display (run by xinput/run.sh under Xvfb): input comes from xdotool
// through the X server, as a keyboard and mouse deliver it, and windows are read back as the
// window manager reads them. What QTest events sent to a widget cannot show: where focus goes when
// the focused control goes away, a double click's event order, the text X gives editing keys,
// the titles on the desktop and where windows open.
#include "UFormDetails.h"
#include "UFormLanguage.h"
#include "UFormWarenkorb.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "Wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// How long an X round trip may take on a loaded machine before it counts as dropped.
constexpr int kRoundTripMs = 20000;

// Runs an X tool. A round trip the busy machine dropped (the tool could not reach the display, or
// did not come back) is tried again, up to three times; repeatable says whether the whole command
// may run twice (a query, a pointer move), else only one that never reached the display is.
// Fails the calling test when no try succeeds.
QString Run(const QString& program, const QStringList& arguments, bool repeatable = true)
{
    QString error;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QProcess p;
        p.start(program, arguments);
        const bool ended = p.waitForFinished(kRoundTripMs);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        error = QString::fromLocal8Bit(p.readAllStandardError());
        if (ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return QString::fromUtf8(p.readAllStandardOutput());
        const bool unreached = error.contains("Can't open display", Qt::CaseInsensitive)
                               || error.contains("unable to open display", Qt::CaseInsensitive);
        if (!repeatable && !unreached)
            break;
        qWarning("%s %s, try %d: %s", qPrintable(program), qPrintable(arguments.join(' ')), attempt,
                 ended ? qPrintable(error) : "no answer");
    }
    QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(' '), error)), __FILE__,
                 __LINE__);
    return {};
}

// Keys by their X names ("space", "KP_Enter"), typed into whatever has the X input focus.
void Keys(const QString& keys)
{
    Run("xdotool", QStringList{"key", "--delay", "40"} + keys.split(' '), false);
}

// Where the X server has the window, in root coordinates.
QRect XGeometry(const QWidget* window)
{
    const QString out = Run("xdotool", {"getwindowgeometry", "--shell", QString::number(window->winId())});
    QMap<QString, int> v;
    for (const QString& line : out.split('\n'))
        if (line.contains('='))
            v.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
}

// Where the X server has the pointer, in root coordinates.
QPoint PointerAt()
{
    QMap<QString, int> v;
    for (const QString& line : Run("xdotool", {"getmouselocation", "--shell"}).split('\n'))
        if (line.contains('='))
            v.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return QPoint(v.value("X", -1), v.value("Y", -1));
}

// Puts the pointer on a control's middle and waits until the X server has it there. Not
// "mousemove --sync": that waits for the pointer to leave where it was, so a pointer already on
// the spot waits out xdotool's own time-out, which a loaded machine stretches past any limit.
bool PointAt(const QWidget* control)
{
    const QWidget* window = control->window();
    const QPoint target = XGeometry(window).topLeft() + control->mapTo(window, control->rect().center());
    const QStringList move = {"mousemove", QString::number(target.x()), QString::number(target.y())};
    if (PointerAt() == target)
        return true;
    Run("xdotool", move);
    // Moved again now and then, should the machine have dropped the move.
    for (int tries = 0; tries < 4; ++tries) {
        if (QTest::qWaitFor([&] { return PointerAt() == target; }, 5000))
            return true;
        Run("xdotool", move);
    }
    QTest::qFail(qPrintable(QStringLiteral("the pointer did not reach %1, %2").arg(target.x()).arg(target.y())), __FILE__,
                 __LINE__);
    return false;
}

// Real pointer clicks on the middle of a control.
void Click(const QWidget* control, int repeat = 1, const QString& button = "1")
{
    if (PointAt(control))
        Run("xdotool", {"click", "--repeat", QString::number(repeat), "--delay", "60", button}, false);
}

// The title the window manager shows: the window's _NET_WM_NAME.
QString WmName(const QWidget* window)
{
    const QString out = Run("xprop", {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
    const auto m = QRegularExpression(R"re(= "(.*)"\s*$)re").match(out);
    if (!m.hasMatch()) {
        QTest::qFail(qPrintable("no _NET_WM_NAME: " + out), __FILE__, __LINE__);
        return {};
    }
    QString name = m.captured(1);
    name.replace("\\\"", "\"").replace("\\\\", "\\");
    return name;
}

QRect ScreenArea()
{
    const QStringList size = Run("xdotool", {"getdisplaygeometry"}).split(' ');
    return QRect(0, 0, size.value(0).toInt(), size.value(1).toInt());
}

// Two rectangles share their centre, give or take the rounding of a half pixel.
bool Centred(const QRect& inner, const QRect& outer)
{
    return (inner.center() - outer.center()).manhattanLength() <= 2;
}

void Activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, kRoundTripMs))
        QTest::qFail(qPrintable("window " + window->objectName() + " not active"), __FILE__, __LINE__);
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(none)");
}

// Runs open, which shows a modal window; meanwhile reads that window's title and place from X
// and closes it.
struct TShown {
    QString Title;
    QRect Geometry;
};
TShown WhileShown(const std::function<void()>& open)
{
    TShown shown;
    AnswerModal(open, [&](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowExposed(modal, kRoundTripMs));
        shown = {WmName(modal), XGeometry(modal)};
        modal->close();
    });
    return shown;
}

} // namespace

class TestXInput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void focusNeverFallsOnCancel();
    void onlyTheLeftButtonFocusesAButton();
    void doubleClickCountsTwoPresses();
    void deleteInAQuantityField();
    void pasteWithoutAnOwner();
    void enterKeys();
    void windowTitles_data();
    void windowTitles();
    void windowPlaces_data();
    void windowPlaces();
    void languageWindowKeys_data();
    void languageWindowKeys();
};

void TestXInput::cleanup()
{
    VerifyNoWindowsLeft();
}

// Wherever the focused control goes (Next disabled under it, its panel hidden by an answer that
// moves on), the focus lands on the step's first open question or on Next, and a Space there
// answers or moves on; it never ends the program from "Abbrechen".
void TestXInput::focusNeverFallsOnCancel()
{
    TWizard w;
    QVERIFY(w.Started());
    Activate(&w.Rota());
    QCOMPARE(FocusName(), QString("BtNext"));

    Click(w.Find<QPushButton>("BtNext"));
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 3, kRoundTripMs);
    Click(w.Find<QPushButton>("BtNext"));                       // Next is disabled under the pointer and the focus
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 4, kRoundTripMs);
    QCOMPARE(FocusName(), QString("RadioBasisFragen1Ja"));
    Keys("space");
    QTRY_VERIFY_WITH_TIMEOUT(w.Find<QAbstractButton>("RadioBasisFragen1Ja")->isChecked(), kRoundTripMs);
    QVERIFY(!w.Find("GbBasisFragen2")->isHidden());

    Click(w.Find("RadioBasisFragen2Nein"));       // decides Lumbra and moves on, hiding the box
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 5, kRoundTripMs);
    QCOMPARE(FocusName(), QString("BtNext"));     // the model is preselected
    Keys("space");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 6, kRoundTripMs);
    Keys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 7, kRoundTripMs);
    QCOMPARE(FocusName(), QString("RadioGlasFragen1Ja"));

    // The glass questions by mouse, each answer on the focused box, until one moves on.
    for (const char* answer : {"RadioGlasFragen1Nein", "RadioGlasFragen2Nein", "RadioGlasFragen3Nein"}) {
        if (w.CurrentId() != 7)
            break;
        auto* box = w.Find<QAbstractButton>(answer);
        Click(box);
        QTRY_VERIFY_WITH_TIMEOUT(w.CurrentId() != 7 || box->isChecked(), kRoundTripMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 8, kRoundTripMs);
    QVERIFY(FocusName() != "BtCancel");
    Keys("space");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 9, kRoundTripMs);
    QVERIFY(w.Rota().isVisible());
    QVERIFY(w.Messages.Texts().isEmpty());

    // Back to the base questions: answered, so Next has the focus.
    while (w.CurrentId() != 4)
        w.Back();
    QTRY_COMPARE_WITH_TIMEOUT(FocusName(), QString("BtNext"), kRoundTripMs);
}

// X delivers a double click as press, release, double click, release: two presses, two pieces.
// A right or middle click on "Abbrechen" leaves the focus where it was, as on Windows: the next
// Return still means "Weiter >>" and does not end the program.
void TestXInput::onlyTheLeftButtonFocusesAButton()
{
    TWizard w;
    QVERIFY(w.Started());
    Activate(&w.Rota());
    QCOMPARE(FocusName(), QString("BtNext"));
    for (const char* button : {"2", "3"}) {
        const int step = w.CurrentId();
        Click(w.Find<QPushButton>("BtCancel"), 1, button);
        Keys("Return");
        QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), step + 1, kRoundTripMs);
        QVERIFY(w.Rota().isVisible());
        QVERIFY(FocusName() != "BtCancel");
    }
}

void TestXInput::doubleClickCountsTwoPresses()
{
    TWizard w;
    QVERIFY(w.Started());
    QVERIFY(w.NextUntil(24));
    w.Click("CheckGlasAuswahlVK");
    w.Next();
    QCOMPARE(w.CurrentId(), 25);
    Activate(&w.Rota());
    auto* field = w.Find<QLineEdit>("EditNumVKNum50");
    QWidget* label = w.Find("LblNumVKNum50");
    Click(label, 2);
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString("2"), kRoundTripMs);
    Click(label, 2);
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString("4"), kRoundTripMs);
    Click(label, 2, "3");                         // the right button removes as many
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString("2"), kRoundTripMs);
}

// Delete removes the digit after the cursor; X gives it the text U+007F.
void TestXInput::deleteInAQuantityField()
{
    TWizard w;
    QVERIFY(w.Started());
    QVERIFY(w.NextUntil(24));
    w.Click("CheckGlasAuswahlVK");
    w.Next();
    Activate(&w.Rota());
    auto* field = w.Find<QLineEdit>("EditNumVKNum100");
    Click(field);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), field, kRoundTripMs);
    Keys("End BackSpace 4 2 a Home Delete");
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString("2"), kRoundTripMs);
}

// Ctrl+V, Shift+Insert and a middle click in the remarks box while neither the clipboard nor the
// selection has an owner (the program that copied has ended): nothing is pasted, and typing goes on.
void TestXInput::pasteWithoutAnOwner()
{
    TWizard w;
    QVERIFY(w.Started());
    QVERIFY(w.NextUntil(33));
    Activate(&w.Rota());
    auto* remarks = w.Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    Click(remarks);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), remarks, kRoundTripMs);
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
        QGuiApplication::clipboard()->clear(mode);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->mimeData()->formats().isEmpty(), kRoundTripMs);
    Keys("ctrl+v shift+Insert");
    Click(remarks, 1, "2");
    Keys("o k");
    QTRY_COMPARE_WITH_TIMEOUT(remarks->toPlainText(), QString("ok"), kRoundTripMs);
}

// The keypad's Enter presses Next as Return does, also while a radio box has the focus; a
// focused button takes Enter itself.
void TestXInput::enterKeys()
{
    TWizard w;
    QVERIFY(w.Started());
    QVERIFY(w.NextUntil(5));
    Activate(&w.Rota());
    Click(w.Find("RadioBasisKasto"));
    QTRY_COMPARE_WITH_TIMEOUT(FocusName(), QString("RadioBasisKasto"), kRoundTripMs);
    Keys("KP_Enter");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 7, kRoundTripMs);               // Kasto has no lift step
    w.Find<QPushButton>("BtBack")->setFocus();
    Keys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 5, kRoundTripMs);
    QCOMPARE(FocusName(), QString("BtNext"));
    Keys("KP_Enter");
    QTRY_COMPARE_WITH_TIMEOUT(w.CurrentId(), 7, kRoundTripMs);
}

// Opens one of the program's windows and reads its title and place from X; "main" is the main
// window itself, the others are modal and closed again.
TShown Open(TWizard& w, const QString& window, const QString& title)
{
    if (window == "main")
        return {WmName(&w.Rota()), XGeometry(&w.Rota())};
    const TMessageHandler recorder = SetMessageHandler({}); // the real message box
    TShown shown;
    if (window == "message") {
        shown = WhileShown([] { ShowMessage("Text"); });
    } else if (window == "long message") {
        shown = WhileShown([] { ShowMessage(QString("Wort ").repeated(40000)); });
    } else if (window == "framework message") {
        shown = WhileShown([] { ShowMessage("Nachfolger nicht gefunden!", "Um Gottes Willen:"); });
    } else if (window == "list") {
        shown = WhileShown([&] { w.Program->Warenkorb->exec(); });
    } else if (window == "details") {
        shown = WhileShown([&] { w.Rota().ShowDetailsWindow(nullptr, title, "- eins"); });
    } else {
        TFormLanguage language(&w.Rota());
        const QList<TKolmarisLanguage> languages = {{"Deutsch", "Deutsch.lng"}, {"English", "English.lng"}};
        language.FillLanguages(languages);
        shown = WhileShown([&] { language.exec(); });
    }
    SetMessageHandler(recorder);
    return shown;
}

void TestXInput::windowTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main") << "" << "main" << "Zuduzivozozevidadu Rotationsverdampfer";
    QTest::newRow("main, English") << "English" << "main" << "Zuduzivozozevidadu Rotary Evaporator";
    QTest::newRow("message") << "" << "message" << "Zuduzivozozevidadu Rotationsverdampfer";
    QTest::newRow("message, English") << "English" << "message" << "Zuduzivozozevidadu Rotary Evaporator";
    QTest::newRow("framework message") << "" << "framework message" << "Um Gottes Willen:";
    QTest::newRow("list") << "" << "list" << "Ihre Auswahl";
    QTest::newRow("list, English") << "English" << "list" << "Your selection";
    QTest::newRow("details") << "" << "details" << "Beschreibung zu Solvix Orvex";
    QTest::newRow("language window") << "English" << "language window" << "Configuration Tool";
}

// Every window shows exactly its own title, without the program's name added.
void TestXInput::windowTitles()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, title);
    TWizard w(language);
    QVERIFY(w.Started());
    Activate(&w.Rota());
    QCOMPARE(Open(w, window, title).Title, title);
}

void TestXInput::windowPlaces_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "message", "long message", "framework message", "list", "details", "language window"})
        QTest::newRow(window) << window;
}

// The main window opens centred on the screen, every other window centred over it, and all of
// each on the screen, a message of 200 KB too.
void TestXInput::windowPlaces()
{
    QFETCH(QString, window);
    TWizard w;
    QVERIFY(w.Started());
    Activate(&w.Rota());
    const QRect main = XGeometry(&w.Rota());
    QCOMPARE(main.size(), QSize(775, 540));
    const QRect shown = Open(w, window, "Titel").Geometry;
    const QRect over = window == "main" ? ScreenArea() : main;
    const QString where = QString("%1 x %2 at %3, %4").arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y());
    QVERIFY2(Centred(shown, over), qPrintable(where));
    QVERIFY2(ScreenArea().contains(shown), qPrintable(where));
}

void TestXInput::languageWindowKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("chosen"); // of the languages offered
    QTest::newRow("Return on the list takes the choice") << "Down Return" << 1;
    QTest::newRow("Return on a focused Cancel cancels") << "Down Tab Tab Return" << 0;
    QTest::newRow("Return on a focused OK") << "Down Tab Return" << 1;
}

// The language window at start-up: Return presses the focused button, else OK.
void TestXInput::languageWindowKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, chosen);
    TMessageRecorder messages;
    TAppFolder folder({"English", "Deutsch"});
    QStringList offered;
    std::unique_ptr<TProgram> program;
    AnswerModal([&] { program = StartProgram(folder.Path()); }, [&](QWidget* window) {
        auto* list = window->findChild<QComboBox*>("ComboBoxLanguage");
        QVERIFY(qobject_cast<TFormLanguage*>(window) && list);
        Activate(window);
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        Keys(keys);
        if (!QTest::qWaitFor([&] { return !window->isVisible(); }))
            window->close();
    });
    QVERIFY(program);
    QVERIFY(LanguageFile);
    QCOMPARE(offered.size(), 2);
    QCOMPARE(LanguageFile->ReadString("Language", "Name", ""), offered[chosen]);
}

QTEST_MAIN(TestXInput)
#include "tst_xinput.moc"
