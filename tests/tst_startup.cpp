// Start-up as the user meets it: language choice, the main window's frame, the list and
// details windows, and the start-ups that must fail.
#include "PictureCatalogProbe.h"
#include "UFormDetails.h"
#include "UFormLanguage.h"
#include "UFormWarenkorb.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "UStepManager.h"
#include "Wizard.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

namespace {

// Each value is one complete way to deal with the window. "Second" is one step down from the
// preselected first entry, so with Deutsch and English offered it means English.
enum class Answer { Ok, ChooseSecondThenOk, ChooseSecondThenCancel, ChooseSecondThenCloseBox };

// Answers the language window as soon as it is shown; records what it showed.
struct TLanguageAnswer {
    QString Title;
    QStringList Items;
    // The value QComboBox gives for no selection, so a window that never came cannot pass for one
    // with its first entry preselected.
    int Preselected = -1;
    bool Shown = false;
    // Start-up runs the event loop before the window comes (the main window paints first), so
    // the answer looks for it until it is shown or this ends.
    QTimer Poll;
};

// Only arms the timer and returns, so it has to be called before StartProgram, whose event loop
// then delivers the ticks. The answer writes into `seen` long after this call, so `seen` must stay
// alive until start-up is over.
void AnswerLanguageWindow(Answer answer, TLanguageAnswer& seen)
{
    // `answer` is captured by value because the parameter is gone when the timer fires. The
    // reference to `seen` cannot dangle: the sender is its own member, and the connection ends
    // when the timer is destroyed.
    QObject::connect(&seen.Poll, &QTimer::timeout, [answer, &seen] {
        // With no modal window, or one of another class such as a message box, the cast gives null
        // and the next tick looks again.
        auto* window = qobject_cast<TFormLanguage*>(QApplication::activeModalWidget());
        if (!window)
            return;
        // Stopped before anything is clicked, so that events processed further down cannot bring a
        // second answer.
        seen.Poll.stop();
        seen.Shown = true;
        seen.Title = window->windowTitle();
        auto* list = Named<QComboBox>(*window, "ComboBoxLanguage");
        for (int i = 0; i < list->count(); ++i)
            seen.Items << list->itemText(i);
        seen.Preselected = list->currentIndex();
        if (answer != Answer::Ok) {
            // As a user picks from the list: the keyboard on the focused combo box.
            list->setFocus();
            // One step down from index 0 selects index 1.
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Cancel and the close box are kept apart because they leave different languages behind:
        // after the same move to the second entry, Cancel falls back to the first and closing
        // keeps the second.
        switch (answer) {
        case Answer::Ok:
        case Answer::ChooseSecondThenOk: QTest::mouseClick(Named<QPushButton>(*window, "BtOK"), Qt::LeftButton); break;
        case Answer::ChooseSecondThenCancel:
            QTest::mouseClick(Named<QPushButton>(*window, "BtCancel"), Qt::LeftButton);
            break;
        case Answer::ChooseSecondThenCloseBox: window->close(); break;
        }
    });
    seen.Poll.start(5);
}

} // namespace

// Test data columns are stored and fetched through Qt's metatype system. The macro specialises a
// Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void languages_data();
    void languages();
    void languagesSortedByFileName();
    void unusableLanguageFiles();
    void oneLanguageTranslatesEverything();
    void mainWindowFrame();
    void enterPressesNext();
    void cartWindow();
    void detailsWindow();
    void pictureLibraryProblems_data();
    void pictureLibraryProblems();
    void libraryReportedBeforeCatalogue();
    void failingStartUpsEndTheProcess_data();
    void failingStartUpsEndTheProcess();
};

// Qt Test runs this after each test function and each data row, when the function's locals are
// already gone. A language file still set here would leak its translation into the next start-up.
void TestStartup::cleanup()
{
    QVERIFY(LanguageFile == nullptr);
    VerifyNoWindowsLeft();
}

