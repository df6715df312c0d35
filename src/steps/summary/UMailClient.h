#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

// Hands one message to the user's mail program, which shows it in its own window for the user
// to check and send.
class TMailClient
{
public:
    virtual ~TMailClient() = default;

    // Results reported through TDone; any value not named here is a failure.
    // The message reached the mail program.
    static constexpr int Sent = 0;
    // The mail program could not be found, started or run to its end.
    static constexpr int Failed = -1;
    // The user closed the mail program's send window without sending: nothing to report.
    static constexpr int Cancelled = -2;
    // No mail program of this client's kind is there, or it cannot take the message; Fallback()
    // may.
    static constexpr int Unsupported = -3;

    // Reports through done once the mail program took the message or did not. Never blocks the
    // window: done runs later, from the event loop. parent is the window the mail program's own
    // window belongs to; it may be null.
    using TDone = std::function<void(int result)>;
    virtual void Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
                      TDone done) = 0;

    // Whether some mail programs may receive the message cut short.
    virtual bool MayCut(const QString& recipient, const QString& subject, const QString& body) const;

    // The client to hand a message to that this one reported Unsupported; null when there is none.
    virtual TMailClient* Fallback() { return nullptr; }
};

// The mail program the desktop registered for mailto: addresses, started through xdg-open with
// the address as its one argument (no shell, so no text of the message can change what runs).
class TXdgMailClient : public TMailClient
{
public:
    void Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
              TDone done) override;
    // Some mail programs and web-mail handlers cut a mailto: address longer than SafeLength.
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override;

    static constexpr qsizetype SafeLength = 2000;
};

// The mail program Windows registered for mailto: addresses, through the shell (Qt's
// QDesktopServices). Unlike on X11, the shell reports when no mail program is registered.
class TShellMailClient : public TMailClient
{
public:
    void Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
              TDone done) override;
    // Mail programs on Windows take the address from a command line or through the shell,
    // and several cut it at about 2,000 characters, as on Linux.
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override;
};

// The mail program registered for Simple MAPI (Windows: the default client under
// Software\Clients\Mail with its MAPI library), which takes a message of any length, so nothing is
// cut. The message goes to the program's own send window through MAPISendMailW, called on a
// thread of its own so that the window keeps painting while the send window is open; the result
// comes back from the event loop. Where no such program is registered, or it answers that it
// cannot send this way, the result is Unsupported and the fallback (the mailto: hand-off) takes
// over.
class TMapiMailClient : public TMailClient
{
public:
    // Whether a Simple MAPI mail program is registered.
    using TRegistered = std::function<bool()>;
    // Calls MAPISendMailW (one recipient "SMTP:<recipient>", subject, body, the program's own send
    // window and logon) with the native window parentWindow as parent, and returns its result.
    // Runs on the sending thread, with the body's lines ended by CR LF already.
    using TSender = std::function<unsigned long(quintptr parentWindow, const QString& recipient, const QString& subject,
                                                const QString& body)>;

    // The system's registration and mapi32.dll unless others are given (tests).
    explicit TMapiMailClient(std::unique_ptr<TMailClient> fallback, TRegistered registered = {}, TSender sender = {});
    ~TMapiMailClient() override;

    void Send(QWidget* parent, const QString& recipient, const QString& subject, const QString& body,
              TDone done) override;
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override;
    TMailClient* Fallback() override { return FallbackClient.get(); }

    // What the client reports for a result of MAPISendMailW.
    static int Result(unsigned long mapiResult);

private:
    struct TReturn;
    const std::unique_ptr<TMailClient> FallbackClient;
    const TRegistered Registered;
    const TSender Sender;
    // Where sending threads post their results; emptied when the client goes.
    const std::shared_ptr<TReturn> Return;
};

// The mailto: address of a message: subject and body in UTF-8 with every character but the
// unreserved ones percent-encoded ("+" and line ends included); lines end with CR LF.
QByteArray MailtoUrl(const QString& recipient, const QString& subject, const QString& body);

// The mail client in use unless another was installed: on Windows Simple MAPI, else the shell's
// mailto: hand-off; xdg-open elsewhere.
TMailClient& MailClient();
// Installs a client and returns the one it replaces; null restores the platform's own.
std::unique_ptr<TMailClient> SetMailClient(std::unique_ptr<TMailClient> client);
