#include "UMessages.h"

#include "UScale.h"

#include <QApplication>
#include <QMessageBox>
#include <QShowEvent>

namespace {

TMessageHandler& Handler()
{
    static TMessageHandler handler;
    return handler;
}

QString& Title()
{
    static QString title = QStringLiteral("Zuduzivozozevidadu Rotationsverdampfer");
    return title;
}

// Centred over the window it answers, on the screen when there is none yet. Its size is known
// only once its show event has laid it out, still before it appears.
class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOver(this, parentWidget());
    }
};

// A message belongs to the window the user works in. Without a transient parent Wayland may put
// the box anywhere, even behind the window it blocks.
QWidget* MessageParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window has the focus yet (or the compositor told nobody): the main window, the only plain one.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::Window && !window->isHidden())
            return window;
    return nullptr;
}

void ShowMessageBox(const QString& text, const QString& caption)
{
    TMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? Title() : caption, text, QMessageBox::Ok,
                    MessageParent());
    // Messages carry texts from files and the user; a wrong value must show as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowMessage(const QString& text, const QString& caption)
{
    if (Handler())
        Handler()(text, caption);
    else
        ShowMessageBox(text, caption);
}

void ShowFrameworkMessage(const QString& text)
{
    ShowMessage(text, QStringLiteral("Um Gottes Willen:"));
}

QString ApplicationTitle()
{
    return Title();
}

void SetApplicationTitle(const QString& title)
{
    Title() = title;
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
