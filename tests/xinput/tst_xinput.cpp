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
#include "UMailClient.h"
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
#include <QTimer>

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

// Where the X server has the window's client area, in root coordinates. Not xdotool's
// getwindowgeometry, which adds a window manager's frame offset a second time.
QRect XGeometry(const QWidget* window)
{
    const QString out = Run("xwininfo", {"-id", QString::number(window->winId())});
    QMap<QString, int> v;
    for (const QString& line : out.split('\n'))
        if (line.contains(':'))
            v.insert(line.section(':', 0, 0).trimmed(), line.section(':', 1).trimmed().toInt());
    return QRect(v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]);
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

// A left press on a control, the pointer slid off it onto the window's empty top left, and released
// there: a press taken back, no click.
void PressAndSlideOff(const QAbstractButton* button)
{
    if (!PointAt(button))
        return;
    Run("xdotool", {"mousedown", "1"}, false);
    if (!QTest::qWaitFor([&] { return button->isDown(); }, kRoundTripMs))
        QTest::qFail("the press did not reach the button", __FILE__, __LINE__);
    const QPoint off = XGeometry(button->window()).topLeft() + QPoint(40, 20);
    Run("xdotool", {"mousemove", QString::number(off.x()), QString::number(off.y())});
    if (!QTest::qWaitFor([&] { return PointerAt() == off && !button->isDown(); }, kRoundTripMs))
        QTest::qFail("the pointer did not slide off the button", __FILE__, __LINE__);
    Run("xdotool", {"mouseup", "1"}, false);
}

// Counts the releases of a key the program receives, auto-repeated ones aside: once the release of a
// key typed after an action has arrived, the program has handled the action (X keeps the order).
class TKeyReleases : public QObject
{
public:
    explicit TKeyReleases(int key) : Key(key) { qApp->installEventFilter(this); }
    int Count = 0;
    int Presses = 0;
    QStringList Trail; // the focused control at each press (* a press Qt marks repeated), runs once

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Delivered to the focus widget first, then maybe to its parents: counted once, at the window.
        if ((event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Key && event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
                ++Count;
            if (key->key() == Key && event->type() == QEvent::KeyPress) {
                ++Presses;
                // Where the presses went, for a failure's message.
                const QWidget* focus = QApplication::focusWidget();
                const QString at = (focus ? focus->objectName() : QString("(none)")) + (key->isAutoRepeat() ? "*" : "");
                if (Trail.isEmpty() || Trail.back() != at)
                    Trail << at;
            }
        }
        return false;
    }

private:
    int Key;
};

// Types a key and waits until the program has received its release.
void KeyAndWait(TKeyReleases& releases, const QString& key)
{
    const int before = releases.Count;
    Keys(key);
    if (!QTest::qWaitFor([&] { return releases.Count > before; }, kRoundTripMs))
        QTest::qFail(qPrintable(key + " did not arrive"), __FILE__, __LINE__);
}

// Holds a key down for a second, as a user leaning on it does, then lets go of it; returns once the
// program has received the release. Fails the test when the keyboard did not repeat the key.
void HoldKey(TKeyReleases& releases, const QString& key)
{
    const int before = releases.Count, pressed = releases.Presses;
    Run("xdotool", {"keydown", key}, false);
    QTest::qWait(1000);
    Run("xdotool", {"keyup", key}, false);
    if (!QTest::qWaitFor([&] { return releases.Count > before; }, kRoundTripMs))
        QTest::qFail(qPrintable(key + " was not released"), __FILE__, __LINE__);
    else if (releases.Presses - pressed < 3)
        QTest::qFail(qPrintable(key + " did not repeat"), __FILE__, __LINE__);
}

// Gives a control the focus as Tab does, and waits until the program has it there.
void TabTo(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }, kRoundTripMs))
        QTest::qFail(qPrintable(control->objectName() + " did not take the focus"), __FILE__, __LINE__);
}

// Closes and counts every modal window that comes up while it lives.
class TModalWatch : public QObject
{
public:
    TModalWatch()
    {
        connect(&Poll, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Titles << modal->windowTitle();
                modal->close();
            }
        });
        Poll.start(20);
    }
    QStringList Titles;

private:
    QTimer Poll;
};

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

// Gives a window the keyboard and waits until the program and, where one runs, the window manager
// agree on it: a window manager still busy with an earlier window's map may hand the focus there.
// Not qWaitForWindowActive, which counts a dialog active while the window it belongs to is.
void Activate(QWidget* window)
{
    const bool managed = !qEnvironmentVariableIsEmpty("ROTA_TEST_WM");
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, kRoundTripMs))
            continue;
        if (!managed || Run("xdotool", {"getactivewindow"}).trimmed() == QString::number(window->winId()))
            return;
    }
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
    void enterAfterAButtonWasLeft_data();
    void enterAfterAButtonWasLeft();
    void heldReturnMovesOnce();
    void heldReturnMailsOnce();
    void heldSpaceTogglesOnce();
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

