// The e-mail hand-off: the mailto: address, and the real xdg-open running a mail handler of the
// test's own (registered with xdg-mime under a private XDG folder) that writes what it was given.
#include "UControls.h"
#include "UMailClient.h"
#include "Wizard.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A private desktop for xdg-open: its own data and config folders, a display (xdg-open asks a
// mail handler only when there is one), no desktop environment and no working browser. The mail handler
// is a shell script; its arguments end up in Args(), NUL-separated.
class TXdgScope
{
public:
    // handler: the script's lines after the arguments are written ("@DIR@" standing for the
    // scope's folder); empty registers no handler.
    explicit TXdgScope(QByteArray handler = "exit 0")
    {
        const QString data = Dir.filePath("data"), config = Dir.filePath("config"), dirs = Dir.filePath("dirs");
        for (const QString& folder : {data + "/applications", config, dirs})
            QDir().mkpath(folder);
        Set("XDG_DATA_HOME", data.toUtf8());
        Set("XDG_CONFIG_HOME", config.toUtf8());
        Set("XDG_DATA_DIRS", dirs.toUtf8());
        Set("XDG_CONFIG_DIRS", dirs.toUtf8());
        Set("DISPLAY", ":97");
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY"})
            Unset(name);
        // Without a mail handler xdg-open falls back to a browser: one that always fails.
        Set("BROWSER", "false");
        if (handler.isEmpty())
            return;
        handler.replace("@DIR@", Dir.path().toUtf8());
        const QString script = Dir.filePath("handler.sh");
        Write(script, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + ArgsPath().toUtf8() + "'\n" + handler + "\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Write(data + "/applications/rotatest-mail.desktop",
              "[Desktop Entry]\nType=Application\nName=Test mail\nExec=" + script.toUtf8()
                  + " %u\nMimeType=x-scheme-handler/mailto;\n");
        QProcess mime;
        mime.start("xdg-mime", {"default", "rotatest-mail.desktop", "x-scheme-handler/mailto"});
        if (!mime.waitForFinished(60000) || mime.exitCode() != 0)
            QTest::qFail("xdg-mime default failed", __FILE__, __LINE__);
    }
    ~TXdgScope()
    {
        for (auto it = Saved.crbegin(); it != Saved.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    TXdgScope(const TXdgScope&) = delete;
    TXdgScope& operator=(const TXdgScope&) = delete;

    QString ArgsPath() const { return Dir.filePath("args"); }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    QList<QByteArray> Args() const
    {
        QFile f(ArgsPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> args = f.readAll().split('\0');
        args.removeLast();
        return args;
    }
    void Set(const char* name, const QByteArray& value)
    {
        Save(name);
        qputenv(name, value);
    }
    void Unset(const char* name)
    {
        Save(name);
        qunsetenv(name);
    }

private:
    void Save(const char* name)
    {
        Saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            QTest::qFail(qPrintable("cannot write " + path), __FILE__, __LINE__);
    }

    QTemporaryDir Dir;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> Saved;
};

struct TMessage {
    QString Recipient, Subject, Body;
};

// Reads a mailto: address back: recipient, then the fields of the query.
TMessage Decode(const QByteArray& url)
{
    if (!url.startsWith("mailto:")) {
        QTest::qFail(qPrintable("not a mailto address: " + QString::fromUtf8(url)), __FILE__, __LINE__);
        return {};
    }
    const QByteArray rest = url.mid(7);
    const qsizetype question = rest.indexOf('?');
    TMessage m;
    m.Recipient = QString::fromUtf8(QByteArray::fromPercentEncoding(rest.left(question)));
    for (const QByteArray& field : rest.mid(question + 1).split('&')) {
        const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(field.indexOf('=') + 1)));
        if (field.startsWith("subject="))
            m.Subject = value;
        else if (field.startsWith("body="))
            m.Body = value;
        else
            QTest::qFail(qPrintable("unexpected field " + QString::fromUtf8(field)), __FILE__, __LINE__);
    }
    return m;
}

// The real client, noting every report it makes.
class TWatchedXdg : public TXdgMailClient
{
public:
    explicit TWatchedXdg(QList<int>& reports) : Reports(reports) {}
    void Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
              TDone done) override
    {
        TXdgMailClient::Send(parent, recipient, subject, body, [this, done](int result) {
            Reports << result;
            done(result);
        });
    }

private:
    QList<int>& Reports;
};

// Sends through the real client and waits for its report.
int SendAndWait(const QString& recipient, const QString& subject, const QString& body)
{
    std::optional<int> result;
    TXdgMailClient().Send(nullptr, recipient, subject, body, [&](int r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000)) {
        QTest::qFail("no report from xdg-open", __FILE__, __LINE__);
        return -1;
    }
    return *result;
}

const QString kSubject = QString::fromUtf8("--help Anfrage \"Größe\" & Preis + 5 % ?x=1");
const QString kBody = QString::fromUtf8("Sehr geehrte Damen und Herren,\r\n\r\n1\t\tKühler\t\t483-30110-00\r\n"
                                        "C:\\Pfad\\datei & 'x' $(id) `id` + 100 %\r\n-- --to=evil@example.com\r\n");

} // namespace

class TestMailXdg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void mailtoUrl_data();
    void mailtoUrl();
    void messageArrivesIntact();
    void sendDoesNotWait();
    void failedHandOff_data();
    void failedHandOff();
    void inquiryThroughXdgOpen();
};

