// The wizard without a mouse: every control names itself to assistive technology, Tab follows
// the screen, and the whole wizard can be walked with the keyboard alone.
#include "UFormRota.h"
#include "Wizard.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Presses Tab until the named control has the focus; false when it cannot be reached.
bool TabTo(TWizard& w, const QString& name)
{
    for (int presses = 0; presses < 60; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->objectName() == name)
            return true;
        QTest::keyClick(focus ? focus : &w.Rota(), Qt::Key_Tab);
    }
    return false;
}

// Reaches a control with Tab and presses Space on it, as a keyboard user checks a box. Tab stops
// at the checked box of a radio group only; the arrow keys move on within it, checking as they go.
bool Press(TWizard& w, const QString& name)
{
    auto* target = w.Find<QAbstractButton>(name);
    if (!target)
        return false;
    for (int presses = 0; presses < 60; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == target) {
            QTest::keyClick(focus, Qt::Key_Space);
            return true;
        }
        const bool sameGroup = focus && qobject_cast<QRadioButton*>(focus) && qobject_cast<QRadioButton*>(target)
                               && focus->parentWidget() == target->parentWidget();
        Qt::Key key = Qt::Key_Tab;
        if (sameGroup) {
            const QPoint to = target->pos() - focus->pos();
            key = std::abs(to.x()) > std::abs(to.y()) ? (to.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                                       : (to.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        QTest::keyClick(focus ? focus : &w.Rota(), key);
    }
    return false;
}

void Type(TWizard& w, const QString& name, const QString& text)
{
    QVERIFY2(TabTo(w, name), qPrintable(name));
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void Return(TWizard& w)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.Rota(), Qt::Key_Return);
}

// Controls a user works with, on screen now, that name nothing to assistive technology.
QStringList Unnamed(TWizard& w)
{
    QStringList unnamed;
    for (QWidget* widget : w.Rota().findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                                 || qobject_cast<QComboBox*>(widget) || qobject_cast<QTreeWidget*>(widget)
                                 || (qobject_cast<QPlainTextEdit*>(widget) && widget->focusPolicy() != Qt::NoFocus);
        if (!interactive || !widget->isVisible() || widget->objectName().startsWith("qt_"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void keyboardOnlyWalk();
    void fieldsNamedInTheChosenLanguage();
};

void TestAccessibility::keyboardOnlyWalk()
{
    TWizard w;
    QVERIFY(w.Started());
    QStringList unnamed;
    QList<TStepId> visited;
    const auto look = [&] {
        visited << w.CurrentId();
        for (const QString& name : Unnamed(w))
            unnamed << QString("%1:%2").arg(w.CurrentId()).arg(name);
    };

    look();
    Return(w);                                       // advantages
    look();
    Return(w);                                       // base questions
    look();
    QVERIFY(Press(w, "RadioBasisFragen1Ja"));
    QVERIFY(Press(w, "RadioBasisFragen2Ja"));      // Orvex, on by itself
    QCOMPARE(w.CurrentId(), 5);
    look();
    QVERIFY(Press(w, "RadioBasisKasto"));
    QVERIFY(Press(w, "RadioBasisLumbra"));
    Return(w);
    QCOMPARE(w.CurrentId(), 6);
    look();
    QVERIFY(Press(w, "RadioLiftHand"));
    QVERIFY(TabTo(w, "BtNext"));
    Return(w);
    QCOMPARE(w.CurrentId(), 7);
    look();
    QVERIFY(Press(w, "RadioGlasFragen1Nein"));
    QVERIFY(Press(w, "RadioGlasFragen2Ja"));
    QVERIFY(Press(w, "RadioGlasFragen3Nein"));     // Q4
    QCOMPARE(w.CurrentId(), 8);
    for (const TStepId id : {9, 31, 10, 11}) {
        look();
        Return(w);
        QCOMPARE(w.CurrentId(), id);
    }
    look();
    Return(w);
    QCOMPARE(w.CurrentId(), 13);
    look();
    QVERIFY(Press(w, "RadioVakuumNein"));
    Return(w);
    QCOMPARE(w.CurrentId(), 12);
    look();
    Return(w);
    QCOMPARE(w.CurrentId(), 24);
    look();
    QVERIFY(Press(w, "CheckGlasAuswahlVK"));
    Return(w);
    QCOMPARE(w.CurrentId(), 25);
    look();
    QVERIFY(TabTo(w, "EditNumVKNum500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    Return(w);
    QCOMPARE(w.CurrentId(), 30);
    QCOMPARE(w.Config().CountVK[3], 3);
    look();
    QVERIFY(Press(w, "CheckUmlaufkuehlerMini"));
    Return(w);
    QCOMPARE(w.CurrentId(), 32);
    look();
    QVERIFY(Press(w, "CheckZubehoer2Heizbad"));
    Return(w);
    QCOMPARE(w.CurrentId(), 33);
    look();
    Type(w, "EditAngebotFirma", "Labor AG");
    Type(w, "EditAngebotAbt", "Analytik");
    Type(w, "EditAngebotName", "Meier");
    Type(w, "EditAngebotStr", "Weg 1");
    Type(w, "EditAngebotPLZ", "12345");
    Type(w, "EditAngebotOrt", "Ulm");
    Type(w, "EditAngebotLand", "Deutschland");
    Type(w, "EditAngebotTelefon", "0731 1");
    QApplication::clipboard()->clear();
    QVERIFY(Press(w, "BtAngebotZwischenablage"));
    QVERIFY(QApplication::clipboard()->text().contains("Umlaufkühler Frigon mini"));
    QVERIFY(QApplication::clipboard()->text().contains("3\tVerdampfungskolben 500ml"));

    // On the contact form Tab runs down the left column, then the right one, then the buttons.
    QStringList order;
    QWidget* focus = w.Find<QPushButton>("BtCart");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leave wherever it stood
    focus->setFocus();
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"EditAngebotFirma", "EditAngebotAbt", "EditAngebotVorname", "EditAngebotName",
                                 "EditAngebotStr", "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand",
                                 "EditAngebotTelefon", "EditAngebotFax", "EditAngebotEmail",
                                 "MemoAngebotAnmerkungen", "BtAngebotDruck", "BtAngebotMail",
                                 "BtAngebotZwischenablage", "BtCancel", "BtBack", "BtCart", "EditAngebotFirma"}));

    QCOMPARE(visited.size(), 18);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// A screen reader names the number and contact fields in the language chosen, as their labels.
void TestAccessibility::fieldsNamedInTheChosenLanguage()
{
    TWizard w("English");
    QVERIFY(w.Started());
    QVERIFY(w.NextUntil(24));
    QVERIFY(w.Moves("CheckGlasAuswahlDS N") == QList<int>{28});
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(w.Find(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("EditNumDSNum6DH"), QString("Spider with 6 distillation sleeves of 20 ml"));
    QCOMPARE(name("EditNumDSNumK100"), QString("Spider with 5 flasks of 100 ml"));
    QVERIFY(w.NextUntil(33));
    QCOMPARE(name("EditAngebotFirma"), QString("Company"));
    QCOMPARE(name("EditAngebotPLZ"), QString("Postcode"));
    QCOMPARE(name("EditAngebotEmail"), QString("E-mail"));
    QCOMPARE(name("MemoAngebotAnmerkungen"), QString("Remarks"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