void TestStartup::languages_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("chosen"); // index into the offered list
    QTest::newRow("OK") << Answer::Ok << 0;
    QTest::newRow("second, OK") << Answer::ChooseSecondThenOk << 1;
    QTest::newRow("second, Cancel keeps the first") << Answer::ChooseSecondThenCancel << 0;
    QTest::newRow("second, close box keeps the second") << Answer::ChooseSecondThenCloseBox << 1;
}

// Takes the answer through a whole start-up, then checks what the window offered and which
// language the program ended up in.
void TestStartup::languages()
{
    QFETCH(Answer, answer);
    QFETCH(int, chosen);
    // Locals are destroyed in reverse order, so the program goes first, before the answer, the
    // folder and the recorder it was started with.
    TMessageRecorder messages;
    TAppFolder folder({"English", "Deutsch"});
    TLanguageAnswer seen;
    AnswerLanguageWindow(answer, seen);
    auto program = StartProgram(folder.Path());
    QVERIFY(program);
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, QString("Configuration Tool"));
    // The window's own texts are expected in English in every row, also in those that end in
    // German.
    QCOMPARE(Named<QLabel>(*program->Language, "LabelLanguage")->text(), QString("Please select your language:"));
    QCOMPARE(Named<QPushButton>(*program->Language, "BtCancel")->text(), QString("Cancel"));
    // The folder was given English first, so this order also shows the sorting. `chosen` indexes
    // this list: 0 is Deutsch, 1 is English.
    const QStringList expected = {"Deutsch", "English"};
    QCOMPARE(seen.Items, expected);
    QCOMPARE(seen.Preselected, 0);

    QVERIFY(LanguageFile);
    const QString name = expected[chosen];
    QCOMPARE(LanguageFile->ReadString("Language", "Name", ""), name);
    // The file's name shows which language was loaded, the button that the main window uses it.
    // For the Cancel row, `chosen` 0 gives Deutsch and "Weiter >>"; for the close box, 1 gives
    // English and "Next >>".
    QCOMPARE(Named<QPushButton>(*program->Rota, "BtNext")->text(), name == "English" ? QString("Next >>") : QString("Weiter >>"));
    QVERIFY(messages.Messages.isEmpty());
}

// Sorted by file name without regard to case, compared in upper case as Windows does (so "_"
// comes after the letters), whatever order the files were written in.
void TestStartup::languagesSortedByFileName()
{
    TAppFolder folder;
    // mkdir fails on a folder that exists, so this also shows that a TAppFolder made without
    // languages has no lng folder.
    QVERIFY(QDir(folder.Path()).mkdir("lng"));
    // Each file carries its own file name as its display name, so the list of names read back is
    // the order of the files.
    for (const char* file : {"zulu.lng", "_Test.lng", "english.lng", "Deutsch.lng", "BASIC.lng", "Ab.lng", "aa.lng"})
        folder.Write(QString("lng/") + file, QByteArray("[Language]\nName=") + file + "\n");
    QStringList names;
    for (const TKolmarisLanguage& language : DiscoverLanguages(folder.Path() + "/lng"))
        names << language.DisplayName;
    // "_" is 0x5F, above "Z" (0x5A) but below "z" (0x7A): in lower case _Test.lng would come
    // first. "AA" before "AB" puts aa.lng ahead of Ab.lng, which a comparison by case would
    // reverse.
    QCOMPARE(names, (QStringList{"aa.lng", "Ab.lng", "BASIC.lng", "Deutsch.lng", "english.lng", "zulu.lng", "_Test.lng"}));
}

