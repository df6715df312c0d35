// The program folder with a part missing or broken: each case ends in the specified or a clear
// behaviour, never a crash or a hang, and where the program runs it runs to the last step.
#include "UArticles.h"
#include "UClipboard.h"
#include "UControls.h"
#include "UFormLanguage.h"
#include "UFormRota.h"
#include "UFormWarenkorb.h"
#include "UFormDetails.h"
#include "UFrameBase.h"
#include "UInquiryInput.h"
#include "UInquiryPrint.h"
#include "UPictures.h"
#include "UReadFile.h"
#include "USettings.h"
#include "UStartup.h"
#include "Wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(TReadResult)

#if defined(__SANITIZE_ADDRESS__)
#define ROTA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROTA_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// Ends the test program when a case outlives its time, so that a hang fails the run instead of
// blocking it.
class TWatchdog
{
public:
    TWatchdog(QString what, int seconds)
        : Thread([this, what = std::move(what), seconds] {
            std::unique_lock lock(Mutex);
            if (!Ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return Done; })) {
                std::fprintf(stderr, "FAIL: %s did not end within %d s\n", qPrintable(what), seconds);
                std::_Exit(1);
            }
        })
    {
    }
    ~TWatchdog()
    {
        {
            const std::lock_guard lock(Mutex);
            Done = true;
        }
        Ended.notify_one();
        Thread.join();
    }

private:
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Done = false;
    std::thread Thread;
};

// Replaces the linked folder of a program folder by one of its own holding links to the files,
// so that a file in it can be replaced without touching the build.
void OwnFolder(const QString& root, const QString& name, const QString& source = BuiltAppDir())
{
    const QDir dir(root);
    QFile::remove(dir.filePath(name));
    QVERIFY(dir.mkdir(name));
    for (const QString& file : QDir(source + '/' + name).entryList(QDir::Files))
        QVERIFY(QFile::link(source + '/' + name + '/' + file, dir.filePath(name + '/' + file)));
}

// Puts a file that is no usable data file at path: a FIFO, a link to /dev/zero, or the shipped
// file (from source) made one byte larger than bound, sparse so that it costs no disk.
void PutSpecialFile(const QString& path, const QString& kind, const QString& source, qint64 bound)
{
    QFile::remove(path);
    if (kind == "FIFO") {
#if defined(Q_OS_UNIX)
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
#endif
    } else if (kind == "/dev/zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        QVERIFY(QFile::copy(source, path));
        QFile file(path);
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::WriteOwner));
        QVERIFY(file.resize(bound + 1));
    }
}

const QStringList kSpecialKinds = {"FIFO", "/dev/zero", "too large"};

// The data files of the program folder and the bound each is read with.
struct TDataFile {
    const char* Path;
    qint64 Bound;
};
const TDataFile kDataFiles[] = {
    {"lng/English.lng", MaxLanguageFileBytes},
    {"gfx/Hintergrund.bmp", TPictureCatalog::MaxFileBytes},
    {"settings.ini", TSettings::MaxFileBytes},
    {"catalog.ini", TArticleCatalog::MaxFileBytes},
};

// The installed program on a display, started from a folder of its own whose parts link to the
// installed ones (its language folder holds a link to "Deutsch") until a test replaces them.
class TInstalledRun
{
public:
    TInstalledRun(const QString& installed, const QString& display)
    {
        QFile::copy(installed + "/rotationsverdampfer", Path("rotationsverdampfer"));
        for (const QString& part : {TFormRota::PictureLibraryName(), QString("gfx"), QString("catalog.ini"),
                                    QString("settings.ini")})
            QFile::link(installed + '/' + part, Path(part));
        QDir(Dir.path()).mkdir("lng");
        QFile::link(installed + "/lng/Deutsch.lng", Path("lng/Deutsch.lng"));
        Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", display);
        Env.insert("QT_QPA_PLATFORM", "xcb");
        Program.setProcessEnvironment(Env);
    }
    ~TInstalledRun() { WaitForEnd(0); }
    QString Path(const QString& relative = QString()) const { return relative.isEmpty() ? Dir.path() : Dir.filePath(relative); }
    void Start()
    {
        Program.start(Path("rotationsverdampfer"), {});
        Program.waitForStarted();
    }
    // Output of a tool run against the display, within 20 seconds.
    QByteArray Tool(const QString& tool, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(Env);
        p.start(tool, args);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
        }
        return p.readAllStandardOutput();
    }
    // The program's main window once it is shown; empty when it does not come.
    QString WaitForWindow() const
    {
        return QString::fromLatin1(Tool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Rotationsverdampfer"}))
            .section('\n', 0, 0)
            .trimmed();
    }
    // Whether the program ended within ms; it is ended otherwise.
    bool WaitForEnd(int ms)
    {
        if (Program.state() == QProcess::NotRunning || Program.waitForFinished(ms))
            return true;
        Program.kill();
        Program.waitForFinished();
        return false;
    }
    QProcess Program;

private:
    QTemporaryDir Dir;
    QProcessEnvironment Env;
};

