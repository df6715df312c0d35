// The control-pack stand-ins: which changes run a handler, and the helpers built on them.
#include "TestSupport.h"
#include "UControls.h"
#include "UMisc.h"
#include "UScale.h"
#include "UStep.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

namespace {

// The ways a box can change: by code, by mouse, by keyboard and through the accessibility
// interface. MouseOnChecked starts from a checked box, because there the two kinds of box differ.
enum class Action { CodeCheck, CodeUncheck, Mouse, MouseOnChecked, Space, AccessibleToggle };

// Performs the action on the box and returns how often its handler ran.
template <class Box>
int Perform(Box* box, Action action)
{
    int runs = 0;
    box->OnClick = [&] { ++runs; };
    switch (action) {
    case Action::CodeCheck: box->SetChecked(true); break;
    // The box must be checked before it can be unchecked. The counter is reset in between so that
    // only the unchecking counts.
    case Action::CodeUncheck: box->SetChecked(true); runs = 0; box->SetChecked(false); break;
    // Clicks near the left edge, where the indicator is. These boxes have no text, so the middle
    // of a wide box may not react to the mouse.
    case Action::Mouse: QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); break;
    case Action::MouseOnChecked:
        // The counter is not reset here. If checking by code ran the handler, the result would be
        // one too high and the row would fail.
        box->SetChecked(true);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        break;
    case Action::Space: box->setFocus(); QTest::keyClick(box, Qt::Key_Space); break;
    // Takes the route of assistive tools, which trigger the toggle action without any mouse or key
    // event.
    case Action::AccessibleToggle: {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    return runs;
}

} // namespace

// Lets Action be used as a test data column. It specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void clickContract_data();
    void clickContract();
    void codeUnchecksEveryRadioBox();
    void labelReportsEveryPress();
    void editKeyFilter();
    void guardTurnsErrorsIntoMessages();
    void buttonWearsTheFaceHandedToIt();
    void stepQuantity_data();
    void stepQuantity();
    void memoLines();
    void scaleControls();

private:
    QWidget* NewWindow();
};

// The window deletes itself when closed, so the caller must end with close() and must not use it
// or its children afterwards.
QWidget* TestControls::NewWindow()
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(300, 200);
    return w;
}

void TestControls::clickContract_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("checkedAfter");

    // Both kinds share these five rows. They differ only when an already checked box is clicked,
    // which the two rows after the loop cover.
    for (const bool radio : {false, true}) {
        const char* kind = radio ? "radio" : "check";
        QTest::addRow("%s: code checks", kind) << radio << Action::CodeCheck << 0 << true;
        QTest::addRow("%s: code unchecks", kind) << radio << Action::CodeUncheck << 0 << false;
        QTest::addRow("%s: mouse", kind) << radio << Action::Mouse << 1 << true;
        QTest::addRow("%s: space key", kind) << radio << Action::Space << 1 << true;
        QTest::addRow("%s: assistive toggle", kind) << radio << Action::AccessibleToggle << 1 << true;
    }
    // A check box runs on every change; a radio box already checked does nothing.
    QTest::newRow("check: mouse unchecks") << false << Action::MouseOnChecked << 1 << false;
    // No handler run and still checked: the user cannot empty a radio group by clicking.
    QTest::newRow("radio: mouse on the checked box") << true << Action::MouseOnChecked << 0 << true;
}

void TestControls::clickContract()
{
    QFETCH(bool, radio);
    QFETCH(Action, action);
    QWidget* window = NewWindow();
    // Perform needs the concrete class for OnClick and SetChecked. The common base is enough to
    // read the final state.
    QAbstractButton* box;
    int runs;
    if (radio) {
        auto* r = new TCoolRadioButton(window);
        new TCoolRadioButton(window); // a sibling makes the group exclusive
        box = r;
        window->show();
        // The click must not be sent before the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        runs = Perform(r, action);
    } else {
        auto* c = new TCoolCheckBox(window);
        box = c;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        runs = Perform(c, action);
    }
    QTEST(runs, "runs");
    QTEST(box->isChecked(), "checkedAfter");
    window->close();
}

void TestControls::codeUnchecksEveryRadioBox()
{
    QWidget window;
    TCoolRadioButton a(&window), b(&window), c(&window);
    int runs = 0;
    for (auto* r : {&a, &b, &c})
        r->OnClick = [&] { ++runs; };
    b.SetChecked(true);
    QVERIFY(b.isChecked() && !a.isChecked());
    a.SetChecked(true);
    QVERIFY(a.isChecked() && !b.isChecked());
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so SetChecked has
    // to get past that rule to leave all three unchecked.
    a.SetChecked(false);
    QVERIFY(!a.isChecked() && !b.isChecked() && !c.isChecked());
    // Exclusivity must be in force again afterwards, or later clicks could leave several boxes
    // checked.
    QVERIFY(a.autoExclusive());
    QCOMPARE(runs, 0);
}