// Starts the program once per case in a fresh folder. Cases 0 to 3 offer no usable language, case
// 4 exactly one beside a broken file; in none of them is there a choice to make, so the window
// must stay away.
void TestStartup::unusableLanguageFiles()
{
    // No folder, an empty one, files without a name, garbage, an unreadable one: no window, German.
    const QList<QList<QPair<QString, QByteArray>>> cases = {
        {},
        {{"readme.txt", "[Language]\nName=Text\n"}},
        {{"Nameless.lng", "[Language]\nName=\n[Misc]\nWelcome1=Hello\n"}, {"Garbage.lng", QByteArray(4096, '\xFE')}},
        {{"Sectionless.lng", "Name=Deutsch\n"}, {"Directory.lng/x", "[Language]\nName=Dir\n"}},
        {{"Only.lng", "[Language]\nName=Nur eine\n[Misc]\nWelcome1=Hallo und willkommen bei der\n"},
         {"Broken.lng", QByteArray("\x00\x01[Language\nName=Broken\n", 25)}},
    };
    for (int i = 0; i < cases.size(); ++i) {
        TAppFolder folder;
        // Case 0 is the one without an lng folder.
        if (i > 0)
            QVERIFY(QDir(folder.Path()).mkdir("lng"));
        for (const auto& [name, bytes] : cases[i]) {
            // "Directory.lng/x" makes a directory called Directory.lng with a file x in it, so
            // something with a language file's name cannot be read as a file.
            if (name.contains('/'))
                QVERIFY(QDir(folder.Path() + "/lng").mkpath(name.section('/', 0, 0)));
            folder.Write("lng/" + name, bytes);
        }
        TLanguageAnswer seen;
        AnswerLanguageWindow(Answer::Ok, seen);
        auto program = StartProgram(folder.Path());
        QVERIFY(program);
        QVERIFY2(!seen.Shown, qPrintable(QString("case %1").arg(i)));
        QApplication::processEvents();
        const QString greeting = program->Rota->StepManager()->Current()->Frame->MainPanel()->findChild<QLabel*>("LblWillkommenTitle")->text();
        // Only.lng is the single usable file, so it is taken without asking and its Welcome1
        // replaces the start of the greeting. In the other cases no file is set and the greeting
        // is the built-in German one.
        if (i == 4) {
            QVERIFY(LanguageFile);
            QVERIFY(greeting.startsWith("Hallo und willkommen bei der"));
        } else {
            QVERIFY(!LanguageFile);
            QVERIFY(greeting.startsWith("Herzlich Willkommen bei der"));
        }
    }
}

// Walks over texts from the main window, the cart, the details window and two steps, since each
// has to be translated for itself.
void TestStartup::oneLanguageTranslatesEverything()
{
    TWizard w("English");
    QVERIFY(w.Started());
    QVERIFY(LanguageFile);
    QCOMPARE(w.Rota().windowTitle(), QString("Zuduzivozozevidadu Rotary Evaporator"));
    QCOMPARE(w.Find<QPushButton>("BtCancel")->text(), QString("Cancel"));
    QCOMPARE(w.Find<QPushButton>("BtBack")->text(), QString("<< Back"));
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Welcome"));
    QCOMPARE(w.Program->Warenkorb->windowTitle(), QString("Your selection"));
    QCOMPARE(Named<QPushButton>(*w.Program->Warenkorb, "BtClose")->text(), QString("Close"));
    QCOMPARE(Named<QPushButton>(*w.Program->Details, "BtClose")->text(), QString("Close"));
    // What the product is, under the brand on the background of every window.
    QCOMPARE(Named<QLabel>(w.Rota(), "LblSubtitle")->text(), QString("Rotary evaporator"));
    QCOMPARE(Named<QLabel>(*w.Program->Warenkorb, "LblSubtitle")->text(), QString("Rotary evaporator"));
    QCOMPARE(Named<QLabel>(*w.Program->Details, "LblSubtitle")->text(), QString("Rotary evaporator"));
    QCOMPARE(w.Find<QLabel>("LblWillkommenTitle")->text(),
             QString("Welcome to the\r\nVarnholt\r\nZuduzivozozevidadu Rotary Evaporator!"));
    // The second step shows that texts of later steps, and the progress label that changes with
    // them, are translated as well.
    w.Next();
    QCOMPARE(w.Find<QLabel>("LblBasisAllTitle")->text(), QString("All Solvix models share these advantages:"));
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Advantages"));
}

