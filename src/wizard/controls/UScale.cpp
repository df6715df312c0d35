#include "UScale.h"

#include "UControls.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void UseDesignFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
#if defined(Q_OS_WIN)
    // Qt prefers a face of the exact name, bitmap or not; a face that must be an outline skips the
    // bitmap one and comes to the substitute. Every control inherits the strategy, since the forms
    // set family and size only.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
    font.setStyleStrategy(QFont::ForceOutline);
#endif
    QApplication::setFont(font);
}

void ScaleControls(QWidget* container, int screenDpi)
{
    if (screenDpi == 96 || screenDpi <= 0)
        return;
    const double factor = 96.0 / screenDpi;
    const auto scaled = [factor](int value) { return static_cast<int>(value * factor); };

    const QObjectList children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(*it);
        if (qobject_cast<TCoolPanel*>(child) || qobject_cast<TCoolGroupBox*>(child))
            ScaleControls(child, screenDpi);
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.left()), scaled(g.top()), scaled(g.width()), scaled(g.height()));
        QFont font = child->font();
        if (font.pointSize() > 0)
            font.setPointSize(std::max(1, scaled(font.pointSize())));
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, scaled(font.pixelSize())));
        child->setFont(font);
    }
}

namespace {

// The decorations around a window's client area: its own once it has been on the screen, else
// those of the window it belongs to, which the same window manager draws.
QMargins FrameOf(const QWidget* window, const QWidget* top)
{
    const auto margins = [](const QWidget* w) {
        const QRect inner = w->geometry(), outer = w->frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window->testAttribute(Qt::WA_WState_Created) && !window->frameGeometry().isEmpty()
        && window->frameGeometry() != window->geometry())
        return margins(window);
    return top ? margins(top) : QMargins();
}

} // namespace

void CentreOver(QWidget* window, const QWidget* over)
{
    // The client areas share their centre. The client area is placed, not the frame: a window not
    // yet mapped has no frame, and a move of it counts as the client's corner on its first
    // showing and as the frame's on the next.
    QRect area;
    const QWidget* top = over && over->window()->isVisible() ? over->window() : nullptr;
    if (top)
        area = top->geometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    else
        return;
    QRect client(QPoint(), window->size());
    client.moveCenter(area.center());
    // Never off the screen, wherever the window it belongs to stands: one larger than the screen
    // keeps its title bar on it.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window->screen();
    if (screen) {
        const QRect room = screen->availableGeometry().marginsRemoved(FrameOf(window, top));
        client.moveLeft(std::max(room.left(), std::min(client.left(), room.right() + 1 - client.width())));
        client.moveTop(std::max(room.top(), std::min(client.top(), room.bottom() + 1 - client.height())));
    }
    window->setGeometry(client);
}

namespace {

class TCentreOnShow : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not when it comes back from being minimised: it stays where the user put it.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            CentreOver(window, window->parentWidget());
        }
        return false;
    }
};

} // namespace

void CentreOverParentWhenShown(QWidget* window)
{
    window->installEventFilter(new TCentreOnShow(window));
}
