#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

TMessageRecorder::TMessageRecorder()
{
    Previous = SetMessageHandler([this](const QString& text, const QString& caption) {
        Messages.append({text, caption});
        if (OnMessage)
            OnMessage(Messages.back());
    });
}

TMessageRecorder::~TMessageRecorder()
{
    SetMessageHandler(Previous);
}

QStringList TMessageRecorder::Texts() const
{
    QStringList texts;
    for (const TMessage& m : Messages)
        texts.append(m.Text);
    return texts;
}

TLanguageScope::TLanguageScope(const QString& iniText)
    : File(std::make_unique<TIniFile>(TIniFile::FromBytes(TIniFile::EncodeWindows1252(iniText))))
    , Previous(LanguageFile)
{
    LanguageFile = File.get();
}

TLanguageScope::TLanguageScope()
    : Previous(LanguageFile)
{
    LanguageFile = nullptr;
}

TLanguageScope::~TLanguageScope()
{
    LanguageFile = Previous;
}

TCatalogScope::TCatalogScope()
    : Loaded(TArticleCatalog::Load(SourceDataDir() + QLatin1String("/catalog.ini")))
    , Previous(ArticleCatalog)
{
    ArticleCatalog = &*Loaded;
}

TCatalogScope::~TCatalogScope()
{
    ArticleCatalog = Previous;
}

QString BuiltAppDir()
{
    return QStringLiteral(ROTA_APP_DIR);
}

QString SourceDataDir()
{
    return QStringLiteral(ROTA_SOURCE_DIR "/data");
}

bool AnswerModal(const std::function<void()>& open, const std::function<void(QWidget* modal)>& answer)
{
    // The poll captures this frame, so it belongs to an object of this frame. It looks again and
    // again because open() may run the event loop before its window comes (a cross-fade, a paint).
    QObject context;
    auto* poll = new QTimer(&context);
    bool answered = false;
    QObject::connect(poll, &QTimer::timeout, &context, [&] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || answered)
            return;
        poll->stop();
        answered = true;
        answer(modal);
        if (modal && modal == QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
            else
                modal->close();
        }
    });
    poll->start(1);
    open();
    // A window that open() only shows, without waiting for it, is answered here.
    [&] { QTRY_VERIFY2(answered, "no modal window came up"); }();
    return answered;
}

void VerifyNoWindowsLeft()
{
    // Windows already blamed on an earlier test; someone may still own them, so they are closed
    // and not deleted here.
    static QList<QPointer<QWidget>> reported;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (reported.contains(window))
            continue;
        names << QStringLiteral("%1 \"%2\"").arg(window->metaObject()->className(), window->objectName());
        reported << window;
        window->close();
    }
    if (!names.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("windows left over: ") + names.join(QStringLiteral(", "))), __FILE__,
                     __LINE__);
}

char* toString(const TOrderItem& item)
{
    return QTest::toString(QStringLiteral("%1 | %2 | %3").arg(item.Quantity).arg(item.Description, item.ArticleNumber));
}

namespace {

// Warnings of Qt's platform plugins that say nothing about the program: the offscreen plugin has
// no window stacking and no size hints to hand on. Whole messages, so a new warning never passes.
const char* const kPlatformWarnings[] = {
    "This plugin does not support raise()",
    "This plugin does not support propagateSizeHints()",
};

QtMessageHandler QtTestHandler = nullptr;

} // namespace

bool IsPlatformWarning(const QString& message)
{
    return std::any_of(std::begin(kPlatformWarnings), std::end(kPlatformWarnings),
                       [&](const char* known) { return message == QLatin1String(known); });
}

namespace {

// In front of QtTest's own handler: an unexpected warning is made a failure of the current test
// through QTest::failOnWarning, which QtTest checks after the messages a test said it expects, and
// whatever test phase the warning comes in (init, the test, cleanup, initTestCase). Warnings may
// come from other threads; the lock keeps them from meeting in QtTest's list.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Recursive: a handler down the line may warn in turn.
    static QRecursiveMutex lock;
    const QMutexLocker locked(&lock);
    if (type == QtWarningMsg && !IsPlatformWarning(message))
        QTest::failOnWarning(message.toUtf8().constData());
    if (QtTestHandler)
        QtTestHandler(type, context, message);
}

} // namespace

int RunSuite(QObject* suite, int argc, char** argv)
{
    // qExec in its three parts, because QtTest installs its message handler in qInit.
    QTest::qInit(suite, argc, argv);
    QtTestHandler = qInstallMessageHandler(FailOnWarning);
    const int failed = QTest::qRun();
    qInstallMessageHandler(QtTestHandler);
    QTest::qCleanup();
    return failed;
}
