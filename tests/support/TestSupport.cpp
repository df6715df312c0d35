#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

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
