#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Hands one message to the user's mail program, which shows it in its own window for the user
// to check and send.
class TMailClient
{
public:
    virtual ~TMailClient() = default;

    // Reports 0 through done once the message reached the mail program, anything else when it did
    // not. Never blocks the window: done may run later, from the event loop.
    using TDone = std::function<void(int result)>;
    virtual void Send(const QString& recipient, const QString& subject, const QString& body, TDone done) = 0;

    // Whether some mail programs may receive the message cut short.
    virtual bool MayCut(const QString& recipient, const QString& subject, const QString& body) const;
};

// The mail program the desktop registered for mailto: addresses, started through xdg-open with
// the address as its one argument (no shell, so no text of the message can change what runs).
class TXdgMailClient : public TMailClient
{
public:
    void Send(const QString& recipient, const QString& subject, const QString& body, TDone done) override;
    // Some mail programs and web-mail handlers cut a mailto: address longer than SafeLength.
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override;

    // Result when xdg-open could not be found, started or run to its end.
    static constexpr int Failed = -1;
    static constexpr qsizetype SafeLength = 2000;
};

// The mail program Windows registered for mailto: addresses, through the shell (Qt's
// QDesktopServices). Unlike on X11, the shell reports when no mail program is registered.
class TShellMailClient : public TMailClient
{
public:
    void Send(const QString& recipient, const QString& subject, const QString& body, TDone done) override;
    // Mail programs on Windows take the address from a command line or through the shell,
    // and several cut it at about 2,000 characters, as on Linux.
    bool MayCut(const QString& recipient, const QString& subject, const QString& body) const override;

    static constexpr int Failed = -1;
};

// The mailto: address of a message: subject and body in UTF-8 with every character but the
// unreserved ones percent-encoded ("+" and line ends included); lines end with CR LF.
QByteArray MailtoUrl(const QString& recipient, const QString& subject, const QString& body);

// The mail client in use unless another was installed: the shell's on Windows, xdg-open elsewhere.
TMailClient& MailClient();
// Installs a client and returns the one it replaces; null restores the platform's own.
std::unique_ptr<TMailClient> SetMailClient(std::unique_ptr<TMailClient> client);
