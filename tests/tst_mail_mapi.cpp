// The e-mail through Simple MAPI: the inquiry step with a MAPI client whose registration and
// MAPISendMailW are the test's own (the thread it runs on, the results of the mail program, the
// mailto: hand-off where MAPI cannot send), and, under Wine, the real mapi32.dll handing the
// message to the fake mail program that scripts/windows.sh registers (tests/mapi/FakeMapi.cpp).
#include "UInquiryMail.h"
#include "UKolmaris.h"
#include "UMailClient.h"
#include "USimpleMapi.h"
#include "Wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QSemaphore>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>

#include <atomic>
#include <climits>
#include <optional>
#include <thread>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

// What a mail client received.
struct TMessage {
    QString Recipient, Subject, Body;
    bool operator==(const TMessage&) const = default;
};

// A mailto: hand-off that records what it is given and reports success.
class TRecordingMailto : public TMailClient
{
public:
    explicit TRecordingMailto(QList<TMessage>& received) : Received(received) {}
    void Send(QWidget*, const QString& recipient, const QString& subject, const QString& body, TDone done) override
    {
        Received << TMessage{recipient, subject, body};
        QTimer::singleShot(0, [done] { done(TMailClient::Sent); });
    }
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override
    {
        return TXdgMailClient().MayCut(recipient, subject, body);
    }
    QList<TMessage>& Received;
};

// MAPISendMailW of a mail program of the test's own: records each call with its thread and parent
// window, holds it until Release() when asked to, and answers Answer. Shared with the sending
// threads, which may outlive a test.
struct TFakeMapi : std::enable_shared_from_this<TFakeMapi> {
    std::atomic<unsigned long> Answer = mapi::SuccessSuccess;
    std::atomic<bool> Registered = true;
    std::atomic<bool> Hold = false;
    QSemaphore Released;
    QMutex Lock;
    QList<TMessage> Calls;
    QList<std::thread::id> Threads;
    QList<quintptr> Parents;
    std::atomic<int> Returned = 0;

    void Release() { Released.release(); }
    qsizetype CallCount()
    {
        const QMutexLocker lock(&Lock);
        return Calls.size();
    }

    std::unique_ptr<TMapiMailClient> Client(QList<TMessage>& mailto)
    {
        return std::make_unique<TMapiMailClient>(
            std::make_unique<TRecordingMailto>(mailto), [this] { return Registered.load(); },
            [self = shared_from_this(), this](quintptr parent, const QString& recipient, const QString& subject,
                                              const QString& body) {
                {
                    const QMutexLocker lock(&Lock);
                    Calls << TMessage{recipient, subject, body};
                    Threads << std::this_thread::get_id();
                    Parents << parent;
                }
                // A send window the user takes a while over; a send that blocked the window
                // could never be released and fails after a minute.
                const bool released = !Hold || Released.tryAcquire(1, 60000);
                ++Returned;
                return released ? Answer.load() : mapi::Failure;
            });
    }
};

// Installs a MAPI client over the fake for as long as it lives.
class TMapiScope
{
public:
    TMapiScope() : Previous(SetMailClient(Fake->Client(Mailto))) {}
    ~TMapiScope() { SetMailClient(std::move(Previous)); }
    const std::shared_ptr<TFakeMapi> Fake = std::make_shared<TFakeMapi>();
    QList<TMessage> Mailto;

private:
    std::unique_ptr<TMailClient> Previous;
};

void Fill(const TWizard& w)
{
    const char* const boxes[] = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotName", "EditAngebotStr",
                                 "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand", "EditAngebotTelefon"};
    for (const char* box : boxes)
        w.Find<QLineEdit>(box)->setText(QString::fromUtf8("Größe\t& Co"));
}

// The contact form filled to its limits: every box at 50 characters, 500 of remarks; its
// mailto: address is far over 2,000 characters.
void FillToTheLimit(const TWizard& w)
{
    const char* const boxes[] = {"EditAngebotFirma", "EditAngebotAbt", "EditAngebotVorname", "EditAngebotName",
                                 "EditAngebotStr", "EditAngebotPLZ", "EditAngebotOrt", "EditAngebotLand",
                                 "EditAngebotTelefon", "EditAngebotFax", "EditAngebotEmail"};
    for (const char* box : boxes)
        w.Find<QLineEdit>(box)->setText(QString::fromUtf8("Ä").repeated(50));
    w.Find<QPlainTextEdit>("MemoAngebotAnmerkungen")->setPlainText(QString::fromUtf8("ü").repeated(500));
}

