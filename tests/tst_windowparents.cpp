// Every window the program opens belongs to the main window. Wayland lets no program place its
// windows: a compositor puts a dialog over the window it belongs to only when it knows that window
// as the dialog's transient parent, and may otherwise put it anywhere, even behind the main window.
#include "Journey.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QTest>

namespace {

struct TOpened {
    QString Class;              // of the first modal window that opened, empty when none did
    QWindow* Parent = nullptr;  // its transient parent
};

// Notes the first modal window that opens while action runs, and closes it again at once.
TOpened FirstModal(const std::function<void()>& action)
{
    TOpened opened;
    AnswerModal(action, [&](QWidget* modal) {
        opened.Class = QString::fromLatin1(modal->metaObject()->className());
        opened.Parent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    return opened;
}

// The contact data the inquiry needs before it prints.
const QString kContact = R"(
    until 33
    type EditAngebotFirma Varnholt Laborgeräte GmbH
    type EditAngebotAbt Analytik
    type EditAngebotVorname Jürgen
    type EditAngebotName Müller
    type EditAngebotStr Hauptstraße 12a
    type EditAngebotPLZ 70173
    type EditAngebotOrt Stuttgart
    type EditAngebotLand Deutschland
    type EditAngebotTelefon +49 711 123456
    type EditAngebotEmail j.mueller@example.com
)";

} // namespace

class TestWindowParents : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void dialog_data();
    void dialog();
    void languageWindow();
};

void TestWindowParents::dialog_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");

    QTest::newRow("selection list") << "until 11" << "BtCart" << "TFormWarenkorb";
    QTest::newRow("details window") << "until 5" << "BtBasisDetails" << "TFormDetails";
    QTest::newRow("message") << "until 33" << "BtAngebotZwischenablage" << "QMessageBox";
    QTest::newRow("print dialog") << kContact << "BtAngebotDruck" << "QPrintDialog";
}

void TestWindowParents::dialog()
{
    QFETCH(QString, commands);
    QFETCH(QString, button);
    QFETCH(QString, window);
    TWizard wizard;
    QVERIFY(wizard.Started());
    TJourney journey(wizard);
    QCOMPARE(journey.Run(commands.split(QLatin1Char('\n'))), QString());
    auto* opener = wizard.Find<QAbstractButton>(button);
    QVERIFY(opener && !opener->isHidden());

    // The real message box, not the recorder.
    TMessageHandler recorder = SetMessageHandler({});
    const TOpened opened = FirstModal([opener] { QTest::mouseClick(opener, Qt::LeftButton); });
    SetMessageHandler(std::move(recorder));
    QCOMPARE(opened.Class, window);
    QVERIFY(opened.Parent);
    QCOMPARE(opened.Parent, wizard.Rota().windowHandle());
}

void TestWindowParents::languageWindow()
{
    // Two languages: the choice opens over the main window at start-up.
    TAppFolder folder({QStringLiteral("Deutsch"), QStringLiteral("English")});
    TMessageRecorder messages;
    std::unique_ptr<TProgram> program;
    const TOpened opened = FirstModal([&] { program = StartProgram(folder.Path()); });
    QVERIFY(program && program->Rota->Created());
    QCOMPARE(opened.Class, QStringLiteral("TFormLanguage"));
    QVERIFY(opened.Parent);
    QCOMPARE(opened.Parent, program->Rota->windowHandle());
}

ROTA_TEST_MAIN(TestWindowParents)
#include "tst_windowparents.moc"
