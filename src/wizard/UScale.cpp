#include "UScale.h"

#include "UControls.h"

#include <QWidget>

#include <algorithm>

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