void PressEmail(const TWizard& w)
{
    QTest::mouseClick(w.Find<QAbstractButton>("BtAngebotMail"), Qt::LeftButton);
}

// Presses Email until done() holds: a press while a hand-off is under way is not taken, so the
// first one taken shows the earlier answer handled.
bool PressUntil(const TWizard& w, const std::function<bool()>& done)
{
    return QTest::qWaitFor([&] {
        PressEmail(w);
        return done();
    }, 10000);
}

const QString kLongMail = QStringLiteral("Die Anfrage ist so lang, dass manche Email-Programme sie gekürzt übernehmen. Der "
                                         "vollständige Text liegt deshalb auch in der Zwischenablage: Fehlt in der Email "
                                         "etwas, ersetzen Sie den Text dort durch den aus der Zwischenablage.");

} // namespace

class TestMailMapi : public QObject
{
    Q_OBJECT

private slots:
    void sentOffTheWindowsThread();
    void answers_data();
    void answers();
    void longInquiryWhole();
    void clientGoneWhileSending();
#if defined(Q_OS_WIN)
    void throughMapi32_data();
    void throughMapi32();
    void mapi32Answers_data();
    void mapi32Answers();
#endif
};

// The inquiry reaches the MAPI mail program whole, from a thread of its own while the window goes
// on answering, with the main window as parent; once it is sent, nothing is said.
void TestMailMapi::sentOffTheWindowsThread()
{
    const auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    TMapiScope mapi;
    mapi.Fake->Hold = true;
    Fill(*w);
    PressEmail(*w);
    // The press has returned while the mail program still holds the message.
    QTRY_COMPARE_WITH_TIMEOUT(mapi.Fake->CallCount(), 1, 10000);
    QCOMPARE(mapi.Fake->Returned.load(), 0);
    // A press while the send window is open sends nothing more.
    PressEmail(*w);
    QCOMPARE(mapi.Fake->CallCount(), 1);
    mapi.Fake->Release();
    QVERIFY(PressUntil(*w, [&] { return mapi.Fake->CallCount() == 2; }));
    mapi.Fake->Release();
    QTRY_COMPARE_WITH_TIMEOUT(mapi.Fake->Returned.load(), 2, 10000);
    QCOMPARE(w->Messages.Texts(), QStringList());
    QVERIFY(mapi.Mailto.isEmpty());
    const QMutexLocker lock(&mapi.Fake->Lock);
    QVERIFY(mapi.Fake->Threads.front() != std::this_thread::get_id());
    QCOMPARE(mapi.Fake->Parents.front(), static_cast<quintptr>(w->Rota().winId()));
    const TMessage& sent = mapi.Fake->Calls.front();
    QCOMPARE(sent.Recipient, QString("anfrage@varnholt.de"));
    QCOMPARE(sent.Subject, MailSubject());
    QCOMPARE(sent.Body, MailBody(w->Config(), w->Config().BuildOrderList()));
    QVERIFY(sent.Body.contains(QString::fromUtf8("\r\nGröße & Co\r\n")));
}

void TestMailMapi::answers_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<unsigned long>("answer");
    QTest::addColumn<bool>("toMailto");
    QTest::addColumn<QStringList>("messages");
    const QStringList none, failed{"Die Email konnte nicht gesendet werden."};
    QTest::newRow("sent") << true << mapi::SuccessSuccess << false << none;
    QTest::newRow("send window closed") << true << mapi::UserAbort << false << none;
    QTest::newRow("mail program failed") << true << mapi::Failure << false << failed;
    QTest::newRow("logon failed") << true << 3ul << false << failed;
    QTest::newRow("mail program cannot send this way") << true << mapi::NotSupported << true << none;
    QTest::newRow("no MAPI mail program") << false << mapi::SuccessSuccess << true << none;
}

