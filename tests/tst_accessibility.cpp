// The wizard without a mouse: every control names itself to assistive technology, Tab follows
// the screen, and the whole wizard can be walked with the keyboard alone. What a screen reader
// finds: roles, names and relations as it expects them, on every screen.
#include "UAccessibility.h"
#include "UFormDetails.h"
#include "UFormLanguage.h"
#include "UFormWarenkorb.h"
#include "UFormRota.h"
#include "UFrameBase.h"
#include "UKolmaris.h"
#include "Wizard.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QTest>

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
    int looked = 0;
    for (QWidget* widget : w.Rota().findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                                 || qobject_cast<QComboBox*>(widget) || qobject_cast<QTreeWidget*>(widget)
                                 || (qobject_cast<QPlainTextEdit*>(widget) && widget->focusPolicy() != Qt::NoFocus);
        if (!interactive || !widget->isVisible() || widget->objectName().startsWith("qt_"))
            continue;
        ++looked;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    // The main window's own buttons at least: with none, nothing was looked at.
    if (looked < 3)
        unnamed << QStringLiteral("(no control on screen)");
    return unnamed;
}

QAccessibleInterface* Accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString NameOf(QWidget* w)
{
    return Accessible(w)->text(QAccessible::Name);
}

QList<QObject*> Children(QWidget* w)
{
    QList<QObject*> children;
    QAccessibleInterface* a = Accessible(w);
    for (int i = 0; i < a->childCount(); ++i)
        children << a->child(i)->object();
    return children;
}