// The inquiry's mandatory fields filled in.
void FillMandatory(const TWizard& w)
{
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
    void readDataFile_data();
    void readDataFile();
    void brokenPictureLibrary_data();
    void brokenPictureLibrary();
    void hugeBadValues_data();
    void hugeBadValues();
    void pasteWithoutClipboard();
    void hugePaste_data();
    void hugePaste();
    void languageFileOfManyEntries_data();
    void languageFileOfManyEntries();
    void controlCharactersInLanguageNames();
    void tightAddressSpace();
    void printWithoutFonts();
    void clipboardEndingWithProgram();
    void outOfMemoryInAHandler();
    void specialFiles_data();
    void specialFiles();
    void installedProgramDoesNotHang_data();
    void installedProgramDoesNotHang();
    void paintsBeforeReadingLanguages();
    void firstScreenWhileReadingLanguages();
    void plainTextEverywhere();
    void encodedLanguageFiles_data();
    void encodedLanguageFiles();
    void noDisplay_data();
    void noDisplay();
    void cleanupTestCase();

private:
    // The program as `cmake --install` makes it, and a private X display, made when first needed.
    QString Installed();
    QString Display();
    std::unique_ptr<QTemporaryDir> InstallDir;
    QProcess Xvfb;
    QString DisplayName;
};

void TestFaults::cleanup()
{
    VerifyNoWindowsLeft();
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
    QVERIFY(w.Started());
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
    QVERIFY(WalkTo(w, StepIds::Angebot));
    FillMandatory(w);
    QGuiApplication::clipboard()->clear();
    w.Click("BtAngebotZwischenablage");
    QVERIFY(QGuiApplication::clipboard()->text().contains("\t481-"));
    if (fault == "no gfx" || fault == "truncated") {
        // Every picture is the placeholder; the background too.
        const QImage placeholder = w.Find<TImage>("ImageEmpty")->Picture();
        QCOMPARE(w.Rota().Pictures()->GetPicture(54), placeholder);
        QCOMPARE(w.Rota().Pictures()->GetPicture(65), placeholder);
    }
    if (fault == "bare lng")
        QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString()); // every text of a key it lacks is empty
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
    QVERIFY(w.Started());
    TAppFolder folder({"Deutsch"});
    folder.Remove("settings.ini");
    QVERIFY(QDir(folder.Path()).mkdir("settings.ini")); // there, but no file to read
    w.Program.reset();
    w.Program = StartProgram(folder.Path());
    QVERIFY(w.Program);
    QVERIFY(WalkTo(w, StepIds::Angebot));
    FillMandatory(w);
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