// Pins the design's sizes and positions and the state of the buttons on the welcome step, before
// the user has done anything.
void TestStartup::mainWindowFrame()
{
    TWizard w;
    QVERIFY(w.Started());
    TFormRota& rota = w.Rota();
    QCOMPARE(rota.size(), QSize(775, 540));
    QCOMPARE(rota.windowTitle(), QString("Zuduzivozozevidadu Rotationsverdampfer"));
    // Its components are its own design's and its steps', none of the windows it parents.
    for (QObject* component : rota.Components()) {
        auto* widget = qobject_cast<QWidget*>(component);
        QVERIFY(widget);
        // The casts give both windows one type, which the braced list needs. A component fails if
        // it is one of these windows or lies inside one.
        for (QWidget* window : {static_cast<QWidget*>(w.Program->Warenkorb.get()), static_cast<QWidget*>(w.Program->Details.get())})
            QVERIFY2(widget != window && !window->isAncestorOf(widget), qPrintable(component->objectName()));
    }
    // The Next and cart buttons share their right edge at 705: 608 + 97 and 576 + 129.
    QCOMPARE(Named<QPushButton>(rota, "BtNext")->geometry(), QRect(608, 501, 97, 25));
    QCOMPARE(Named<QPushButton>(rota, "BtCart")->geometry(), QRect(576, 29, 129, 25));
    QCOMPARE(Named<QLabel>(rota, "LblProgress")->geometry(), QRect(737, 8, 27, 519));
    QVERIFY(Named<QPushButton>(rota, "BtNext")->isEnabled());
    QVERIFY(!Named<QPushButton>(rota, "BtBack")->isEnabled());
    QVERIFY(Named<QPushButton>(rota, "BtCart")->isHidden());
    QVERIFY(Named<QLabel>(rota, "LblLiftNote")->isHidden());
    QCOMPARE(Named<QLabel>(rota, "LblProgress")->text(), QString("Willkommen"));
    // Focus and default button together make Enter press Next from the start, which
    // enterPressesNext relies on.
    QVERIFY(Named<QPushButton>(rota, "BtNext")->hasFocus());
    QVERIFY(Named<QPushButton>(rota, "BtNext")->isDefault());

    // The step panel at (8, 80), the welcome greeting centred on it.
    QWidget* panel = w.Current()->Frame->MainPanel();
    QCOMPARE(panel->parentWidget(), &rota);
    QCOMPARE(panel->geometry(), QRect(8, 80, 705, 393));
    auto* greeting = w.Find<QLabel>("LblWillkommenTitle");
    // Integer halves may differ by one: the panel's middle is 705 / 2 = 352, and a label 300 wide
    // can only sit at 202 or 203, with its middle at 352 or 353.
    QVERIFY(qAbs(greeting->x() + greeting->width() / 2 - 705 / 2) <= 1);
    QCOMPARE(greeting->text().count("\r\n"), 2);
    QVERIFY(FadeSteps >= 1 && FadeSteps <= 255);
    QCOMPARE(TPictureCatalogProbe(*rota.Pictures()).LastPictureId(), 34);

    // "Abbrechen" ends at once, without a question.
    QTest::mouseClick(Named<QPushButton>(rota, "BtCancel"), Qt::LeftButton);
    QVERIFY(!rota.isVisible());
    QVERIFY(w.Messages.Messages.isEmpty());
}

// The keys go to the main window, not to a button. Return and the keypad's Enter are separate keys
// in Qt, so each is tried once: from step 2 to 3, then to 4.
void TestStartup::enterPressesNext()
{
    TWizard w;
    QVERIFY(w.Started());
    QTest::keyClick(&w.Rota(), Qt::Key_Return);
    QCOMPARE(w.CurrentId(), 3);
    QVERIFY(w.Find<QPushButton>("BtBack")->isEnabled());
    QTest::keyClick(&w.Rota(), Qt::Key_Enter);
    QCOMPARE(w.CurrentId(), 4);
    // Next disabled makes Enter do nothing.
    w.Find<QPushButton>("BtNext")->setEnabled(false);
    QTest::keyClick(&w.Rota(), Qt::Key_Return);
    QCOMPARE(w.CurrentId(), 4);
    // Escape would close a plain dialog; here it neither moves the route nor hides the window.
    QTest::keyClick(&w.Rota(), Qt::Key_Escape);
    QCOMPARE(w.CurrentId(), 4);
    QVERIFY(w.Rota().isVisible());
    // Going back works while Next is disabled, and two steps down from 4 the welcome step has Back
    // disabled again.
    w.Back();
    w.Back();
    QCOMPARE(w.CurrentId(), 2);
    QVERIFY(!w.Find<QPushButton>("BtBack")->isEnabled());
}