// The objects labelling w to a screen reader.
QList<QObject*> LabelledBy(QWidget* w)
{
    QList<QObject*> labels;
    for (const auto& [label, relation] : Accessible(w)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

// What a screen reader would stumble over in the shown tree under node: a window's role below the
// window, a group or picture without a name, an empty label, a bullet dot.
QStringList TreeFaults(QAccessibleInterface* node)
{
    QStringList faults;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString id = child->object() ? child->object()->objectName() : QString("?");
        const QAccessible::Role role = child->role();
        const QString name = child->text(QAccessible::Name).trimmed();
        if (role == QAccessible::Window || role == QAccessible::Border || role == QAccessible::Dialog)
            faults << id + ": a window's role";
        if ((role == QAccessible::Graphic || role == QAccessible::Grouping) && name.isEmpty())
            faults << id + ": no name";
        if (role == QAccessible::StaticText && name.isEmpty())
            faults << id + ": empty";
        if (qobject_cast<TDot*>(child->object()))
            faults << id + ": a bullet";
        faults += TreeFaults(child);
    }
    return faults;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void keyboardOnlyWalk();
    void fieldsNamedInTheChosenLanguage();
    void windowAndStepsAsAScreenReaderExpects_data();
    void windowAndStepsAsAScreenReaderExpects();
    void picturesNamedByWhatTheyShow();
    void stepAnnouncedWhereTheFocusDoesNotPresentIt();
    void appearingControlsGetFreshAccessibleObjects();
    void tabEntersARadioGroupAtItsCheckedBox();
    void languageWindowReadsItsQuestionAndTheLanguage();
    void onlyTheMainWindowTakesItsInterface();
    void listAndDetailsNamedInEveryLanguage_data();
    void listAndDetailsNamedInEveryLanguage();
    void stepDescribedByWhatItShows_data();
    void stepDescribedByWhatItShows();
    void boxesThatExcludeEachOtherSaySo();
};

void TestAccessibility::keyboardOnlyWalk()
{
    TWizard w;
    QVERIFY(w.Started());
    QStringList unnamed;
    QList<TStepId> visited;
    QStringList faults;
    const auto look = [&] {
        visited << w.CurrentId();
        for (const QString& name : Unnamed(w))
            unnamed << QString("%1:%2").arg(w.CurrentId()).arg(name);
        for (const QString& fault : TreeFaults(Accessible(&w.Rota())))
            faults << QString("%1:%2").arg(w.CurrentId()).arg(fault);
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
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
}

// A screen reader names the number and contact fields in the language chosen, as their labels.
void TestAccessibility::fieldsNamedInTheChosenLanguage()
{
    const auto started = StartAt(StepIds::GlasAuswahl, {.Language = "English"});
    QVERIFY(started);
    TWizard& w = *started;
    QVERIFY(w.Moves("CheckGlasAuswahlDS N") == QList<int>{28});
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(w.Find(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("EditNumDSNum6DH"), QString("Spider with 6 distillation sleeves, 20 ml each"));
    QCOMPARE(name("EditNumDSNumK100"), QString("Spider with 5 flasks, 100 ml each"));
    QVERIFY(w.NextUntil(33));
    QCOMPARE(name("EditAngebotFirma"), QString("Company"));
    QCOMPARE(name("EditAngebotPLZ"), QString("Postcode"));
    QCOMPARE(name("EditAngebotEmail"), QString("E-mail"));
    QCOMPARE(name("MemoAngebotAnmerkungen"), QString("Remarks"));
    // The star beside a mandatory box is not read; its description says it.
    const auto description = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(w.Find(control))->text(QAccessible::Description);
    };
    QCOMPARE(description("EditAngebotFirma"), QString("Required"));
    QCOMPARE(description("EditAngebotTelefon"), QString("Required"));
    QCOMPARE(description("EditAngebotVorname"), QString());
    QCOMPARE(description("EditAngebotFax"), QString());
}

void TestAccessibility::windowAndStepsAsAScreenReaderExpects_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("advantages");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("summary");
    QTest::newRow("German") << "" << "Vorteile" << "Wünschen Sie eine digitale Anzeige von Drehzahl und Siedetemperatur?"
                            << "Sie haben bisher folgende Konfiguration ausgewählt:";
    QTest::newRow("English") << "English" << "Advantages"
                             << "Would you like a digital display of rotation speed and boiling temperature?"
                             << "You have chosen the following configuration so far:";
}

// The main window is a window with its title; a step panel a pane named by the step's caption
// (a summary, which shows none, by its title); an answer group a grouping named by its question.
// Its answers are not labelled by it: a screen reader would read the question again with each
// answer, after naming the group. All in the chosen language.
void TestAccessibility::windowAndStepsAsAScreenReaderExpects()
{
    QFETCH(QString, language);
    TWizard w(language);
    QVERIFY(w.Started());
    QAccessibleInterface* window = Accessible(&w.Rota());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), w.Rota().windowTitle());
    const QList<QObject*> top = Children(&w.Rota());
    QVERIFY(!top.contains(w.Find("ImgBackground")));
    QVERIFY(!top.contains(w.Find("ImageFadeHintergrund")));
    for (QObject* child : top)
        QVERIFY2(!qobject_cast<TFrameBase*>(child), "a frame that only holds its panel");

    w.Next();
    QWidget* panel = w.Current()->Frame->MainPanel();
    QCOMPARE(Accessible(panel)->role(), QAccessible::Pane);
    QTEST(NameOf(panel), "advantages");
    QVERIFY(Children(&w.Rota()).contains(panel));

    w.Next();
    QWidget* group = w.Find("GbBasisFragen1");
    QCOMPARE(Accessible(group)->role(), QAccessible::Grouping);
    QTEST(NameOf(group), "question");
    QVERIFY(LabelledBy(group).contains(w.Find("LblBasisFragen1")));
    QVERIFY(LabelledBy(w.Find("RadioBasisFragen1Ja")).isEmpty());
    QVERIFY(LabelledBy(w.Find("RadioBasisFragen1Nein")).isEmpty());

    QVERIFY(w.ReachSummary(BaseModels::Kasto));
    QFETCH(QString, summary);
    QCOMPARE(w.Current()->ProgressCaption, QString());
    QCOMPARE(NameOf(w.Current()->Frame->MainPanel()), summary);
}