QString TestFaults::Installed()
{
    if (InstallDir)
        return InstallDir->path();
    InstallDir = std::make_unique<QTemporaryDir>();
    QProcess install;
    install.start(ROTA_CMAKE, {"--install", ROTA_BINARY_DIR, "--prefix", InstallDir->path()});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        InstallDir.reset();
        QTest::qFail(qPrintable("cmake --install failed: " + QString::fromLocal8Bit(install.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return InstallDir->path();
}

QString TestFaults::Display()
{
    if (!DisplayName.isEmpty())
        return DisplayName;
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        return {};
    // Xvfb picks a free display and names it once it accepts clients.
    Xvfb.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!Xvfb.waitForStarted() || !Xvfb.waitForReadyRead(30000))
        return {};
    DisplayName = ":" + QString::fromLatin1(Xvfb.readAllStandardOutput()).trimmed();
    return DisplayName;
}

void TestFaults::cleanupTestCase()
{
    if (Xvfb.state() != QProcess::NotRunning) {
        Xvfb.terminate();
        Xvfb.waitForFinished(5000);
    }
}

// Only regular files within the bound are read, links followed; nothing else is opened.
void TestFaults::readDataFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TReadResult>("result");
    QTest::newRow("at the bound") << "bound" << TReadResult::Ok;
    QTest::newRow("link to a file") << "link" << TReadResult::Ok;
    QTest::newRow("a byte more") << "larger" << TReadResult::TooLarge;
    QTest::newRow("missing") << "missing" << TReadResult::Missing;
    QTest::newRow("link to nothing") << "dangling" << TReadResult::Missing;
    QTest::newRow("folder") << "folder" << TReadResult::NotAFile;
    QTest::newRow("FIFO") << "FIFO" << TReadResult::NotAFile;
    QTest::newRow("link to /dev/zero") << "/dev/zero" << TReadResult::NotAFile;
}

void TestFaults::readDataFile()
{
    QFETCH(QString, kind);
    QFETCH(TReadResult, result);
    const TWatchdog watchdog(QTest::currentDataTag(), 20);
    QTemporaryDir dir;
    const QString path = dir.filePath("data");
    const QByteArray content(1000, 'x');
    const auto write = [](const QString& to, const QByteArray& bytes) {
        QFile file(to);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (kind == "bound" || kind == "larger") {
        write(path, kind == "bound" ? content : content + "y");
    } else if (kind == "link") {
        write(dir.filePath("target"), content);
        QVERIFY(QFile::link(dir.filePath("target"), path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(dir.filePath("nothing"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("data"));
    } else if (kind != "missing") {
        PutSpecialFile(path, kind, {}, 0);
    }
    QByteArray bytes = "stale";
    QCOMPARE(ReadDataFile(path, content.size(), bytes), result);
    QCOMPARE(bytes, result == TReadResult::Ok ? content : QByteArray());
}

void TestFaults::brokenPictureLibrary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("cut in half") << "half";
    QTest::newRow("only its headers") << "headers";
    QTest::newRow("empty") << "empty";
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("folder") << "folder";
}

// A picture library that is no whole library (an interrupted copy, a FIFO, a folder) stops start-up
// with the message for a missing one, instead of a crash in the loader or a start-up that never ends.
void TestFaults::brokenPictureLibrary()
{
    QFETCH(QString, kind);
    const TWatchdog watchdog(QTest::currentDataTag(), 60);
    TMessageRecorder messages;
    TAppFolder folder({"Deutsch"});
    const QString name = TFormRota::PictureLibraryName();
    const QString path = folder.Path() + '/' + name;
    folder.Remove(name);
    if (kind == "FIFO") {
        PutSpecialFile(path, kind, {}, 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.Path()).mkdir(name));
    } else {
        QFile built(BuiltAppDir() + '/' + name);
        QVERIFY(built.open(QIODevice::ReadOnly));
        const qint64 size = built.size();
        const qint64 kept = kind == "half" ? size / 2 : kind == "headers" ? 1024 : 0;
        folder.Write(name, built.read(kept));
    }
    auto program = StartProgram(folder.Path());
    QVERIFY(program);
    QVERIFY(!program->Rota->Created());
    QCOMPARE(messages.Texts(), QStringList{name + " nicht gefunden!"});
    QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));
}

void TestFaults::hugeBadValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("length");
    QTest::newRow("catalogue entry of 4 MB") << "catalog.ini" << 4000000;
    QTest::newRow("sales address of 60 KB") << "settings.ini" << 60000;
    QTest::newRow("catalogue entry just long enough to be cut") << "catalog.ini" << 101;
}

