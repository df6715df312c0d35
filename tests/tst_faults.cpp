// The program folder with a part missing or broken: each case ends in the specified or a clear
// behaviour, never a crash or a hang, and where the program runs it runs to the last step.
#include "UFormRota.h"
#include "UStartup.h"
#include "Wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

namespace {

// Walks a started program to the inquiry and fills in the mandatory fields.
void WalkToInquiry(TWizard& w)
{
    QVERIFY(w.NextUntil(33));
    const QStringList fields = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotName", "EditAngebotStr",
                                "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand", "EditAngebotTelefon"};
    for (const QString& name : fields)
        w.Find<QLineEdit>(name)->setText("x");
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void brokenParts_data();
    void brokenParts();
    void brokenCatalogue();
    void unreadableSettings();
};

void TestFaults::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFaults::brokenParts_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no lng folder") << "no lng";
    QTest::newRow("no gfx folder") << "no gfx";
    QTest::newRow("truncated pictures") << "truncated";
    QTest::newRow("garbage language file") << "garbage lng";
    QTest::newRow("language file with a name and nothing else") << "bare lng";
}

void TestFaults::brokenParts()
{
    QFETCH(QString, fault);
    TWizard w("Deutsch");
    // The wizard was started on an intact folder; start a second one on the broken folder.
    TAppFolder folder({"Deutsch"});
    if (fault == "no lng") {
        folder.Remove("lng");
    } else if (fault == "no gfx") {
        folder.Remove("gfx");
    } else if (fault == "truncated") {
        QVERIFY(QDir(folder.Path()).mkdir("gfx-copy"));
        folder.Remove("gfx");
        QVERIFY(QDir(folder.Path()).rename("gfx-copy", "gfx"));
        for (const QString& name : QDir(BuiltAppDir() + "/gfx").entryList({"*.bmp"})) {
            QFile source(BuiltAppDir() + "/gfx/" + name);
            QVERIFY(source.open(QIODevice::ReadOnly));
            folder.Write("gfx/" + name, source.read(source.size() / 3));
        }
    } else if (fault == "garbage lng") {
        QByteArray garbage(20000, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 7919) % 251);
        folder.Write("lng/Deutsch.lng", garbage);
    } else if (fault == "bare lng") {
        folder.Write("lng/Deutsch.lng", "[Language]\r\nName=Leer\r\n");
    }
    w.Program.reset();
    w.Program = StartProgram(folder.Path());
    QVERIFY(w.Program && w.Program->Rota->Created());
    w.Program->Rota->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.Program->Rota.get()));
    WalkToInquiry(w);
    QGuiApplication::clipboard()->clear();
    w.Click("BtAngebotZwischenablage");
    QVERIFY(QGuiApplication::clipboard()->text().contains("\t481-"));
    if (fault == "no gfx" || fault == "truncated") {
        // Every picture is the placeholder; the background too.
        const QImage placeholder = w.Rota().ImageEmpty->Picture();
        QCOMPARE(w.Rota().Pictures()->GetPicture(54), placeholder);
        QCOMPARE(w.Rota().Pictures()->GetPicture(65), placeholder);
    }
    if (fault == "bare lng")
        QCOMPARE(w.Rota().LblProgress->text(), QString()); // every text of a key it lacks is empty
    w.Program.reset();
}

void TestFaults::brokenCatalogue()
{
    TMessageRecorder messages;
    TAppFolder folder({"Deutsch"});
    folder.Write("catalog.ini", "[Articles]\r\nHood=486-10200-00\r\n");
    QVERIFY(!StartProgram(folder.Path()));
    QCOMPARE(messages.Messages.size(), 1);
    QVERIFY(messages.Messages[0].Text.contains(QDir::toNativeSeparators(folder.Path() + "/catalog.ini")));
    QVERIFY(messages.Messages[0].Text.contains("[Articles] BasePrefix.Kasto"));
    QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFaults::unreadableSettings()
{
    TWizard w("Deutsch");
    TAppFolder folder({"Deutsch"});
    folder.Remove("settings.ini");
    QVERIFY(QDir(folder.Path()).mkdir("settings.ini")); // there, but no file to read
    w.Program.reset();
    w.Program = StartProgram(folder.Path());
    QVERIFY(w.Program);
    WalkToInquiry(w);
    w.Messages.Messages.clear();
    w.Click("BtAngebotMail");
    QCOMPARE(w.Messages.Messages.size(), 1);
    QVERIFY(w.Messages.Messages[0].Text.contains("settings.ini"));
    // Printing and the clipboard still work.
    QGuiApplication::clipboard()->clear();
    w.Click("BtAngebotZwischenablage");
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    w.Program.reset();
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
