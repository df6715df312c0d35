#pragma once

#include <QString>

#include <exception>
#include <functional>

// An error meant for the user: its message is shown, the wizard stays where it is.
class EError : public std::exception
{
public:
    explicit EError(QString message) : Message(std::move(message)), Utf8(Message.toUtf8()) {}
    const QString& message() const { return Message; }
    const char* what() const noexcept override { return Utf8.constData(); }

private:
    QString Message;
    QByteArray Utf8;
};

// A text that is not a whole number where one was needed.
class EConvertError : public EError
{
public:
    using EError::EError;
};

// Decimal text to a 32-bit integer; blanks around it and a sign are accepted.
// Throws EConvertError "'text' ist kein gültiger Integerwert" for anything else.
int StrToInt(const QString& text);

// The one way a message reaches the user: a modal box with one OK button. An empty caption means
// the application's title. Tests install a recorder so that nothing ever blocks on a dialog.
using TMessageHandler = std::function<void(const QString& text, const QString& caption)>;
void ShowMessage(const QString& text, const QString& caption = QString());
// Installs a handler and returns the one it replaces; an empty handler restores the message box.
TMessageHandler SetMessageHandler(TMessageHandler handler);
// The application's title, the caption of messages that name none; the main window sets it in
// its language.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Runs an entry point from Qt (a click, a key, a timer tick) so that an error becomes its message
// instead of crossing into Qt's event loop.
void Guarded(const std::function<void()>& handler);