// A message quotes at most about 100 characters of a bad value, so it names its file and entry at
// once, in a box that fits on the screen.
void TestFaults::hugeBadValues()
{
    QFETCH(QString, file);
    QFETCH(int, length);
    const QString value = "1" + QString(length - 1, 'x');
    TMessageRecorder messages;
    TAppFolder folder({"Deutsch"});
    QString problem;
    if (file == "catalog.ini") {
        QFile shipped(BuiltAppDir() + "/catalog.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        const QRegularExpression hood("\\nHood=[^\\r\\n]*");
        QVERIFY(QString::fromLatin1(text).contains(hood));
        text = QString::fromLatin1(text).replace(hood, "\nHood=" + value).toLatin1();
        folder.Write("catalog.ini", text);
        QVERIFY(!StartProgram(folder.Path()));
        QCOMPARE(messages.Messages.size(), 1);
        problem = messages.Messages[0].Text;
        QVERIFY(problem.contains("[Articles] Hood"));
    } else {
        folder.Write("settings.ini", ("[Inquiry]\r\nSalesAddress=" + value).toLatin1());
        auto program = StartProgram(folder.Path());
        QVERIFY(program);
        problem = Settings->Problem();
        QVERIFY(problem.contains("[Inquiry] SalesAddress"));
    }
    QVERIFY(problem.contains(QDir::toNativeSeparators(folder.Path() + '/' + file)));
    QVERIFY2(problem.contains("\"" + value.left(100) + QChar(0x2026) + "\""), qPrintable(problem.left(400)));
    QVERIFY(!problem.contains(value.left(101)));

    // The real box: on the screen whole, its OK button within it, also for a text no screen holds.
    const TMessageHandler recorder = SetMessageHandler({});
    QRect box, button, screen;
    const QString tall = problem + "\n" + QString("Wort ").repeated(length / 5) + "\nEnde";
    const bool answered = AnswerModal([&] { ShowMessage(tall); }, [&](QWidget* modal) {
        box = modal->frameGeometry();
        screen = modal->screen()->availableGeometry();
        const auto* ok = modal->findChild<QAbstractButton*>();
        button = ok ? QRect(ok->mapTo(modal, QPoint()), ok->size()) : QRect();
        modal->close();
    });
    SetMessageHandler(recorder);
    QVERIFY(answered);
    QVERIFY2(screen.contains(box), qPrintable(QString("%1 x %2 at %3, %4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
    QVERIFY(!button.isEmpty() && QRect(QPoint(), box.size()).contains(button));
}

// Pasting with nothing on the clipboard (no owner on X11 or Wayland: the program that copied has
// ended, or none has copied since login) leaves every multi-line box as it was, by any paste key.
// Such a clipboard gives data without a single format, which the clipboard here is given.
void TestFaults::pasteWithoutClipboard()
{
    const auto empty = [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); };
    const auto started = StartAt(StepIds::Angebot, {.Language = "Deutsch"});
    QVERIFY(started);
    TWizard& w = *started;
    QList<QPlainTextEdit*> memos;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            memos << memo;
    QVERIFY(memos.contains(w.Find<QPlainTextEdit>("MemoAngebotAnmerkungen")));
    for (QPlainTextEdit* memo : memos) {
        const QString name = memo->objectName();
        QVERIFY2(qobject_cast<TCoolMemo*>(memo), qPrintable(name + " is no TCoolMemo, so not guarded"));
        const QString before = memo->toPlainText();
        for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
            empty();
            QTest::keySequence(memo, keys);
        }
        empty();
        memo->paste();
        QCOMPARE(memo->toPlainText(), before);
    }
    // A text on the clipboard still pastes.
    auto* remarks = w.Find<QPlainTextEdit>("MemoAngebotAnmerkungen");
    QGuiApplication::clipboard()->setText("Bitte bis Freitag.");
    QTest::keySequence(remarks, QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(remarks->toPlainText(), QString("Bitte bis Freitag."));
}

void TestFaults::hugePaste_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::newRow("remarks, Ctrl+V") << "MemoAngebotAnmerkungen" << "paste" << "";
    QTest::newRow("remarks, Ctrl+V over a selection") << "MemoAngebotAnmerkungen" << "paste over" << "Erste Zeile\nzweite";
    QTest::newRow("remarks, a drop") << "MemoAngebotAnmerkungen" << "drop" << "Schon da\n";
    QTest::newRow("remarks, three characters left") << "MemoAngebotAnmerkungen" << "paste" << QString(497, 'r');
    QTest::newRow("department, Ctrl+V") << "EditAngebotAbt" << "paste" << "";
    QTest::newRow("department, Ctrl+V over a selection") << "EditAngebotAbt" << "paste over" << "Einkauf";
    QTest::newRow("department, a drop") << "EditAngebotAbt" << "drop" << "Labor ";
}

// 10 MB of text pasted or dropped into a box reach the document only as far as the box takes
// them: the remarks their characters left, a line break counting two; a contact box its own
// limit, never half of a character outside the basic plane.
void TestFaults::hugePaste()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, before);
    const auto started = StartAt(StepIds::Angebot, {.Language = "Deutsch"});
    QVERIFY(started);
    TWizard& w = *started;
    QWidget* target = w.Find<QWidget>(box);
    auto* memo = qobject_cast<QPlainTextEdit*>(target);
    auto* edit = qobject_cast<QLineEdit*>(target);
    QVERIFY(memo || edit);
    // Lines of CR LF, with a character outside the basic plane where the contact box's limit falls.
    QString huge = QString(49, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    while (huge.size() < 10'000'000)
        huge += QStringLiteral("Zeile mit Text \xE4\r\n");
    auto* mime = new QMimeData;
    mime->setText(huge);

    qsizetype added = 0;
    if (memo) {
        memo->setPlainText(before);
        memo->moveCursor(QTextCursor::End);
        QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                         [&](int, int, int charsAdded) { added += charsAdded; });
    } else {
        edit->setText(before);
    }
    if (how == "paste over") {
        if (memo)
            memo->selectAll();
        else
            edit->selectAll();
    }
    QWidget* receiver = memo ? memo->viewport() : target;
    if (how == "drop") {
        // After the text there.
        const QPoint at = memo ? QPoint(receiver->width() / 2, receiver->height() - 4) : QPoint(target->width() - 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &move);
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &drop);
        delete mime;
    } else {
        QGuiApplication::clipboard()->setMimeData(mime);
        QTest::keySequence(target, QKeySequence(Qt::CTRL | Qt::Key_V));
    }

    const QString kept = before.left(how == "paste over" ? 0 : before.size());
    if (memo) {
        // Whatever was there before stays; the paste fills exactly what was left.
        const QString text = memo->toPlainText();
        const int room = RemarksLimit - RemarksLength(kept);
        QVERIFY2(added <= room, qPrintable(QString("%1 characters went into the document for %2 left").arg(added).arg(room)));
        QCOMPARE(RemarksLength(text), RemarksLimit);
        QVERIFY(text.startsWith(kept));
        QVERIFY(text.contains("Zeile mit Text \u00E4\n") || room < 60);
        QVERIFY(!text.contains('\r'));
        QCOMPARE(w.Find<QLabel>("LblAngebotAnmerkungen")->text(), QString("Anmerkungen (noch 0 Zeichen):"));
    } else {
        const QString text = edit->text();
        QCOMPARE(text.size(), kept.size() + 49 <= edit->maxLength() ? qsizetype(kept.size() + 49) : qsizetype(edit->maxLength()));
        QVERIFY(!text.back().isHighSurrogate());
        // Ctrl+Z takes back the paste alone, and what was typed after it is a step of its own.
        if (text.size() < edit->maxLength()) {
            QTest::keyClicks(target, "z");
            QTest::keySequence(target, QKeySequence::Undo);
            QCOMPARE(edit->text(), text);
        }
        QTest::keySequence(target, QKeySequence::Undo);
        QCOMPARE(edit->text(), before);
    }
}

