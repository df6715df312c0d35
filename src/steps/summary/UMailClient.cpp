#include "UMailClient.h"

#include "UMessages.h"

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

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

void TXdgMailClient::Send(const QString& recipient, const QString& subject, const QString& body, TDone done)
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

void TShellMailClient::Send(const QString& recipient, const QString& subject, const QString& body, TDone done)
{
    // Every character the address could misread is percent-encoded already; strict parsing
    // keeps it exactly so.
    const QUrl url = QUrl::fromEncoded(MailtoUrl(recipient, subject, body), QUrl::StrictMode);
    const bool handed = url.isValid() && QDesktopServices::openUrl(url);
    // Reported from the event loop, as xdg-open's result is.
    QTimer::singleShot(0, [done, handed] { Report(done, handed ? 0 : Failed); });
}

TMailClient& MailClient()
{
    if (!Installed()) {
#if defined(Q_OS_WIN)
        Installed() = std::make_unique<TShellMailClient>();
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
