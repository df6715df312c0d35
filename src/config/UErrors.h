#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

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

// A value as a message quotes it: at most about maxLength characters, "…" standing for the rest.
// A broken entry may hold megabytes; its message must still fit on the screen and name its file
// and entry.
QString ShortValue(const QString& value, qsizetype maxLength = 100);

// Decimal text to a 32-bit integer; blanks around it and a sign are accepted.
// Throws EConvertError "'text' ist kein gültiger Integerwert" for anything else.
int StrToInt(const QString& text);