void TestFaults::languageFileOfManyEntries_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("usable");
    QTest::newRow("350,000 sections of a key each, 4 MiB") << 350000 << 1 << false;
    QTest::newRow("one section of 25,000 keys") << 1 << 25000 << false;
    QTest::newRow("2,000 sections, 20,000 keys") << TIniFile::MaxSections - 1 << TIniFile::MaxKeys / (TIniFile::MaxSections - 1) << true;
}

// A language file of more sections or keys than any real one has counts as unusable, however
// few bytes it takes: each section would cost a table of its own.
void TestFaults::languageFileOfManyEntries()
{
    QFETCH(int, sections);
    QFETCH(int, keys);
    QFETCH(bool, usable);
    QByteArray bytes = "[Language]\nName=Viele\n";
    const auto name = [](int n) { return QByteArray::number(n, 36); };
    for (int s = 0; s < sections; ++s) {
        bytes += '[' + name(s) + "]\n";
        for (int k = 0; k < keys; ++k)
            bytes += name(k) + "=1\n";
    }
    QVERIFY(bytes.size() <= MaxLanguageFileBytes);
    TMessageRecorder messages;
    TAppFolder folder({"Deutsch"});
    folder.Write("lng/Viele.lng", bytes);
    QCOMPARE(TIniFile(folder.Path() + "/lng/Viele.lng", MaxLanguageFileBytes).ReadResult(),
             usable ? TReadResult::Ok : TReadResult::TooMany);
    QStringList names;
    for (const TKolmarisLanguage& language : DiscoverLanguages(folder.Path() + "/lng"))
        names << language.DisplayName;
    QCOMPARE(names, usable ? QStringList({"Deutsch", "Viele"}) : QStringList{"Deutsch"});
}

// A NUL in a language's name goes like any other control character; a file that starts with one
// is no language file, as one that starts with any other byte that is no text.
void TestFaults::controlCharactersInLanguageNames()
{
    TAppFolder folder;
    QVERIFY(QDir(folder.Path()).mkdir("lng"));
    const QList<QPair<QString, QByteArray>> files = {
        {"A.lng", QByteArray("[Language]\r\nName=Deu\0tsch\x01\r\n", 28)},
        {"B.lng", QByteArray("[Language]\r\nName=\0\x7F\x81\r\n", 22)},
        {"C.lng", QByteArray("\0[Language]\r\nName=Null vorn\r\n", 29)},
        {"D.lng", QByteArray("\x02[Language]\r\nName=Zwei vorn\r\n")},
        {"E.lng", QByteArray("[Language]\r\nName=\0Null im Namen\r\n", 33)},
    };
    for (const auto& [file, bytes] : files)
        folder.Write("lng/" + file, bytes);
    QStringList names;
    for (const TKolmarisLanguage& language : DiscoverLanguages(folder.Path() + "/lng"))
        names << language.DisplayName;
    QCOMPARE(names, (QStringList{"Deutsch", "Null im Namen"}));
}

namespace {

// The keys that walk the program from its welcome screen to the inquiry, with Deutsch alone:
// Next, the base questions answered, Next, the glass questions answered, then Next on every step.
const QStringList kWalkToInquiry = [] {
    QStringList keys = {"Return", "Return", "space", "Tab", "Right", "space", "Return", "Return", "space", "Tab", "space"};
    for (int i = 0; i < 12; ++i)
        keys << "Return";
    return keys;
}();

} // namespace

