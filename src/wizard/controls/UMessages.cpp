#include "UMessages.h"

#include "UIniLang.h"
#include "UScale.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <new>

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

// The first maxLength characters and maxLines lines of text, "…" standing for the rest.
QString Cut(const QString& text, qsizetype maxLength, int maxLines)
{
    qsizetype end = std::min(text.size(), maxLength);
    for (qsizetype i = 0, lines = 1; i < end; ++i)
        if (text[i] == u'\n' && ++lines > maxLines)
            end = i;
    if (end == text.size())
        return text;
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

// Centred over the window it answers, on the screen when there is none yet, and never larger than
// the screen: a text too long for it is cut, so that the OK button stays on the screen. Its size is
// known only once its show event has laid it out, still before it appears.
class TMessageBox : public QMessageBox
{
public:
    TMessageBox(const QString& caption, const QString& text, QWidget* parent)
        // Laying out megabytes would take the box half a minute, for a text no screen can show.
        : QMessageBox(QMessageBox::NoIcon, caption, Cut(text, 4000, 60), QMessageBox::Ok, parent)
        , FullText(text)
    {
        // Messages carry texts from files and the user; a wrong value must show as it is.
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        FitOnScreen();
        CentreOver(this, parentWidget());
    }

    // The box lays itself out again on every layout request, and again as wide as it likes.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            const QSize before = size();
            FitOnScreen();
            if (size() != before)
                CentreOver(this, parentWidget());
        }
        return handled;
    }

private:
    void FitOnScreen()
    {
        const QScreen* display = screen();
        if (!display)
            return;
        // Room for the window's title bar and border, which are not known before it shows.
        const QSize room = display->availableGeometry().size() - QSize(16, 64);
        qsizetype length = text().size();
        for (;;) {
            // Qt lets a long text make the box a little wider than a small screen.
            if (width() > room.width())
                setFixedSize(room.width(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room.width())
                                                                         : height());
            if (height() <= room.height() || length <= 1)
                break;
            // Each cut lays the box out again at its new size.
            length = length * 3 / 4;
            setText(Cut(FullText, length, 60));
        }
    }

    QString FullText;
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
    TMessageBox box(caption.isEmpty() ? Title() : caption, text, MessageParent());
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
    } catch (const std::bad_alloc&) {
        // A huge paste in a tight address space, say: the wizard stays where it was.
        ShowMessage(TextOf("Dafür reicht der Arbeitsspeicher nicht. Ihre Eingaben bleiben erhalten.",
                           "FormRota.ZuWenigSpeicher"));
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
}