// A product picture is named by the caption over it, else by the choice it illustrates; the
// caption is not read a second time.
void TestAccessibility::picturesNamedByWhatTheyShow()
{
    const auto started = StartAt(StepIds::Basis);
    QVERIFY(started);
    TWizard& w = *started;
    QWidget* picture = w.Find("ImageBasis");
    QCOMPARE(Accessible(picture)->role(), QAccessible::Graphic);
    QCOMPARE(NameOf(picture), QString("Lumbra"));
    QCOMPARE(Children(w.Find("PnBasisPic")), QList<QObject*>{picture});
    w.Click("RadioBasisOrvex");
    QCOMPARE(NameOf(picture), QString("Orvex"));
    w.Next();
    QCOMPARE(w.CurrentId(), 6);
    QCOMPARE(NameOf(w.Find("ImageLift")), QString("Motorlift"));
    w.Click("RadioLiftHand");
    QCOMPARE(NameOf(w.Find("ImageLift")), QString("Handlift"));
}

// The step is announced by its panel taking the accessible focus only where the keyboard focus
// stays outside it (on Next); where the focus goes into the panel, that control's own focus
// presents the panel. The keyboard focus stays where the focus rule puts it either way.
void TestAccessibility::stepAnnouncedWhereTheFocusDoesNotPresentIt()
{
    TWizard w;
    QVERIFY(w.Started());
    w.Rota().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Rota()));
    Return(w);
    QCOMPARE(w.CurrentId(), 3);
    QCOMPARE(QApplication::focusWidget(), w.Find("BtNext"));
    QVERIFY(PanelTakesAnnouncement(w.Current()->Frame->MainPanel()));
    Return(w);
    QCOMPARE(w.CurrentId(), 4);
    QCOMPARE(QApplication::focusWidget(), w.Find("RadioBasisFragen1Ja"));
    QVERIFY(!PanelTakesAnnouncement(w.Current()->Frame->MainPanel()));
    QVERIFY(!PanelTakesAnnouncement(w.Step<TStep>(3)->Frame->MainPanel()));
}

// A client that asked about a control while it was hidden keeps its states (Qt tells it "showing",
// never "visible"), so a control that appears gets a new accessible object. Hidden ones keep theirs.
void TestAccessibility::appearingControlsGetFreshAccessibleObjects()
{
    TWizard w;
    QVERIFY(w.Started());
    QAccessible::setActive(true);
    const auto cleanUp = qScopeGuard([] { QAccessible::setActive(false); });
    const auto id = [&](QWidget* control) { return QAccessible::uniqueId(Accessible(control)); };
    w.Next();
    w.Next();
    QWidget* advantages = w.Step<TStep>(3)->Frame->MainPanel();
    const QAccessible::Id first = id(w.Find("RadioBasisFragen1Ja")), second = id(w.Find("GbBasisFragen2")),
                          hidden = id(advantages);
    w.Click("RadioBasisFragen1Ja");
    QVERIFY(w.Find("GbBasisFragen2")->isVisible());
    QVERIFY(id(w.Find("GbBasisFragen2")) != second);
    QVERIFY(!QAccessible::accessibleInterface(second));
    QCOMPARE(id(w.Find("RadioBasisFragen1Ja")), first);
    QCOMPARE(id(advantages), hidden);
    w.Back(); // withdraws the second question
    w.Back();
    QCOMPARE(w.CurrentId(), 3);
    QVERIFY(id(advantages) != hidden);
}