// Opens the cart from the summary through its button, then fills it directly with a long and an
// empty list to check the columns.
void TestStartup::cartWindow()
{
    const auto started = StartAt(StepIds::Zusammenfassung);
    QVERIFY(started);
    TWizard& w = *started;
    QVERIFY(!w.Find<QPushButton>("BtCart")->isHidden());
    TFormWarenkorb* cart = w.Program->Warenkorb.get();
    QStringList seen;
    QTreeWidget* tree = cart->findChild<QTreeWidget*>("LvListe");
    QVERIFY(tree);
    // Opened twice, because rows kept from the first opening would show up as extra rows in the
    // second.
    for (int opening = 0; opening < 2; ++opening) {
        // The window is modal, so the click does not return until the answer has pressed BtClose;
        // everything about the open window has to be read inside the answer.
        QVERIFY(AnswerModal([&] { QTest::mouseClick(w.Find<QPushButton>("BtCart"), Qt::LeftButton); }, [&](QWidget* shown) {
            QCOMPARE(shown, static_cast<QWidget*>(cart));
            QCOMPARE(tree->columnCount(), 3);
            QTreeWidgetItem* header = tree->headerItem();
            seen << QString("%1|%2|%3").arg(header->text(0), header->text(1), header->text(2));
            QCOMPARE(tree->columnWidth(0), 70);
            QCOMPARE(tree->columnWidth(2), 140);
            // The outer columns are fixed at 70 and 140, together 210, and the description takes
            // what is left of the viewport.
            QCOMPARE(tree->columnWidth(1), tree->viewport()->width() - 210);
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* row = tree->topLevelItem(i);
                seen << QString("%1|%2|%3").arg(row->text(0), row->text(1), row->text(2));
            }
            QTest::mouseClick(shown->findChild<QAbstractButton*>("BtClose"), Qt::LeftButton);
        }));
    }
    QVERIFY(!cart->isVisible());
    // The walk's Lumbra with glass set Q2 and the hood, as often as the cart was opened; the
    // information line has neither quantity nor number.
    const QStringList rows = {"Anzahl|Beschreibung|Artikelnummer", "1|Solvix Lumbra mit Glassatz Q2B|481-21210-00",
                              "|Standardschliff NS 29/32|", "1|Schutzhaube|486-10200-00"};
    QCOMPARE(seen, rows + rows);

    // A list longer than the window: the vertical scroll bar takes its width from the
    // description, so the article numbers stay in view and nothing scrolls sideways.
    TOrderList many;
    // The last argument pads the number to five digits, so the articles run from 481-00000 to
    // 481-00039.
    for (int i = 0; i < 40; ++i)
        many.append({i + 1, QString("Beschreibung %1").arg(i), QString("481-%1").arg(i, 5, 10, QChar('0'))});
    // The starting values are the failing ones, so the checks below cannot pass unless the answer
    // ran and measured the window.
    bool scrolls = false, sideways = true;
    int columns = 0, description = 0, viewport = 0;
    cart->FillList(many);
    QVERIFY(AnswerModal([&] { cart->exec(); }, [&](QWidget*) {
        // The scroll bar appears only once the shown window has been laid out, so this waits for
        // it; the events processed next let the columns follow the narrower viewport before they
        // are measured.
        scrolls = QTest::qWaitFor([&] { return tree->verticalScrollBar()->isVisible(); });
        QApplication::processEvents();
        columns = tree->columnWidth(0) + tree->columnWidth(1) + tree->columnWidth(2);
        description = tree->columnWidth(1);
        viewport = tree->viewport()->width();
        sideways = tree->horizontalScrollBar()->isVisible();
        cart->accept();
    }));
    QVERIFY(scrolls);
    // The viewport excludes the scroll bar, so equal widths mean that no column reaches under it
    // or past the edge.
    QCOMPARE(columns, viewport);
    QCOMPARE(description, viewport - 210);
    QVERIFY(!sideways);

    // An empty list still shows the three headers.
    cart->FillList({});
    QCOMPARE(tree->columnCount(), 3);
    QCOMPARE(tree->topLevelItemCount(), 0);
}