// Presses reach the label as the windowing system delivers them: a double click is press,
// release, double click, release, and counts two presses.
void TestControls::labelReportsEveryPress()
{
    QWidget window;
    window.resize(100, 40);
    auto* label = new TCoolLabel(&window);
    label->setGeometry(10, 10, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<Qt::MouseButton> presses;
    label->OnMouseDown = [&](Qt::MouseButton b) { presses << b; };
    // Events go to the window and not straight to the label, so Qt finds the receiver and forms
    // the double click as it does for real input.
    QWindow* handle = window.windowHandle();
    // The label's geometry is relative to the window, which are the coordinates the window handle
    // expects.
    const QPoint at = label->geometry().center();
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    QTest::mouseClick(handle, Qt::RightButton, {}, at);
    QTest::mouseClick(handle, Qt::MiddleButton, {}, at);
    // Three left presses: one from the single click and two from the double click.
    QCOMPARE(presses, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton}));
}

void TestControls::editKeyFilter()
{
    // The step's digit filter: digits and backspace pass, everything else typed is swallowed.
    struct TDigitStep : TStep {
        // The smallest step that can be created, needed only for its FilterDigitKey.
        TDigitStep() : TStep(nullptr, 25) {}
        void Translate() override {}
    } step;
    TCoolEdit edit;
    edit.setMaxLength(2);
    edit.OnKeyPress = [&](QObject* sender, QChar& key) { step.FilterDigitKey(sender, key); };
    // Of the eight characters typed only 1 and 2 get through.
    QTest::keyClicks(&edit, "a1 -,.x2");
    QCOMPARE(edit.text(), QString("12"));
    // A digit passes the filter, but the length limit of 2 still keeps it out.
    QTest::keyClicks(&edit, "3");
    QCOMPARE(edit.text(), QString("12"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString("1"));

    // Editing keys are the box's own, with the texts X gives them: Delete U+007F, Ctrl+A U+0001.
    edit.setText("12");
    // The key events below go through the window handle, which exists only once the box has been
    // shown.
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    const auto press = [&](Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, edit.windowHandle(), key, text, modifiers);
    };
    press(Qt::Key_Home, {});
    // After Home the cursor stands before the 1, so Delete leaves "2".
    press(Qt::Key_Delete, QString(QChar(0x7F)));
    QCOMPARE(edit.text(), QString("2"));
    press(Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    QCOMPARE(edit.selectedText(), QString("2"));
    // The x is swallowed before it reaches the box, so it does not even replace the selected text.
    press(Qt::Key_X, "x");
    QCOMPARE(edit.text(), QString("2"));

    QChar key('7');
    step.FilterDigitKey(&edit, key);
    QCOMPARE(key, QChar('7'));
    // The filter swallows a key by setting it to 0. Carriage return counts among the swallowed
    // keys, backspace below does not.
    for (const QChar c : {QChar('a'), QChar(' '), QChar('-'), QChar(','), QChar('.'), QChar(13)}) {
        key = c;
        step.FilterDigitKey(&edit, key);
        QCOMPARE(key, QChar(0));
    }
    key = QChar(8);
    step.FilterDigitKey(&edit, key);
    QCOMPARE(key, QChar(8));
}

void TestControls::guardTurnsErrorsIntoMessages()
{
    // Must exist before the click so that the message is recorded.
    TMessageRecorder messages;
    QWidget window;
    auto* button = new TCoolButton(&window);
    button->resize(90, 25);
    // Throws inside an event handler. The exception must be caught there, because Qt does not
    // support exceptions passing through its event handling.
    button->OnClick = [] { StrToInt(""); };
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(messages.Texts(), QStringList{"'' ist kein gültiger Integerwert"});

    // The same conversion into a message without a control, for a plain EError.
    Guarded([] { throw EError("plain error"); });
    QCOMPARE(messages.Texts().last(), QString("plain error"));
}

void TestControls::buttonWearsTheFaceHandedToIt()
{
    QWidget window;
    auto* button = new TCoolButton(&window);
    button->resize(90, 25);
    // Lies outside the 4x4 face used below, so finding its colour here shows that the face covers
    // the whole button.
    const QPoint inside(5, 12);
    // Taken before a face is set, for the comparison at the end.
    const QColor plain = button->grab().toImage().pixelColor(inside);

    QList<int> asked;
    TCoolButton::SetFaceSource([&asked](int scale) {
        asked << scale;
        QImage face(4, 4, QImage::Format_RGB888);
        face.fill(QColor(200, 30, 40));
        return face;
    });
    QCOMPARE(button->grab().toImage().pixelColor(inside), QColor(200, 30, 40));
    // Paints a second time, and the list checked next must still hold a single request.
    button->grab();
    // Decoded once, when first painted.
    QCOMPARE(asked, QList<int>{1});

    // The source is shared by all buttons. Removing it must also drop the decoded face, and it
    // keeps the red from reaching later tests.
    TCoolButton::SetFaceSource({});
    QCOMPARE(button->grab().toImage().pixelColor(inside), plain);
}

void TestControls::stepQuantity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("expected");

    QTest::newRow("left adds") << "0" << Qt::LeftButton << "1";
    QTest::newRow("right takes") << "3" << Qt::RightButton << "2";
    QTest::newRow("middle takes") << "3" << Qt::MiddleButton << "2";
    QTest::newRow("99 stays") << "99" << Qt::LeftButton << "99";
    QTest::newRow("0 stays") << "0" << Qt::RightButton << "0";
    QTest::newRow("leading zero") << "07" << Qt::LeftButton << "8";
    QTest::newRow("pasted above 99, left") << "250" << Qt::LeftButton << "99";
    // Only adding is capped at 99. Taking one from 250 gives 249.
    QTest::newRow("pasted above 99, right") << "250" << Qt::RightButton << "249";
    // Adding gives -4, which is raised to the lower limit of 0.
    QTest::newRow("negative") << "-5" << Qt::LeftButton << "0";
    // Adding 1 would overflow an int, so the limit has to apply before the sum can wrap. The next
    // row is the same case at the lower end.
    QTest::newRow("largest integer") << "2147483647" << Qt::LeftButton << "99";
    QTest::newRow("smallest integer") << "-2147483648" << Qt::RightButton << "0";
}