// In an address space of 600 MB the installed program walks to the inquiry and copies its order
// list; it used to reserve a gigabyte for arenas and thread stacks and died on the way.
void TestFaults::tightAddressSpace()
{
#if defined(ROTA_ADDRESS_SANITIZER)
    QSKIP("the address sanitizer reserves terabytes of shadow memory");
#elif defined(Q_OS_UNIX)
    const QString display = Display();
    if (display.isEmpty() || QStandardPaths::findExecutable("xclip").isEmpty())
        QSKIP("Xvfb, xdotool and xclip are needed");
    const QString installed = Installed();
    QVERIFY(!installed.isEmpty());
    TInstalledRun run(installed, display);
    run.Program.setChildProcessModifier([] {
        const rlimit limit{600'000'000, 600'000'000};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    run.Start();
    const QString window = run.WaitForWindow();
    QVERIFY2(!window.isEmpty(), "the main window did not appear");
    run.Tool("xdotool", {"mousemove", "--window", window, "20", "20"});
    for (const QString& key : kWalkToInquiry)
        run.Tool("xdotool", {"key", "--window", window, key});
    // "Zwischenablage", until the order list is on the clipboard.
    QByteArray copied;
    QVERIFY(QTest::qWaitFor([&] {
        if (run.Program.state() == QProcess::NotRunning)
            return true;
        run.Tool("xdotool", {"mousemove", "--window", window, "646", "447", "click", "1"});
        copied = run.Tool("xclip", {"-o", "-selection", "clipboard"});
        return copied.contains("\t481-");
    }, 60000));
    QVERIFY2(run.Program.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(run.Program.readAllStandardError())));
    QVERIFY(copied.contains("\t481-"));
    run.Program.kill();
#else
    QSKIP("an address-space limit of the system's own");
#endif
}

// With no font at all printing reports that it failed, instead of a printout of black bars taken
// for printed. A program of its own, since a process reads the fonts once.
void TestFaults::printWithoutFonts()
{
    if (qEnvironmentVariableIsSet("ROTA_TEST_NO_FONTS")) {
        const auto started = StartAt(StepIds::Angebot, {.Language = "Deutsch"});
        QVERIFY(started);
        FillMandatory(*started);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("Anfrage.pdf");
        const TPrintDialog previous = SetPrintDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return TPrintChoice::Print;
        });
        started->Messages.Messages.clear();
        started->Click("BtAngebotDruck");
        SetPrintDialog(previous);
        QCOMPARE(started->Messages.Texts(), QStringList{"Die Anfrage konnte nicht gedruckt werden."});
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>"
                 + dir.filePath("cache").toUtf8() + "</cachedir></fontconfig>\n");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ROTA_TEST_NO_FONTS", "1");
    env.insert("FONTCONFIG_FILE", config.fileName());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"printWithoutFonts"});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains("PASS   : TestFaults::printWithoutFonts()"), qPrintable(output));
}

// Where the clipboard ends with the program, its notice says to paste while the program is open.
void TestFaults::clipboardEndingWithProgram()
{
    const auto started = StartAt(StepIds::Angebot, {.Language = "English"});
    QVERIFY(started);
    TWizard& w = *started;
    for (const bool outlives : {true, false}) {
        const auto previous = SetClipboardOutlivesProgram([outlives] { return outlives; });
        w.Messages.Messages.clear();
        w.Click("BtAngebotZwischenablage");
        SetClipboardOutlivesProgram(previous);
        QCOMPARE(w.Messages.Texts(), QStringList{outlives ? "The list has been copied to the clipboard."
                                                          : "The list has been copied to the clipboard. It stays there as "
                                                            "long as this program is open: paste it before you close the program."});
        QVERIFY(QGuiApplication::clipboard()->text().contains("\t481-"));
    }
}

// An allocation that fails in a handler (a huge paste in a tight address space) ends in a message
// of the program's language, not in one of the C++ library's words, nor in an abort.
void TestFaults::outOfMemoryInAHandler()
{
    const auto started = StartAt(StepIds::Angebot, {.Language = "English"});
    QVERIFY(started);
    auto* remarks = qobject_cast<TCoolMemo*>(started->Find<QPlainTextEdit>("MemoAngebotAnmerkungen"));
    QVERIFY(remarks);
    remarks->FitInsertion = [](const QString&) -> QString { throw std::bad_alloc(); };
    QGuiApplication::clipboard()->setText("Bitte bis Freitag.");
    started->Messages.Messages.clear();
    QTest::keySequence(remarks, QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(started->Messages.Texts(), QStringList{"There is not enough memory for this. Your entries are kept."});
    QCOMPARE(remarks->toPlainText(), QString());
}

void TestFaults::specialFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<QString>("kind");
    for (const TDataFile& data : kDataFiles)
        for (const QString& kind : kSpecialKinds)
            QTest::addRow("%s as %s", data.Path, qPrintable(kind)) << QString(data.Path) << data.Bound << kind;
}