// What the user is told for each answer of the mail program, and where MAPI cannot send, the
// mailto: hand-off takes the same message.
void TestMailMapi::answers()
{
    QFETCH(bool, registered);
    QFETCH(unsigned long, answer);
    QFETCH(bool, toMailto);
    QFETCH(QStringList, messages);
    const auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    TMapiScope mapi;
    mapi.Fake->Registered = registered;
    mapi.Fake->Answer = answer;
    Fill(*w);
    PressEmail(*w);
    if (messages.isEmpty()) {
        // Handled without a word once the next press is taken.
        const qsizetype each = (registered ? 1 : 0) + (toMailto ? 1 : 0);
        QVERIFY(PressUntil(*w, [&] { return mapi.Fake->CallCount() + mapi.Mailto.size() == 2 * each; }));
        QCOMPARE(w->Messages.Texts(), QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(w->Messages.Texts(), messages, 10000);
    }
    QCOMPARE(mapi.Fake->CallCount() > 0, registered);
    QCOMPARE(mapi.Mailto.isEmpty(), !toMailto);
    const TMessage expected{"anfrage@varnholt.de", MailSubject(), MailBody(w->Config(), w->Config().BuildOrderList())};
    for (const TMessage& handed : mapi.Mailto)
        QCOMPARE(handed, expected);
}

// An inquiry whose mailto: address would be cut goes to the MAPI mail program whole, without the
// notice and with the clipboard left alone; the mailto: hand-off still gets both.
void TestMailMapi::longInquiryWhole()
{
    const auto w = StartAt(StepIds::Angebot);
    QVERIFY(w);
    TMapiScope mapi;
    FillToTheLimit(*w);
    QGuiApplication::clipboard()->setText("kept");
    PressEmail(*w);
    QTRY_COMPARE_WITH_TIMEOUT(mapi.Fake->Returned.load(), 1, 10000);
    const QString body = MailBody(w->Config(), w->Config().BuildOrderList());
    QVERIFY2(MailtoUrl("anfrage@varnholt.de", MailSubject(), body).size() > TXdgMailClient::SafeLength,
             "the inquiry is not long enough to be cut");
    {
        const QMutexLocker lock(&mapi.Fake->Lock);
        QCOMPARE(mapi.Fake->Calls.front().Body, body);
    }
    QCOMPARE(w->Messages.Texts(), QStringList());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));

    mapi.Fake->Answer = mapi::NotSupported;
    QVERIFY(PressUntil(*w, [&] { return !mapi.Mailto.isEmpty(); }));
    QCOMPARE(w->Messages.Texts(), QStringList{kLongMail});
    QCOMPARE(QGuiApplication::clipboard()->text(), body);
}

// A client that goes while its mail program still holds a message takes no answer any more.
void TestMailMapi::clientGoneWhileSending()
{
    QList<TMessage> mailto;
    const auto fake = std::make_shared<TFakeMapi>();
    fake->Hold = true;
    std::optional<int> result;
    // Held by the report until it has run or been dropped.
    const auto sentinel = std::make_shared<int>();
    {
        auto client = fake->Client(mailto);
        client->Send(nullptr, "a@b.de", "s", "b", [&result, sentinel](int r) { result = r; });
        QTRY_COMPARE_WITH_TIMEOUT(fake->CallCount(), 1, 10000);
    }
    fake->Release();
    QTRY_COMPARE_WITH_TIMEOUT(sentinel.use_count(), 1L, 10000);
    QVERIFY(!result);
}

#if defined(Q_OS_WIN)
namespace {

// The fake mail program's record of the last message: its lines up to the subject, and subject and
// body as the bytes it received.
struct TRecord {
    QStringList Header;
    QByteArray Subject, Body;
};

TRecord ReadRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    TRecord record;
    qsizetype at = 0;
    const auto block = [&](const QByteArray& name) {
        // "<name>: <n> bytes\n" then n bytes and a line end.
        const qsizetype end = bytes.indexOf('\n', at);
        const QByteArray line = bytes.mid(at, end - at);
        const qsizetype size = line.mid(name.size() + 2).split(' ').value(0).toLongLong();
        const QByteArray content = bytes.mid(end + 1, size);
        at = end + 1 + size + 1;
        return content;
    };
    while (at < bytes.size() && !bytes.mid(at).startsWith("subject: ")) {
        const qsizetype end = bytes.indexOf('\n', at);
        record.Header << QString::fromUtf8(bytes.mid(at, end - at));
        at = end + 1;
    }
    record.Subject = block("subject");
    record.Body = block("body");
    return record;
}

// The library registered as the default mail program's Simple MAPI library.
QString RegisteredLibrary()
{
    wchar_t name[256], path[MAX_PATH];
    DWORD size = sizeof(name);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name, &size) != ERROR_SUCCESS)
        return {};
    const std::wstring key = std::wstring(L"Software\\Clients\\Mail\\") + name;
    size = sizeof(path);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"DLLPath", RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(path);
}