// Tab enters a radio group at its checked box, whichever box code or the user checked last; at
// its first while none is checked.
void TestAccessibility::tabEntersARadioGroupAtItsCheckedBox()
{
    TWizard w;
    QVERIFY(w.Started());
    const auto radioAfterTab = [&] {
        if (!TabTo(w, "BtBack"))
            return QString("Back unreachable");
        for (int presses = 0; presses < 60 && !qobject_cast<QRadioButton*>(QApplication::focusWidget()); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget()->objectName();
    };
    QVERIFY(w.NextUntil(4));
    QCOMPARE(radioAfterTab(), QString("RadioBasisFragen1Ja"));
    QVERIFY(w.NextUntil(5));
    QVERIFY(w.Find<QRadioButton>("RadioBasisLumbra")->isChecked());
    QCOMPARE(radioAfterTab(), QString("RadioBasisLumbra"));
    w.Click("RadioBasisKasto");
    QCOMPARE(radioAfterTab(), QString("RadioBasisKasto"));
    // Back to the questions, answered anew: the model step checks Orvex, the box last focused
    // was Kasto.
    w.Back();
    w.Click("RadioBasisFragen2Ja");
    QCOMPARE(w.CurrentId(), 5);
    QVERIFY(w.Find<QRadioButton>("RadioBasisOrvex")->isChecked());
    QCOMPARE(radioAfterTab(), QString("RadioBasisOrvex"));
    // From a question answered "Nein" Tab goes on to the next question's first answer, not to
    // its "Nein" beside the last one.
    w.Next();
    QVERIFY(w.NextUntil(7));
    w.Click("RadioGlasFragen1Nein");
    QVERIFY(w.Find("GbGlasFragen2")->isVisible());
    w.Find("RadioGlasFragen1Nein")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("RadioGlasFragen2Ja"));
}

// The language window reads its question as the window's text, and its list by the language
// shown, which it presents afresh when an arrow key changes it: AT-SPI clients take Qt's report of
// a closed list's change for a repeated name. All in English, as no language is known yet.
void TestAccessibility::languageWindowReadsItsQuestionAndTheLanguage()
{
    TFormLanguage window;
    window.FillLanguages({{"Deutsch", "a"}, {"English", "b"}});
    auto* list = window.findChild<QComboBox*>("ComboBoxLanguage");
    QVERIFY(LabelledBy(list).isEmpty());
    QCOMPARE(NameOf(list), QString("Deutsch"));
    QCOMPARE(NameOf(&window), QString("Configuration Tool"));

    QAccessible::setActive(true);
    const auto cleanUp = qScopeGuard([] { QAccessible::setActive(false); });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QVERIFY(list->hasFocus());
    const QAccessible::Id before = QAccessible::uniqueId(Accessible(list));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window.SelectedLanguage(), 1);
    QCOMPARE(NameOf(list), QString("English"));
    QVERIFY(QAccessible::uniqueId(Accessible(list)) != before);
}

// Only the main window takes the wizard's window interface: Qt's own windows made straight from
// QWidget, an edit box's context menu above all, keep Qt's, or a screen reader finds no items in them.
void TestAccessibility::onlyTheMainWindowTakesItsInterface()
{
    TWizard w;
    QVERIFY(w.Started());
    QCOMPARE(Accessible(&w.Rota())->role(), QAccessible::Window);

    QLineEdit edit;
    edit.setText("Labor AG");
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QAccessibleInterface* popup = Accessible(menu.get());
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QCOMPARE(popup->childCount(), menu->actions().size());
    QCOMPARE(popup->child(0)->role(), QAccessible::MenuItem);
    QVERIFY(!popup->child(0)->text(QAccessible::Name).isEmpty());

    QWidget plain;
    QVERIFY(Accessible(&plain)->role() != QAccessible::Window);
}

void TestAccessibility::listAndDetailsNamedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("details");
    QTest::newRow("built-in") << "" << "Ihre Auswahl" << "Beschreibung zu Solvix Lumbra";
    QTest::newRow("Deutsch") << "Deutsch" << "Ihre Auswahl" << "Beschreibung zu Solvix Lumbra";
    QTest::newRow("English") << "English" << "Your selection" << "About the Solvix Lumbra";
    QTest::newRow("Francais") << "Francais" << "Votre sélection" << "Description du Solvix Lumbra";
    QTest::newRow("Espanol") << "Espanol" << "Su selección" << "Descripción del Solvix Lumbra";
}