// A data file that is a FIFO, a device or too large is never read: the program starts at once and
// treats it as unusable (language not offered, placeholder picture, settings and catalogue
// messages).
void TestFaults::specialFiles()
{
    QFETCH(QString, file);
    QFETCH(qint64, bound);
    QFETCH(QString, kind);
    const TWatchdog watchdog(QTest::currentDataTag(), 60);
    TMessageRecorder messages;
    // Two languages where a language file is tried, so that one left over shows no window.
    TAppFolder folder(file.startsWith("lng/") ? QStringList{"Deutsch", "English"} : QStringList{"Deutsch"});
    if (file.startsWith("gfx/"))
        OwnFolder(folder.Path(), "gfx");
    PutSpecialFile(folder.Path() + '/' + file, kind, BuiltAppDir() + '/' + file, bound);

    // A language window would mean the file was offered; it is closed and remembered.
    bool languageWindow = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            languageWindow = true;
            modal->close();
        }
    });
    poll.start(5);
    auto program = StartProgram(folder.Path());
    poll.stop();
    QVERIFY(!languageWindow);

    if (file == "catalog.ini") {
        QVERIFY(!program);
        QCOMPARE(messages.Messages.size(), 1);
        QVERIFY(messages.Messages[0].Text.contains(QDir::toNativeSeparators(folder.Path() + "/catalog.ini")));
        return;
    }
    QVERIFY(program && program->Rota->Created());
    if (file.startsWith("lng/")) {
        QCOMPARE(Languages.size(), 1);
        QCOMPARE(Languages[0].DisplayName, QString("Deutsch"));
    } else if (file.startsWith("gfx/")) {
        QCOMPARE(program->Rota->Pictures()->GetPicture(54), Named<TImage>(*program->Rota, "ImageEmpty")->Picture());
    } else {
        QVERIFY(Settings->SalesAddress.isEmpty());
        QVERIFY(Settings->Problem().contains("settings.ini"));
    }
    QVERIFY(messages.Messages.isEmpty());
}

void TestFaults::installedProgramDoesNotHang_data()
{
    QTest::addColumn<QString>("file");
    for (const TDataFile& data : kDataFiles)
        for (const QString& kind : {QString("FIFO"), QString("/dev/zero")})
            if (QString(data.Path) != "catalog.ini")
                QTest::addRow("%s as %s", data.Path, qPrintable(kind)) << QString(data.Path) + '|' + kind;
}

// The installed program itself on a real display: with a FIFO or /dev/zero in place of a data
// file its window appears and "Abbrechen" ends it, within a time limit.
void TestFaults::installedProgramDoesNotHang()
{
    QFETCH(QString, file);
    const QString display = Display();
    if (display.isEmpty())
        QSKIP("Xvfb and xdotool are needed");
    const QString installed = Installed();
    QVERIFY(!installed.isEmpty());
    TInstalledRun run(installed, display);
    const QString path = file.section('|', 0, 0);
    if (path.startsWith("gfx/"))
        OwnFolder(run.Path(), "gfx", installed);
    PutSpecialFile(run.Path(path), file.section('|', 1), {}, 0);

    run.Start();
    const QString window = run.WaitForWindow();
    QVERIFY2(!window.isEmpty(), "the main window did not appear");
    // "Abbrechen", as the user clicks it.
    run.Tool("xdotool", {"mousemove", "--window", window, "448", "513", "click", "1"});
    QVERIFY2(run.WaitForEnd(10000), "\"Abbrechen\" did not end the program");
    QCOMPARE(run.Program.exitStatus(), QProcess::NormalExit);
}

// On a real display, the first picture of the window is the welcome screen, also while a long
// read of language files is still going on, never an empty (black) window.
void TestFaults::firstScreenWhileReadingLanguages()
{
    const QString display = Display();
    const QString import = QStandardPaths::findExecutable("import", {"/usr/bin"});
    if (display.isEmpty() || import.isEmpty())
        QSKIP("Xvfb, xdotool and ImageMagick are needed");
    const QString installed = Installed();
    QVERIFY(!installed.isEmpty());
    TInstalledRun run(installed, display);
    // Language files at the size bound, of lines to parse: reading them takes a second or more.
    QByteArray big = "[Misc]\r\n";
    for (int i = 0; big.size() < MaxLanguageFileBytes - 100; ++i)
        big += "Eintrag" + QByteArray::number(i) + "=Ein Wert, der gelesen werden will\r\n";
    for (int i = 0; i < 12; ++i) {
        QFile file(run.Path(QString("lng/Gross%1.lng").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(big);
    }
    run.Start();
    const QString window = run.WaitForWindow();
    QVERIFY2(!window.isEmpty(), "the main window did not appear");
    const QImage shot = QImage::fromData(run.Tool(import, {"-window", window, "png:-"}), "PNG");
    QVERIFY(!shot.isNull());
    // The welcome screen is light; an unpainted window is black.
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8)
            dark += qGray(shot.pixel(x, y)) < 32;
    QVERIFY2(dark * 64 < shot.width() * shot.height() / 2, "the window was shown empty");
}

// The welcome screen is painted before the language files are read, not left empty meanwhile.
void TestFaults::paintsBeforeReadingLanguages()
{
    struct TFirstPaint : QObject {
        bool Seen = false;
        qsizetype LanguagesThen = -1;
        const TIniFile* FileThen = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!Seen && event->type() == QEvent::Paint && widget && widget->window()->objectName() == "FormRota") {
                Seen = true;
                LanguagesThen = Languages.size();
                FileThen = LanguageFile;
            }
            return false;
        }
    } first;
    TMessageRecorder messages;
    TAppFolder folder({"English"});
    Languages.clear();
    qApp->installEventFilter(&first);
    auto program = StartProgram(folder.Path());
    qApp->removeEventFilter(&first);
    QVERIFY(program && LanguageFile);
    QVERIFY(first.Seen);
    QCOMPARE(first.LanguagesThen, 0);
    QCOMPARE(first.FileThen, nullptr);
    QCOMPARE(Named<QPushButton>(*program->Rota, "BtNext")->text(), QString("Next >>"));
}

