#include "UMailClient.h"

#include "UMessages.h"
#include "USimpleMapi.h"

#include <QDesktopServices>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <thread>

#if defined(Q_OS_WIN)
#include <objbase.h>
#include <windows.h>
#endif

namespace {

std::unique_ptr<TMailClient>& Installed()
{
    static std::unique_ptr<TMailClient> client;
    return client;
}

// Lines end with CR LF, whatever they ended with before.
QString CrLfLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    return result.replace(lineEnd, QStringLiteral("\r\n"));
}

void Report(const TMailClient::TDone& done, int result)
{
    if (done)
        Guarded([&] { done(result); });
}

} // namespace

QByteArray MailtoUrl(const QString& recipient, const QString& subject, const QString& body)
{
    // The address keeps its "@", which separates its parts; everything else is data.
    return QByteArrayLiteral("mailto:") + recipient.toUtf8().toPercentEncoding("@")
           + QByteArrayLiteral("?subject=") + CrLfLines(subject).toUtf8().toPercentEncoding()
           + QByteArrayLiteral("&body=") + CrLfLines(body).toUtf8().toPercentEncoding();
}

bool TMailClient::MayCut(const QString&, const QString&, const QString&) const
{
    return false;
}

bool TXdgMailClient::MayCut(const QString& recipient, const QString& subject, const QString& body) const
{
    return MailtoUrl(recipient, subject, body).size() > SafeLength;
}

void TXdgMailClient::Send(QWidget*, const QString& recipient, const QString& subject, const QString& body, TDone done)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        // Reported from the event loop, as a started send would be.
        QTimer::singleShot(0, [done] { Report(done, Failed); });
        return;
    }
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(MailtoUrl(recipient, subject, body))});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, done](int exitCode, QProcess::ExitStatus status) {
        Report(done, status == QProcess::NormalExit ? exitCode : Failed);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
        // Only a process that never ran ends here without finished following.
        if (error != QProcess::FailedToStart)
            return;
        Report(done, Failed);
        process->deleteLater();
    });
    process->start();
}

bool TShellMailClient::MayCut(const QString& recipient, const QString& subject, const QString& body) const
{
    return MailtoUrl(recipient, subject, body).size() > TXdgMailClient::SafeLength;
}

void TShellMailClient::Send(QWidget*, const QString& recipient, const QString& subject, const QString& body, TDone done)
{
    // Every character the address could misread is percent-encoded already; strict parsing
    // keeps it exactly so.
    const QUrl url = QUrl::fromEncoded(MailtoUrl(recipient, subject, body), QUrl::StrictMode);
    const bool handed = url.isValid() && QDesktopServices::openUrl(url);
    // Reported from the event loop, as xdg-open's result is.
    QTimer::singleShot(0, [done, handed] { Report(done, handed ? 0 : Failed); });
}