void TestControls::stepQuantity()
{
    QFETCH(QString, text);
    QFETCH(Qt::MouseButton, button);
    QTEST(StepQuantity(text, button), "expected");
}

void TestControls::memoLines()
{
    TCoolMemo memo;
    // An empty memo gives an empty list, not a list with one empty line.
    QCOMPARE(MemoLines(&memo), QStringList());
    MemoAdd(&memo, "- first\r\n");
    MemoAdd(&memo, "- second");
    // The line break at the end of the first text makes an empty line of its own, so two additions
    // give three lines.
    QCOMPARE(MemoLines(&memo), QStringList({"- first", "", "- second"}));
    MemoClear(&memo);
    QCOMPARE(MemoLines(&memo), QStringList());

    // Conversion errors of quantities come back as the user's message.
    for (const QString& bad : {QString(), QString("1a"), QString("3000000000")}) {
        try {
            // The bad texts are an empty one, a digit followed by a letter, and a number beyond
            // the 32-bit range. Each must be refused and quoted in the message.
            StepQuantity(bad, Qt::LeftButton);
            QFAIL("converted");
        } catch (const EConvertError& e) {
            QCOMPARE(e.message(), QString("'%1' ist kein gültiger Integerwert").arg(bad));
        }
    }
}

void TestControls::scaleControls()
{
    QWidget window;
    auto* wide = new QLabel(&window);
    wide->setGeometry(10, 20, 125, 33);
    QFont f = wide->font();
    // Fixes the point size, so that the scaled value does not depend on the system's default font.
    f.setPointSize(10);
    wide->setFont(f);
    auto* panel = new TCoolPanel(&window);
    panel->setGeometry(0, 0, 200, 100);
    auto* inPanel = new QLabel(panel);
    inPanel->setGeometry(50, 50, 100, 10);
    auto* plain = new QWidget(&window);
    plain->setGeometry(0, 0, 200, 100);
    auto* inPlain = new QLabel(plain);
    inPlain->setGeometry(50, 50, 100, 10);

    // At 96 the factor is 1 and nothing may move, so the next call starts from the original sizes.
    ScaleControls(&window, 96);
    QCOMPARE(wide->geometry(), QRect(10, 20, 125, 33));

    ScaleControls(&window, 120);
    // The factor is 96 / 120 = 0.8: the width 125 becomes 100, and the height 33 becomes 26.4 and
    // then 26.
    QCOMPARE(wide->geometry(), QRect(8, 16, 100, 26));
    QCOMPARE(wide->font().pointSize(), 8);
    QCOMPARE(inPanel->geometry(), QRect(40, 40, 80, 8)); // panels of the pack are descended into
    QCOMPARE(inPlain->geometry(), QRect(50, 50, 100, 10)); // other containers are not
}

ROTA_TEST_MAIN(TestControls)
#include "tst_controls.moc"