// Sends through the system's mapi32.dll and waits for the report.
int SendThroughMapi32(const QString& recipient, const QString& subject, const QString& body)
{
    QList<TMessage> mailto;
    TMapiMailClient client(std::make_unique<TRecordingMailto>(mailto));
    std::optional<int> result;
    client.Send(nullptr, recipient, subject, body, [&](int r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000))
        return INT_MIN;
    return *result;
}

QString RecordPath()
{
    return qEnvironmentVariable("ROTA_FAKE_MAPI_RECORD");
}

} // namespace

void TestMailMapi::throughMapi32_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("umlauts, tabs and line ends")
        << QString::fromUtf8("Anfrage Rotationsverdampfer – Größe „B“")
        << QString::fromUtf8("Sehr geehrte Damen und Herren,\r\n\r\nAnzahl\tBezeichnung\t\tArtikelnummer\r\n"
                             "1\t\tKondensatkühler\t\t483-30110-00\nÄÖÜäöüß€\r\nMit freundlichen Grüßen\r\n");
    // Far beyond what a mailto: address of some mail programs holds.
    QString longBody;
    for (int line = 0; longBody.size() < 5000; ++line)
        longBody += QStringLiteral("%1\t\tVerdampfungskolben 1000 ml für Größe %1\t485-11005-24\r\n").arg(line, 3, 10, QLatin1Char('0'));
    longBody.truncate(4998);
    longBody += QStringLiteral("\r\n");
    QTest::newRow("5,000 characters") << QStringLiteral("Anfrage Rotationsverdampfer") << longBody;
}

// The message as the registered mail program receives it through the system's mapi32.dll:
// MAPISendMailW, one MAPI_TO recipient "SMTP:<address>", subject and body byte for byte, with
// CR LF line ends, the mail program's own send window and logon; never a mapi32.dll beside the
// program (scripts/windows.sh puts one there).
void TestMailMapi::throughMapi32()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    if (RecordPath().isEmpty())
        QSKIP("no fake mail program registered (ROTA_FAKE_MAPI_RECORD)");
    qputenv("ROTA_FAKE_MAPI_ANSWER", "0");
    QFile::remove(RecordPath());
    QCOMPARE(SendThroughMapi32("vertrieb@varnholt.de", subject, body), TMailClient::Sent);
    const TRecord record = ReadRecord(RecordPath());
    const QStringList expected = {"MAPISendMailW",
                                  "module: " + RegisteredLibrary(),
                                  "flags: 0x9",
                                  "session: 0",
                                  "parent: none",
                                  "recipients: 1",
                                  "recipient class: 1",
                                  "recipient name: vertrieb@varnholt.de",
                                  "recipient address: SMTP:vertrieb@varnholt.de",
                                  "attachments: 0"};
    QCOMPARE(record.Header, expected);
    QCOMPARE(record.Subject, subject.toUtf8());
    QString crlf = body;
    crlf.replace(QRegularExpression("\r?\n"), "\r\n");
    QCOMPARE(record.Body, crlf.toUtf8());
}

void TestMailMapi::mapi32Answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("sent") << QByteArray("0") << TMailClient::Sent;
    QTest::newRow("send window closed") << QByteArray("1") << TMailClient::Cancelled;
    QTest::newRow("failure") << QByteArray("2") << 2;
    QTest::newRow("cannot send this way") << QByteArray("26") << TMailClient::Unsupported;
    // The mail program's window stays open while the window goes on.
    QTest::newRow("after a while") << QByteArray("wait") << TMailClient::Sent;
}

// The mail program's answers as mapi32.dll hands them back, and a send window that is open for a
// while: the call has returned at once, and the answer comes when the user is done.
void TestMailMapi::mapi32Answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, result);
    if (RecordPath().isEmpty())
        QSKIP("no fake mail program registered (ROTA_FAKE_MAPI_RECORD)");
    qputenv("ROTA_FAKE_MAPI_ANSWER", answer);
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"RotaFakeMapiGo");
    QVERIFY(go);
    ResetEvent(go);
    QList<TMessage> mailto;
    TMapiMailClient client(std::make_unique<TRecordingMailto>(mailto));
    std::optional<int> got;
    QFile::remove(RecordPath());
    client.Send(nullptr, "vertrieb@varnholt.de", "s", "b", [&](int r) { got = r; });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RecordPath()), 30000);
    SetEvent(go);
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 60000);
    CloseHandle(go);
    QCOMPARE(*got, result);
}
#endif

ROTA_TEST_MAIN(TestMailMapi)
#include "tst_mail_mapi.moc"