void TestStartup::detailsWindow()
{
    TWizard w;
    QVERIFY(w.Started());
    // Copied out while the window is open and compared after it has closed.
    QString caption, label, text;
    QVERIFY(AnswerModal([&] { w.Rota().ShowDetailsWindow(nullptr, "Beschreibung zu Solvix Orvex", "- eins\r\n\r\n- zwei"); },
                        [&](QWidget* shown) {
                            QVERIFY(qobject_cast<TFormDetails*>(shown));
                            caption = shown->windowTitle();
                            label = shown->findChild<QLabel*>("LblBasisTitle")->text();
                            text = shown->findChild<QPlainTextEdit*>("MemoText")->toPlainText();
                            QTest::mouseClick(shown->findChild<QAbstractButton*>("BtClose"), Qt::LeftButton);
                        }));
    QCOMPARE(caption, QString("Beschreibung zu Solvix Orvex"));
    QCOMPARE(label, caption);
    // The text control hands back plain "\n" for each "\r\n" it was given, so the blank line
    // between the entries stays a single one.
    QCOMPARE(text, QString("- eins\n\n- zwei"));
}

void TestStartup::pictureLibraryProblems_data()
{
    QTest::addColumn<QString>("library"); // "" none, "garbage", or a path to copy
    QTest::addColumn<QString>("message");
    // A missing file and a file that is no library give the same message. A library that loads but
    // lacks the function gets its own, naming "Bitmap".
    QTest::newRow("missing") << "" << TFormRota::PictureLibraryName() + " nicht gefunden!";
    QTest::newRow("not a library") << "garbage" << TFormRota::PictureLibraryName() + " nicht gefunden!";
    QTest::newRow("without Bitmap") << QString(ROTA_TEST_LIBS_DIR "/libZirUvavNoBitmap.so")
                                    << "Funktion \"Bitmap\" in " + TFormRota::PictureLibraryName() + " nicht gefunden!";
}

void TestStartup::pictureLibraryProblems()
{
    QFETCH(QString, library);
    QFETCH(QString, message);
    TMessageRecorder messages;
    TAppFolder folder({"Deutsch", "English"});
    // Removed first in every row, as QFile::copy does not overwrite an existing file.
    folder.Remove(TFormRota::PictureLibraryName());
    if (library == "garbage")
        folder.Write(TFormRota::PictureLibraryName(), QByteArray(10000, 'x'));
    else if (!library.isEmpty())
        QVERIFY(QFile::copy(library, folder.Path() + "/" + TFormRota::PictureLibraryName()));

    TLanguageAnswer seen;
    AnswerLanguageWindow(Answer::Ok, seen);
    auto program = StartProgram(folder.Path());
    // A broken picture library still yields a program object, but its main window is neither
    // created nor visible; a broken catalogue yields none, as libraryReportedBeforeCatalogue
    // checks.
    QVERIFY(program);
    QVERIFY(!program->Rota->Created());
    QVERIFY(!program->Rota->isVisible());
    QVERIFY(!program->Language); // nothing else is created, no language window
    // Gives the polling timer a chance to find a language window before its absence is checked.
    QApplication::processEvents();
    QVERIFY(!seen.Shown);
    QCOMPARE(messages.Messages.size(), 1);
    QCOMPARE(messages.Messages[0].Text, message);
    QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));
}