// The selection list is named by its window's caption, the details text by its title, both in the
// language chosen. The list starts at its first row, unselected; the details text, read-only,
// moves a caret line by line, so that a screen reader reads it so.
void TestAccessibility::listAndDetailsNamedInEveryLanguage()
{
    QFETCH(QString, language);
    const auto started = StartAt(StepIds::Basis, {.Language = language});
    QVERIFY(started);
    TWizard& w = *started;

    QVERIFY(AnswerModal([&] { QTest::mouseClick(w.Find<QAbstractButton>("BtBasisDetails"), Qt::LeftButton); },
                        [&](QWidget* window) {
                            auto* text = Named<QPlainTextEdit>(*window, "MemoText");
                            QTEST(NameOf(text), "details");
                            QCOMPARE(window->windowTitle(), NameOf(text));
                            QVERIFY(Accessible(text)->state().readOnly);
                            text->setFocus();
                            QCOMPARE(text->textCursor().blockNumber(), 0);
                            QTest::keyClick(text, Qt::Key_Down);
                            QCOMPARE(text->textCursor().blockNumber(), 1);
                            QVERIFY(text->isReadOnly());
                        }));

    QVERIFY(w.NextUntil(StepIds::Zusammenfassung));
    QVERIFY(AnswerModal([&] { QTest::mouseClick(w.Find<QAbstractButton>("BtCart"), Qt::LeftButton); },
                        [&](QWidget* window) {
                            auto* list = Named<QTreeWidget>(*window, "LvListe");
                            QTEST(NameOf(list), "list");
                            QCOMPARE(window->windowTitle(), NameOf(list));
                            list->setFocus(Qt::TabFocusReason);
                            QTRY_COMPARE(list->currentIndex().row(), 0);
                            QVERIFY(list->selectedItems().isEmpty());
                        }));
}

void TestAccessibility::stepDescribedByWhatItShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("description");
    // A list: every line, also the short ones; a note after it. The title is the panel's name.
    QTest::newRow("base summary") << "" << int(StepIds::Zusammenfassung) << QStringList{"CheckZubehoer1Schild"}
                                  << "Solvix Lumbra (ML), mit Glassatz Q2 beschichtet, Standardschliff NS 29/32, "
                                     "Schutzschild, Schutzhaube.";
    QTest::newRow("base summary, English") << "English" << int(StepIds::Zusammenfassung) << QStringList{}
                                           << "Solvix Lumbra (motor lift), with glassware set Q2 (coated), Standard "
                                              "joint NS 29/32, Protective hood.";
    // Else what is chosen: the recommendation as the step arrives.
    QTest::newRow("glass set") << "" << int(StepIds::Glas) << QStringList{} << "Glassatz Q2";
    QTest::newRow("protection") << "English" << int(StepIds::Zubehoer1) << QStringList{} << "Protective hood";
    // Nothing chosen: what is on offer.
    QTest::newRow("chillers") << "" << int(StepIds::Umlaufkuehler) << QStringList{} << "Zur Auswahl: Frigon, Frigon mini";
    QTest::newRow("chillers, English") << "English" << int(StepIds::Umlaufkuehler) << QStringList{}
                                       << "To choose from: Frigon, Frigon mini";
    // Questions answer in their own groups; a quantity step's panel has only a hint for the mouse.
    QTest::newRow("questions") << "" << int(StepIds::BasisFragen) << QStringList{} << "";
    QTest::newRow("quantities") << "" << int(StepIds::NumVK) << QStringList{"CheckGlasAuswahlVK"} << "";
}

