#include "UMessages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

TMessageHandler& Handler()
{
    static TMessageHandler handler;
    return handler;
}

void ShowMessageBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon,
                    caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption, text,
                    QMessageBox::Ok);
    // Messages carry texts from files and the user; a wrong value must show as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int StrToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return value;
}

void ShowMessage(const QString& text, const QString& caption)
{
    if (Handler())
        Handler()(text, caption);
    else
        ShowMessageBox(text, caption);
}

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EError& e) {
        ShowMessage(e.message());
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
}