// With the picture library and the catalogue both broken, the library is reported, as the main
// window, made first, checks it; the catalogue alone keeps its own message.
void TestStartup::libraryReportedBeforeCatalogue()
{
    for (const bool libraryBroken : {true, false}) {
        TMessageRecorder messages;
        TAppFolder folder;
        // The catalogue is broken in both rounds, here by a line without "=", so no program comes
        // back either way and only the message tells the rounds apart.
        folder.Write("catalog.ini", "[Artikel]\r\nkaputt\r\n");
        if (libraryBroken)
            folder.Write(TFormRota::PictureLibraryName(), QByteArray(10000, 'x'));
        QVERIFY(!StartProgram(folder.Path()));
        QCOMPARE(messages.Messages.size(), 1);
        QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));
        // Must be true in the first round and false in the second. With both files broken there is
        // still a single message, the library's.
        QCOMPARE(messages.Messages[0].Text.startsWith(TFormRota::PictureLibraryName() + " nicht gefunden!"), libraryBroken);
        QVERIFY2(libraryBroken || messages.Messages[0].Text.contains("catalog.ini"), qPrintable(messages.Messages[0].Text));
    }
}

void TestStartup::failingStartUpsEndTheProcess_data()
{
    // Names the one part that is left out of the program's folder; the rest is in place.
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("caption");
    QTest::newRow("library missing") << "library" << "Um Gottes Willen:";
    QTest::newRow("catalogue missing") << "catalog" << "Um Gottes Willen:";
}

void TestStartup::failingStartUpsEndTheProcess()
{
    // The built program itself, under a virtual display: the message appears, OK ends it.
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QSKIP("Xvfb and xdotool are needed");
    QFETCH(QString, broken);
    QFETCH(QString, caption);

    QTemporaryDir dir;
    const QDir app(BuiltAppDir());
    // The program is copied while its files are linked. On Linux a running program's path resolves
    // to a link's target, so a linked one that looks beside itself would find the built folder,
    // where nothing is missing.
    QVERIFY(QFile::copy(app.filePath("rotationsverdampfer"), dir.filePath("rotationsverdampfer")));
    for (const QString& part : {QString("gfx"), QString("lng"), QString("settings.ini")})
        QVERIFY(QFile::link(app.filePath(part), dir.filePath(part)));
    if (broken != "library")
        QVERIFY(QFile::link(app.filePath(TFormRota::PictureLibraryName()), dir.filePath(TFormRota::PictureLibraryName())));
    if (broken != "catalog")
        QVERIFY(QFile::link(app.filePath("catalog.ini"), dir.filePath("catalog.ini")));

    // Xvfb picks a free display and names it once it accepts clients.
    QProcess server;
    // "-displayfd 1" makes the server write its display number to standard output, where the test
    // reads it: "7" and a line break become ":7".
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QVERIFY(server.waitForStarted());
    QVERIFY(server.waitForReadyRead(30000));
    const QString display = ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    // Overrides whatever platform the test itself runs on, since the message has to be a real X
    // window for xdotool to find it.
    env.insert("QT_QPA_PLATFORM", "xcb");

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(dir.filePath("rotationsverdampfer"), {});
    QVERIFY(program.waitForStarted());
    QProcess search;
    search.setProcessEnvironment(env);
    // "--sync" makes xdotool wait until a visible window with this title exists, so no polling is
    // needed here; the time limit below ends the wait if none comes.
    search.start(xdotool, {"search", "--sync", "--onlyvisible", "--name", caption});
    QVERIFY(search.waitForFinished(20000));
    // xdotool prints one window id per line and the first is used. Splitting empty output still
    // gives one empty string, so first() is valid and the next check reports the missing window.
    const QString window = QString::fromLatin1(search.readAllStandardOutput()).split('\n').first().trimmed();
    QVERIFY2(!window.isEmpty(), "no message window appeared");
    QProcess press;
    press.setProcessEnvironment(env);
    // Return presses the message's OK button, after which the program has to end by itself with a
    // failure code.
    press.start(xdotool, {"key", "--window", window, "Return"});
    QVERIFY(press.waitForFinished(5000));
    QVERIFY2(program.waitForFinished(20000), "the program did not end after the message");
    QVERIFY(program.exitCode() != 0);
    // Reached only when every check has passed. After a failed one the QProcess destructors kill
    // what still runs, the server last, as it was declared first.
    server.terminate();
    server.waitForFinished(5000);
}

ROTA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