void TestXInput::enterAfterAButtonWasLeft_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("habit");
    QTest::addColumn<int>("after"); // the step Return leads to: Next's, or none while Next waits
    const auto row = [](const char* name, int step, const QString& habit, int after) {
        QTest::newRow(name) << step << habit.split(", ") << after;
    };
    row("Abbrechen slid off on the welcome step", 2, "slide BtCancel", 3);
    row("Abbrechen slid off on an open question", 4, "slide BtCancel", 4);
    row("Zurück slid off", 5, "slide BtBack", 6);
    row("Ihre Auswahl slid off", 11, "slide BtCart", 13);
    row("details window closed", 5, "window BtBasisDetails", 6);
    row("list window closed", 11, "window BtCart", 13);
    row("Down", 2, "keys Down", 3);
    row("Right", 2, "keys Right", 3);
    row("Up Up", 3, "keys Up Up", 4);
    row("Left Left", 3, "keys Left Left", 4);
    row("Right after Zwischenablage", 33, "click BtAngebotZwischenablage, keys Right", 33);
    row("Down from the last check box", 32, "box CheckZubehoer2Fuehler, keys Down Down", 33);
}

// Whatever the user did with a button short of pressing it (a press taken back, a window it opened
// and closed again, an arrow key), Return afterwards means "Weiter >>": it moves on where Next
// does, does nothing where Next waits, and never ends the program or opens a window.
void TestXInput::enterAfterAButtonWasLeft()
{
    QFETCH(int, step);
    QFETCH(QStringList, habit);
    QFETCH(int, after);
    const auto w = StartAt(static_cast<TStepId>(step));
    QVERIFY(w);
    Activate(&w->Rota());
    TKeyReleases returns(Qt::Key_Return);
    for (const QString& action : habit) {
        const QString verb = action.section(' ', 0, 0), what = action.section(' ', 1);
        if (verb == "slide") {
            PressAndSlideOff(w->Find<QPushButton>(what));
        } else if (verb == "window") {
            QVERIFY(AnswerModal([&] { Click(w->Find<QPushButton>(what)); }, [](QWidget* modal) {
                Activate(modal);
                Click(Named<QPushButton>(*modal, "BtClose"));
                QVERIFY(QTest::qWaitFor([&] { return !modal->isVisible(); }, kRoundTripMs));
            }));
            // Without a window manager nobody gives the main window the keyboard back.
            if (qEnvironmentVariableIsEmpty("ROTA_TEST_WM"))
                Activate(&w->Rota());
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &w->Rota(), kRoundTripMs);
        } else if (verb == "click") {
            Click(w->Find<QPushButton>(what));
            QTRY_VERIFY_WITH_TIMEOUT(!w->Messages.Texts().isEmpty(), kRoundTripMs);
        } else if (verb == "box") {
            TabTo(w->Find(what));
        } else {
            Keys(what);
        }
    }
    const TModalWatch modals;
    KeyAndWait(returns, "Return");
    QTRY_COMPARE_WITH_TIMEOUT(w->CurrentId(), after, kRoundTripMs);
    QVERIFY(w->Rota().isVisible());
    QCOMPARE(modals.Titles, QStringList());
    QVERIFY2(FocusName() != "BtCancel", "Return would end the program now");
}

// A Return held down moves on once, not once per repeat of the key.
void TestXInput::heldReturnMovesOnce()
{
    TWizard w;
    QVERIFY(w.Started());
    Activate(&w.Rota());
    TKeyReleases returns(Qt::Key_Return);
    HoldKey(returns, "Return");
    QCOMPARE(w.CurrentId(), 3);
}

// A Return held on a tabbed "Email" hands the inquiry to the mail program once.
void TestXInput::heldReturnMailsOnce()
{
    class TCountingMail : public TMailClient
    {
    public:
        explicit TCountingMail(int& sends) : Sends(sends) {}
        void Send(QWidget*, const QString&, const QString&, const QString&, TDone done) override
        {
            ++Sends;
            QTimer::singleShot(0, [done] { done(0); });
        }
        int& Sends;
    };
    int sends = 0;
    auto previous = SetMailClient(std::make_unique<TCountingMail>(sends));
    const auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    const QStringList boxes = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotName", "EditAngebotStr",
                               "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand", "EditAngebotTelefon"};
    for (const QString& box : boxes)
        w->Find<QLineEdit>(box)->setText("x");
    Activate(&w->Rota());
    TabTo(w->Find("BtAngebotMail"));
    TKeyReleases returns(Qt::Key_Return);
    HoldKey(returns, "Return");
    SetMailClient(std::move(previous));
    QCOMPARE(sends, 1);
    QCOMPARE(w->Messages.Texts(), QStringList());
}

// A Space held on a check box toggles it once, on a tabbed button presses it once.
void TestXInput::heldSpaceTogglesOnce()
{
    const auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    Activate(&w->Rota());
    auto* box = w->Find<QAbstractButton>("CheckGlasAuswahlVK");
    TabTo(box);
    TKeyReleases spaces(Qt::Key_Space);
    HoldKey(spaces, "space");
    QVERIFY(box->isChecked());
    TabTo(w->Find("BtNext"));
    HoldKey(spaces, "space");
    QVERIFY2(w->CurrentId() == StepIds::NumVK, qPrintable(QString("on step %1; presses on %2").arg(w->CurrentId()).arg(spaces.Trail.join(' '))));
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

ROTA_TEST_MAIN(TestXInput)
#include "tst_xinput.moc"