void TestMailXdg::mailtoUrl_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("unreserved stay") << "a-Z_0.9~" << "" << QByteArray("mailto:x@y.de?subject=a-Z_0.9~&body=");
    QTest::newRow("reserved and plus") << "a+b&c=d?e/f#g%h" << " "
                                       << QByteArray("mailto:x@y.de?subject=a%2Bb%26c%3Dd%3Fe%2Ff%23g%25h&body=%20");
    QTest::newRow("umlauts in UTF-8") << QString::fromUtf8("ä€") << QString::fromUtf8("ß")
                                      << QByteArray("mailto:x@y.de?subject=%C3%A4%E2%82%AC&body=%C3%9F");
    QTest::newRow("line ends become CR LF") << "" << "a\nb\r\nc\rd\t\\"
                                            << QByteArray("mailto:x@y.de?subject=&body=a%0D%0Ab%0D%0Ac%0D%0Ad%09%5C");
}

void TestMailXdg::mailtoUrl()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QByteArray, url);
    QCOMPARE(MailtoUrl("x@y.de", subject, body), url);
    // The Windows shell gets the address as Qt parses and writes it back: unchanged.
    QCOMPARE(QUrl::fromEncoded(url, QUrl::StrictMode).toString(QUrl::FullyEncoded).toLatin1(), url);
}

// The handler gets one argument, the address, and from it subject, body and recipient as sent.
void TestMailXdg::messageArrivesIntact()
{
    const TXdgScope xdg;
    QCOMPARE(SendAndWait("anfrage+rota@varnholt.de", kSubject, kBody), 0);
    const QList<QByteArray> args = xdg.Args();
    QCOMPARE(args.size(), 1);
    const TMessage m = Decode(args.front());
    QCOMPARE(m.Recipient, QString("anfrage+rota@varnholt.de"));
    QCOMPARE(m.Subject, kSubject);
    QCOMPARE(m.Body, kBody);
}

// The window stays responsive while the mail program has the message: the report comes later.
void TestMailXdg::sendDoesNotWait()
{
    const TXdgScope xdg("while [ ! -e '@DIR@/go' ]; do sleep 0.05; done");
    std::optional<int> result;
    TXdgMailClient().Send(nullptr, "a@b.de", "s", "b", [&](int r) { result = r; });
    QVERIFY(!result.has_value());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(xdg.ArgsPath()), 60000);
    QVERIFY(!result.has_value());
    QFile go(xdg.Path("go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 60000);
    QCOMPARE(*result, 0);
}

void TestMailXdg::failedHandOff_data()
{
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<bool>("withPath");
    QTest::newRow("handler fails") << QByteArray("exit 5") << true;
    QTest::newRow("no mail program") << QByteArray() << true;
    QTest::newRow("no xdg-open") << QByteArray("exit 0") << false;
}

void TestMailXdg::failedHandOff()
{
    QFETCH(QByteArray, handler);
    QFETCH(bool, withPath);
    TXdgScope xdg(handler);
    if (!withPath)
        xdg.Set("PATH", xdg.Path("empty").toUtf8());
    const int result = SendAndWait("a@b.de", "s", "b");
    QVERIFY(result != 0);
    if (!withPath) {
        QCOMPARE(result, TXdgMailClient::Failed);
        QVERIFY(xdg.Args().isEmpty());
    }
}

// The Email button of the inquiry step, through the real xdg-open: the sales address gets the
// inquiry; without xdg-open the user is told the e-mail could not be sent.
void TestMailXdg::inquiryThroughXdgOpen()
{
    const auto started = StartAt(StepIds::Angebot);
    QVERIFY(started);
    TWizard& w = *started;
    const char* const boxes[] = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotName", "EditAngebotStr",
                                 "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand", "EditAngebotTelefon"};
    for (const char* box : boxes)
        w.Find<QLineEdit>(box)->setText(QString::fromUtf8("Größe & \"Co\" \\ +1"));
    w.Find<QLineEdit>("EditAngebotEmail")->setText("-x --y");
    auto* mail = w.Find<QAbstractButton>("BtAngebotMail");
    QList<int> reports;
    auto previous = SetMailClient(std::make_unique<TWatchedXdg>(reports));
    {
        const TXdgScope xdg;
        QTest::mouseClick(mail, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(reports, QList<int>{0}, 60000);
        const TMessage m = Decode(xdg.Args().value(0));
        QCOMPARE(m.Recipient, QString("anfrage@varnholt.de"));
        QCOMPARE(m.Subject, QString("Anfrage Rotationsverdampfer"));
        QVERIFY(m.Body.contains(QString::fromUtf8("\r\nGröße & \"Co\" \\ +1\r\n")));
        QVERIFY(m.Body.contains("\r\nEmail: -x --y\r\n"));
        QVERIFY(m.Body.endsWith(QString::fromUtf8("Mit freundlichen Grüßen\r\n")));
    }
    QVERIFY(w.Messages.Texts().isEmpty());
    {
        TXdgScope xdg;
        xdg.Set("PATH", xdg.Path("empty").toUtf8());
        QTest::mouseClick(mail, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 60000);
    }
    SetMailClient(std::move(previous));
    QCOMPARE(w.Messages.Texts(), QStringList{"Die Email konnte nicht gesendet werden."});
}

ROTA_TEST_MAIN(TestMailXdg)
#include "tst_mail_xdg.moc"
