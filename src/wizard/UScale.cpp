/*
 * Rescales a designed layout to the screen and positions windows. Scaling walks a container's
 * children, recursing into panels and group boxes, and multiplies geometry and font sizes by 96 /
 * dpi, so a second call would scale again. Centring works on the client area, converts the result
 * to a frame position and clamps it to the screen; an event filter owned by the window repeats
 * this when the program shows it.
 */
#include "UScale.h"

#include "UControls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void ScaleControls(QWidget* container, int screenDpi)
{
    if (screenDpi == 96 || screenDpi <= 0)
        return;
    const double factor = 96.0 / screenDpi;
    // The cast cuts towards zero: at 120 dpi the factor is 0.8, so a width of 101 becomes 80.
    const auto scaled = [factor](int value) { return static_cast<int>(value * factor); };

    const QObjectList children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(*it);
        // Descendants go first: one that inherits its font would otherwise read this panel's
        // already scaled size and shrink twice.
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

void CentreOver(QWidget* window, const QWidget* over)
{
    QRect area;
    QPoint frame; // from the frame's corner to the client area's
    if (over && over->window()->isVisible()) {
        const QWidget* top = over->window();
        area = top->geometry();
        frame = top->geometry().topLeft() - top->frameGeometry().topLeft();
    } else if (const QScreen* screen = window->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect client(QPoint(), window->size());
    client.moveCenter(area.center());
    // QWidget::move places the frame, not the client area: with a client corner of (300, 280) and
    // a frame offset of (8, 30) the window moves to (292, 250).
    QPoint corner = client.topLeft() - frame;
    // Never off the screen, wherever the window it belongs to stands: one larger than the screen
    // keeps its title bar on it.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        const QSize outer = window->size() + QSize(2 * frame.x(), frame.y() + frame.x());
        // The outer max wins when the window is too large, keeping its left and top edges visible.
        // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 an
        // outer width of 416 allows x up to 1504.
        corner.setX(std::max(room.left(), std::min(corner.x(), room.right() + 1 - outer.width())));
        corner.setY(std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - outer.height())));
    }
    window->move(corner);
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