// A step panel's description carries what the step shows beyond its caption and title, in the
// chosen language, and the labels it carries are tied to the panel, so that they are not read
// twice; what the step shows changing, the description follows.
void TestAccessibility::stepDescribedByWhatItShows()
{
    QFETCH(QString, language);
    QFETCH(int, step);
    QFETCH(QStringList, boxes);
    // The boxes are clicked on the step that offers them, on the way.
    const TStepId offering = step == StepIds::Zusammenfassung ? StepIds::Zubehoer1 : StepIds::GlasAuswahl;
    TStartOptions options{.Language = language};
    if (!boxes.isEmpty())
        options.Answers.insert(offering, boxes);
    const auto started = StartAt(TStepId(step), options);
    QVERIFY(started);
    TWizard& w = *started;
    QWidget* panel = w.Current()->Frame->MainPanel();
    QTEST(Accessible(panel)->text(QAccessible::Description), "description");
    if (step == StepIds::NumVK)
        QVERIFY(!panel->toolTip().isEmpty());
    if (step != StepIds::Zusammenfassung)
        return;
    QVERIFY(LabelledBy(w.Find("LblZusText1")).isEmpty());
    QVERIFY(Accessible(w.Find("LblZusText1"))->relations(QAccessible::Labelled).contains({Accessible(panel), QAccessible::Labelled}));
    QVERIFY(Accessible(w.Find("LblZusTitle"))->relations(QAccessible::Labelled).isEmpty());

    // The vacuum summary shows the pump's lines once its view is chosen.
    QAccessible::setActive(true);
    const auto cleanUp = qScopeGuard([] { QAccessible::setActive(false); });
    QVERIFY(WalkTo(w, StepIds::ZusammenfassungVakuum, {.Answers = {{StepIds::VakuumQuelle, {"RadioVakuumQuelleNein"}}}}));
    panel = w.Current()->Frame->MainPanel();
    QVERIFY(Accessible(panel)->text(QAccessible::Description).startsWith("Solvix Lumbra"));
    w.Click("RadioZusVakuum");
    QTRY_VERIFY2(Accessible(panel)->text(QAccessible::Description).contains("Pumora valve control"),
                 qPrintable(Accessible(panel)->text(QAccessible::Description)));
    QVERIFY(!Accessible(panel)->text(QAccessible::Description).contains("Solvix Lumbra"));
}

// Checking one of two such boxes unchecks the other, which a screen reader does not present: each
// says in its description which box it excludes. The two steps that offer a pump's accessories
// under the same title differ by what they offer.
void TestAccessibility::boxesThatExcludeEachOtherSaySo()
{
    const auto started = StartAt(StepIds::PumpeED, {.Answers = {{StepIds::VakuumQuelle, {"RadioVakuumQuelleNein"}}}});
    QVERIFY(started);
    TWizard& w = *started;
    const auto description = [&](const char* name) { return Accessible(w.Find(name))->text(QAccessible::Description); };
    QCOMPARE(description("CheckPumpeEDValve"), QString("Schließt Pumora valve tec - Preisgünstige Variante aus"));
    QCOMPARE(description("CheckPumpeEDValveTec"), QString("Schließt Pumora valve control - Hohe Saugleistung aus"));
    w.Next();
    QCOMPARE(w.CurrentId(), StepIds::PumpeEDValveZub);
    QCOMPARE(description("CheckPumpeEDValveZubVentil"), QString("Schließt Vakuumventil mit Woulff'scher Flasche aus"));
    const QString title = w.Find<QLabel>("LblPumpeEDValveZubTitle")->text();
    const QString offered = Accessible(w.Current()->Frame->MainPanel())->text(QAccessible::Description);
    w.Next();
    QCOMPARE(w.CurrentId(), StepIds::PumpeCVarioZub);
    QCOMPARE(w.Find<QLabel>("LblPumpeCVarioZubTitle")->text(), title);
    QCOMPARE(Accessible(w.Current()->Frame->MainPanel())->text(QAccessible::Description), QString("Kondensatkühler (optional)"));
    QVERIFY(offered != QString("Kondensatkühler (optional)") && !offered.isEmpty());
}

ROTA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
