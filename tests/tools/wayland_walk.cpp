// Walks the real wizard along a journey on a Wayland compositor and checks what leaves the
// program there: the clipboard as another client reads it, the e-mail as the mail handler gets it,
// and the windows as the compositor places them.
//
//   rota_wayland_walk JOURNEY OUTDIR MAIL_ARGS
//
// The journey must end on the inquiry step with the contact data filled in. "shot NAME" and the
// windows the journey opens are saved as OUTDIR/NAME.png, pictures of the whole compositor output
// (weston's screenshooter, so weston must run with --debug). The mail handler that xdg-open finds
// must write its arguments, NUL-separated, to MAIL_ARGS. Exits non-zero on the first failed check.
#include "Journey.h"
#include "UInquiryClipboard.h"
#include "UInquiryMail.h"
#include "UMailClient.h"
#include "USettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

namespace {

QString OutDir;
int Failures = 0;

void Check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++Failures;
}

// Sees a window's next frame callback: the compositor has shown what the window drew before.
class TFrameWatch : public QObject
{
public:
    bool Shown = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Shown = true;
        return false;
    }
};

// Waits until the compositor shows what every window of the program has drawn.
void WaitUntilShown()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isExposed())
            continue;
        TFrameWatch watch;
        window->installEventFilter(&watch);
        window->requestUpdate();
        // A frame that never comes is left for the screenshot comparison to show.
        if (!QTest::qWaitFor([&] { return watch.Shown; }, 10000))
            qWarning("wayland_walk: no frame shown within 10 s");
        window->removeEventFilter(&watch);
    }
}

// The compositor's whole output once the last change is on screen.
void Screenshot(const QString& name)
{
    WaitUntilShown();
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    const bool ran = shooter.waitForFinished(30000) && shooter.exitStatus() == QProcess::NormalExit
                     && shooter.exitCode() == 0;
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    const QString target = OutDir + QLatin1Char('/') + name + QLatin1String(".png");
    QFile::remove(target);
    Check(ran && files.size() == 1 && QFile::copy(dir.filePath(files.value(0)), target), QStringLiteral("screenshot %1").arg(target));
}

bool BelongsToMainWindow(QWidget* window, TWizard& wizard)
{
    return window->windowHandle() && window->windowHandle()->transientParent() == wizard.Rota().windowHandle();
}

// The clipboard as another Wayland client reads it; our event loop must run to hand it over.
QString PastedByAnotherClient()
{
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                             QStringLiteral("text/plain;charset=utf-8")});
    if (!QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 30000)) {
        paste.kill();
        paste.waitForFinished();
        return QStringLiteral("(wl-paste did not finish)");
    }
    return QString::fromUtf8(paste.readAllStandardOutput());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A Qt warning fails the walk, as it fails a suite.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && !IsPlatformWarning(message))
            Check(false, QStringLiteral("no Qt warning, but: ") + message);
        if (previous)
            previous(type, context, message);
    });
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (argc != 4)
        qFatal("usage: rota_wayland_walk JOURNEY OUTDIR MAIL_ARGS");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", argv[1]);
    OutDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(OutDir);
    const QString mailArgs = QString::fromLocal8Bit(argv[3]);
    Check(QGuiApplication::platformName() == QLatin1String("wayland"),
          QStringLiteral("runs on the Qt platform \"%1\"").arg(QGuiApplication::platformName()));

    TWizard wizard(QStringLiteral("Deutsch"));
    TJourney journey(wizard);
    journey.OnShot = [](const QString& name, QWidget*) { Screenshot(name); };
    journey.OnModal = [&wizard](const QString& name, QWidget* dialog) {
        Check(BelongsToMainWindow(dialog, wizard), QStringLiteral("%1 belongs to the main window").arg(name));
        Screenshot(name);
    };
    const QString error = journey.Run(QTextStream(&file).readAll().split(QLatin1Char('\n')));
    if (!error.isEmpty())
        qFatal("%s: %s", argv[1], qPrintable(error));
    if (wizard.CurrentId() != 33)
        qFatal("the journey must end on the inquiry step");
    const TOrderList order = wizard.Config().BuildOrderList();

    // A paste while the clipboard has no owner, by key and from the menu: nothing, and the
    // program goes on.
    auto* remarks = wizard.Find<QPlainTextEdit>(QStringLiteral("MemoAngebotAnmerkungen"));
    const QString typed = remarks->toPlainText();
    QGuiApplication::clipboard()->clear();
    Check(QTest::qWaitFor([] { return QGuiApplication::clipboard()->mimeData()->formats().isEmpty(); }, 30000),
          QStringLiteral("the clipboard has no owner"));
    QTest::keySequence(remarks, QKeySequence(Qt::CTRL | Qt::Key_V));
    QTest::keySequence(remarks, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    remarks->paste();
    Check(remarks->toPlainText() == typed, QStringLiteral("a paste from an empty clipboard changes nothing"));

    // The clipboard, with the real message box as the user sees it.
    TMessageHandler recorder = SetMessageHandler({});
    const bool answered = AnswerModal(
        [&wizard] { QTest::mouseClick(wizard.Find<QAbstractButton>(QStringLiteral("BtAngebotZwischenablage")), Qt::LeftButton); },
        [&wizard](QWidget* modal) {
            auto* box = qobject_cast<QDialog*>(modal);
            Check(box && BelongsToMainWindow(box, wizard), QStringLiteral("the message belongs to the main window"));
            Screenshot(QStringLiteral("wayland-clipboard-message"));
            if (box)
                box->accept();
        });
    Check(answered, QStringLiteral("the clipboard message shows"));
    SetMessageHandler(std::move(recorder));
    const QString expected = ClipboardText(order);
    Check(QGuiApplication::clipboard()->text() == expected, QStringLiteral("the program holds the order list on the clipboard"));
    const QString pasted = PastedByAnotherClient();
    Check(pasted == expected, QStringLiteral("another client pastes the order list:\n%1").arg(pasted));

    // The e-mail through xdg-open, as the mail handler receives it.
    QTest::mouseClick(wizard.Find<QAbstractButton>(QStringLiteral("BtAngebotMail")), Qt::LeftButton);
    QFile args(mailArgs);
    // The handler moves its file into place whole.
    Check(QTest::qWaitFor([&] { return args.exists() && args.size() > 0; }, 60000), QStringLiteral("the mail handler runs"));
    QByteArray received;
    if (args.open(QIODevice::ReadOnly))
        received = args.readAll();
    const QByteArray sent = MailtoUrl(Settings ? Settings->SalesAddress : QString(), MailSubject(),
                                      MailBody(wizard.Config(), order))
                            + '\0';
    Check(received == sent, QStringLiteral("the mail handler receives the inquiry intact"));
    Check(wizard.Messages.Texts().isEmpty(), QStringLiteral("no message: %1").arg(wizard.Messages.Texts().join(QLatin1String(" / "))));
    return Failures == 0 ? 0 : 1;
}