namespace {

#if defined(Q_OS_WIN)
// A string value of the registry, empty when it is missing or of another type.
QString RegistryString(HKEY root, const QString& key, const wchar_t* value)
{
    wchar_t text[1024];
    DWORD size = sizeof(text);
    // A REG_EXPAND_SZ comes expanded, as a REG_SZ.
    if (RegGetValueW(root, reinterpret_cast<const wchar_t*>(key.utf16()), value, RRF_RT_REG_SZ, nullptr, text, &size)
        != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(text);
}

// The default mail program, the user's own choice first, and whether it names its Simple MAPI
// library, as mapi32.dll looks for it.
bool SystemRegistered()
{
    const QString clients = QStringLiteral("Software\\Clients\\Mail");
    QString name = RegistryString(HKEY_CURRENT_USER, clients, nullptr);
    if (name.isEmpty())
        name = RegistryString(HKEY_LOCAL_MACHINE, clients, nullptr);
    if (name.isEmpty())
        return false;
    const QString key = clients + QLatin1Char('\\') + name;
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        for (const wchar_t* value : {L"DLLPathEx", L"DLLPath"})
            if (!RegistryString(root, key, value).isEmpty())
                return true;
    return false;
}

// mapi32.dll from the system folder only: a library of that name beside the program or on the
// path would otherwise receive every inquiry. Loaded once and kept, as a send may still run on its
// thread when the program ends.
mapi::SendMailW SystemSendMail()
{
    static const mapi::SendMailW send = [] {
        const HMODULE library = LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return library ? reinterpret_cast<mapi::SendMailW>(reinterpret_cast<void*>(GetProcAddress(library, "MAPISendMailW")))
                       : nullptr;
    }();
    return send;
}

unsigned long SystemSend(quintptr parentWindow, const QString& recipient, const QString& subject, const QString& body)
{
    // Windows before 8 has no MAPISendMailW; its narrow MAPISendMail would lose every character
    // outside the code page, which the mailto: address keeps.
    const mapi::SendMailW send = SystemSendMail();
    if (!send)
        return mapi::NotSupported;
    std::wstring name = recipient.toStdWString();
    std::wstring address = L"SMTP:" + name;
    std::wstring subjectText = subject.toStdWString();
    std::wstring bodyText = body.toStdWString();
    mapi::RecipDescW to{};
    to.ulRecipClass = mapi::To;
    to.lpszName = name.data();
    to.lpszAddress = address.data();
    mapi::MessageW message{};
    message.lpszSubject = subjectText.data();
    message.lpszNoteText = bodyText.data();
    message.nRecipCount = 1;
    message.lpRecips = &to;
    // Mail programs show their windows from this thread, some of them through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const ULONG result = send(0, parentWindow, &message, mapi::Dialog | mapi::LogonUi, 0);
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}
#else
bool SystemRegistered()
{
    return false;
}

unsigned long SystemSend(quintptr, const QString&, const QString&, const QString&)
{
    return mapi::NotSupported;
}
#endif

} // namespace

// A sending thread posts its result to Target, a plain object of the GUI thread, unless the client
// is gone by then.
struct TMapiMailClient::TReturn {
    QMutex Lock;
    std::unique_ptr<QObject> Target = std::make_unique<QObject>();
};

TMapiMailClient::TMapiMailClient(std::unique_ptr<TMailClient> fallback, TRegistered registered, TSender sender)
    : FallbackClient(std::move(fallback)), Registered(registered ? std::move(registered) : TRegistered(SystemRegistered)),
      Sender(sender ? std::move(sender) : TSender(SystemSend)), Return(std::make_shared<TReturn>())
{
}

TMapiMailClient::~TMapiMailClient()
{
    const QMutexLocker lock(&Return->Lock);
    Return->Target.reset();
}

int TMapiMailClient::Result(unsigned long mapiResult)
{
    switch (mapiResult) {
    case mapi::SuccessSuccess:
        return Sent;
    case mapi::UserAbort:
        return Cancelled;
    case mapi::NotSupported:
        return Unsupported;
    default:
        // Every failure stays a failure, whatever its number.
        return mapiResult <= 0x7FFFFFFF ? static_cast<int>(mapiResult) : Failed;
    }
}

bool TMapiMailClient::MayCut(const QString& recipient, const QString& subject, const QString& body) const
{
    return !Registered() && FallbackClient && FallbackClient->MayCut(recipient, subject, body);
}

void TMapiMailClient::Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
                           TDone done)
{
    if (!Registered()) {
        QTimer::singleShot(0, Return->Target.get(), [done] { Report(done, Unsupported); });
        return;
    }
    // The native window is made here, on the GUI thread, where it belongs, and so are the line
    // ends: nothing the sending thread runs may make Qt adopt it (a regular expression keeps a
    // matching stack per thread), as Qt's clean-up after such a thread crashed the program under Wine.
    const quintptr window = parent ? static_cast<quintptr>(parent->window()->winId()) : 0;
    std::thread([sender = Sender, back = Return, window, recipient, subject, text = CrLfLines(body),
                 done = std::move(done)]() mutable {
        const int result = Result(sender(window, recipient, subject, text));
        const QMutexLocker lock(&back->Lock);
        if (back->Target)
            QMetaObject::invokeMethod(back->Target.get(), [done = std::move(done), result] { Report(done, result); },
                                      Qt::QueuedConnection);
    }).detach();
}

TMailClient& MailClient()
{
    if (!Installed()) {
#if defined(Q_OS_WIN)
        Installed() = std::make_unique<TMapiMailClient>(std::make_unique<TShellMailClient>());
#else
        Installed() = std::make_unique<TXdgMailClient>();
#endif
    }
    return *Installed();
}

std::unique_ptr<TMailClient> SetMailClient(std::unique_ptr<TMailClient> client)
{
    return std::exchange(Installed(), std::move(client));
}