// Markup in a language file or a message is shown as text: no formatting, no picture loaded.
void TestFaults::plainTextEverywhere()
{
    const QString markup = R"(<b>fett</b> <img src="/usr/share/pixmaps/debian-logo.png">)";
    TAppFolder folder({"Deutsch"});
    QFile shipped(BuiltAppDir() + "/lng/Deutsch.lng");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The first entry of a key wins, so these come before the shipped ones.
    folder.Write("lng/Deutsch.lng", "[FormRota]\r\nFormRota.LblLiftNote.Caption=" + markup.toLatin1()
                                        + "\r\n[Misc]\r\nWelcome1=" + markup.toLatin1() + "\r\n" + shipped.readAll());
    TWizard w;
    QVERIFY(w.Started());
    w.Program.reset();
    w.Program = StartProgram(folder.Path());
    QVERIFY(w.Program);
    QCOMPARE(w.Find<QLabel>("LblLiftNote")->text(), markup);
    QVERIFY(w.Find<QLabel>("LblWillkommenTitle")->text().startsWith(markup + "\r\n"));

    QList<QWidget*> windows = {&w.Rota(), w.Program->Warenkorb.get(), w.Program->Details.get(), w.Program->Language.get()};
    for (TStepId id = 2; id <= 33; ++id)
        if (TStep* step = w.Manager().FindStep(id))
            windows << step->Frame.get() << step->Frame->MainPanel();
    int labels = 0;
    for (QWidget* window : windows)
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            ++labels;
        }
    QVERIFY(labels > 100);
    w.Program.reset();

    // A message box, as the catalogue's message shows a wrong value.
    const TMessageHandler recorder = SetMessageHandler({});
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    const bool answered = AnswerModal([&] { ShowMessage("Wert \"" + markup + "\"", "Um Gottes Willen:"); },
                                      [&](QWidget* modal) {
                                          auto* box = qobject_cast<QMessageBox*>(modal);
                                          QVERIFY(box);
                                          shown = box->text();
                                          format = box->textFormat();
                                          box->accept();
                                      });
    SetMessageHandler(recorder);
    QVERIFY(answered);
    QCOMPARE(shown, "Wert \"" + markup + "\"");
    QCOMPARE(format, Qt::PlainText);
}

void TestFaults::encodedLanguageFiles_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8 with byte-order mark") << "UTF-8";
    QTest::newRow("UTF-16 LE with byte-order mark") << "UTF-16LE";
    QTest::newRow("UTF-16 BE with byte-order mark") << "UTF-16BE";
}

// A language file an editor saved as UTF-8 or as "Unicode" in either byte order keeps its umlauts.
void TestFaults::encodedLanguageFiles()
{
    QFETCH(QString, encoding);
    QFile shipped(BuiltAppDir() + "/lng/Deutsch.lng");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QString text = TIniFile::DecodeWindows1252(shipped.readAll());
    QByteArray bytes;
    if (encoding == "UTF-8") {
        bytes = "\xEF\xBB\xBF" + text.toUtf8();
    } else {
        const bool big = encoding == "UTF-16BE";
        bytes = big ? "\xFE\xFF" : "\xFF\xFE";
        for (const QChar c : text) {
            const char low = static_cast<char>(c.unicode() & 0xFF), high = static_cast<char>(c.unicode() >> 8);
            bytes.append(big ? high : low).append(big ? low : high);
        }
    }
    TWizard w;
    QVERIFY(w.Started());
    TAppFolder folder({"Deutsch"});
    folder.Write("lng/Deutsch.lng", bytes);
    w.Program.reset();
    w.Program = StartProgram(folder.Path());
    QVERIFY(w.Program && LanguageFile);
    QCOMPARE(Languages.size(), 1);
    QCOMPARE(w.Find<QPushButton>("BtBack")->text(), QString::fromUtf8("<< Zurück"));
    QCOMPARE(GetText("", "Anfrage.Text3"), QString::fromUtf8("Mit freundlichen Grüßen"));
    w.Program.reset();
}

void TestFaults::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("none named") << QString();
    QTest::newRow("one that is not there") << ":4711";
}

// Without a display the program says so in one line and ends with 1, instead of Qt's abort.
void TestFaults::noDisplay()
{
    QFETCH(QString, display);
    auto env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(BuiltAppDir() + "/rotationsverdampfer", {});
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(error.count('\n'), 1);
    QVERIFY2(error.startsWith("rotationsverdampfer: no display to show the window on ("), qPrintable(error));
}

ROTA_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
