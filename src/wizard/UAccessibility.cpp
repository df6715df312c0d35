#include "UAccessibility.h"

#include "UControls.h"
#include "UFrameBase.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

// A control a screen reader has nothing to say about: bullet dots, picture overlays, the window's
// background pictures, the hidden frames that only hold a step's panel until it is shown, labels
// left empty (unused detail lines) and the caption over a picture, which names the picture.
bool IsPresented(const QWidget* w)
{
    if (qobject_cast<const TDot*>(w) || qobject_cast<const TOverlay*>(w) || qobject_cast<const TFrameBase*>(w))
        return false;
    if (qobject_cast<const TImage*>(w))
        return !PictureName(w).isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text().trimmed();
        // The caption over a picture is the picture's name already.
        const QWidget* holder = label->parentWidget();
        const TImage* picture = holder ? holder->findChild<TImage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return !text.isEmpty() && !(picture && PictureName(picture) == text);
    }
    return true;
}

// A container listing only the children worth presenting, in the order Qt lists them.
class TContainerAccessible : public QAccessibleWidget
{
public:
    TContainerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(Presented().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Presented();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(Presented().indexOf(static_cast<QWidget*>(child->object())));
    }

protected:
    QList<QWidget*> Presented() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")) && IsPresented(w))
                children.append(w);
        }
        return children;
    }
};

// The main window: a window (to AT-SPI a frame) named by its title. Without this, a plain
// top-level widget reports itself as a filler, and a screen reader finds no window its controls
// belong to.
class TWindowAccessible : public TContainerAccessible
{
public:
    explicit TWindowAccessible(QWidget* widget)
        : TContainerAccessible(widget, QAccessible::Window)
    {
    }
};

// A panel: a pane, never a window. Qt reports a frame-shaped widget as a border, which AT-SPI calls
// a frame, and a screen reader then takes every step panel for an inactive top-level window and
// stays silent about the controls in it.
class TPanelAccessible : public TContainerAccessible
{
public:
    explicit TPanelAccessible(QWidget* widget)
        : TContainerAccessible(widget, QAccessible::Pane)
    {
    }
};

// A group box: named by the label tied to it (an answer group by its question), else by its
// title; it labels the controls in it, as Qt's own group boxes do.
class TGroupAccessible : public TContainerAccessible
{
public:
    explicit TGroupAccessible(QWidget* widget)
        : TContainerAccessible(widget, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return TContainerAccessible::text(t);
        if (const QWidget* parent = widget()->parentWidget())
            for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (label->buddy() == widget() && !label->text().trimmed().isEmpty())
                    return label->text().trimmed();
        return static_cast<const QGroupBox*>(widget())->title();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = TContainerAccessible::relations(match);
        if (match & QAccessible::Labelled)
            for (QWidget* child : Presented())
                related.append({QAccessible::queryAccessibleInterface(child), QAccessible::Labelled});
        return related;
    }
};

// A product picture: an image named by what it shows.
class TPictureAccessible : public QAccessibleWidget
{
public:
    explicit TPictureAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? PictureName(widget()) : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* WizardAccessibleFactory(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (key == QLatin1String("TCoolPanel"))
        return new TPanelAccessible(widget);
    if (key == QLatin1String("TCoolGroupBox"))
        return new TGroupAccessible(widget);
    if (key == QLatin1String("TImage"))
        return new TPictureAccessible(widget);
    // A window of our own made straight from QWidget, asked for by its own class.
    const QMetaObject* meta = widget->metaObject();
    if (widget->isWindow() && meta->superClass() == &QWidget::staticMetaObject && key == QLatin1String(meta->className()))
        return new TWindowAccessible(widget);
    return nullptr;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)

// Holds an identifier while an accessible object is renewed; no object of its own.
class TPlaceholderAccessible : public QAccessibleInterface
{
public:
    bool isValid() const override { return false; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// AT-SPI clients (the screen reader's own library) keep the states of every object they have
// asked about, and Qt's bridge tells them "showing" but never "visible" when a control appears.
// A control they first saw hidden - a step panel's controls are filled before the panel shows -
// stays invisible to them for good: the screen reader skips it when it reads the window. So a
// control that appears gets a new accessible object, which a client asks about afresh.
class TAppearanceWatcher : public QObject, public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !static_cast<QWidget*>(watched)->isWindow())
            Renew(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void Renew(QWidget* w)
    {
        QAccessibleInterface* current = QAccessible::queryAccessibleInterface(w);
        if (!current)
            return;
        // The placeholder takes the next identifier first, so the new object cannot get the old
        // one's back.
        const QAccessible::Id held = QAccessible::registerAccessibleInterface(new TPlaceholderAccessible);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(w);
        QAccessible::deleteAccessibleInterface(held);
    }
};

#endif

// Designed pairs: the label "Lbl<X>" describes the edit box "Edit<X>", the memo "Memo<X>" or the
// answer group "Gb<X>".
void RelateLabels(QWidget* panel)
{
    QHash<QString, QWidget*> byName;
    for (QWidget* w : panel->findChildren<QWidget*>())
        byName.insert(w->objectName(), w);
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (!name.startsWith(QLatin1String("Lbl")))
            continue;
        for (const char* kind : {"Edit", "Memo", "Gb"}) {
            QWidget* control = byName.value(QLatin1String(kind) + name.mid(3));
            if (!control)
                continue;
            if (label->buddy() != control)
                label->setBuddy(control);
            break;
        }
    }
}

// A step shown while its window is not active - the first one, before the window appears - is
// announced once the window is active, after the window and its focused control. A window that is
// active only for a moment (a dialog opening over it at start-up) does not count.
class TActivationWait : public QObject
{
public:
    void Wait(QWidget* panel)
    {
        if (Window)
            Window->removeEventFilter(this);
        Panel = panel;
        Window = panel->window();
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched == Window)
            QTimer::singleShot(0, this, [this] {
                if (!Window || !Window->isActiveWindow())
                    return;
                Window->removeEventFilter(this);
                Window = nullptr;
                if (Panel && Panel->isVisible())
                    AnnounceStep(Panel);
            });
        return false;
    }

private:
    QPointer<QWidget> Panel;
    QPointer<QWidget> Window;
};

TActivationWait& ActivationWait()
{
    static TActivationWait wait;
    return wait;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(WizardAccessibleFactory);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    static TAppearanceWatcher watcher;
    QAccessible::installActivationObserver(&watcher);
    if (QAccessible::isActive())
        watcher.accessibilityActiveChanged(true);
#endif
}

void NameStepPanel(QWidget* panel, const QString& caption)
{
    if (!panel)
        return;
    // A step that shows no caption (the summaries) is known by its title, its first text.
    QString name = caption;
    for (const QObject* child : panel->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!name.isEmpty())
            break;
        if (label && !label->isHidden())
            name = label->text().trimmed();
    }
    if (panel->accessibleName() != name)
        panel->setAccessibleName(name);
}

void AnnounceStep(QWidget* panel)
{
    if (!panel)
        return;
    RelateLabels(panel);
    if (!panel->window()->isActiveWindow()) {
        ActivationWait().Wait(panel);
        return;
    }
    if (!QAccessible::isActive() || !PanelTakesAnnouncement(panel))
        return;
    QAccessibleEvent event(panel, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool PanelTakesAnnouncement(const QWidget* panel)
{
    // Before its window is active nothing is announced: the window's own activation is.
    if (!panel || !panel->isVisible() || !panel->window()->isActiveWindow())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || !panel->isAncestorOf(focus);
}

QString PictureName(const QWidget* image)
{
    if (!image->accessibleName().isEmpty())
        return image->accessibleName();
    const QWidget* holder = image->parentWidget();
    if (!holder || holder->isWindow())
        return {};
    for (const QLabel* label : holder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && !label->text().trimmed().isEmpty())
            return label->text().trimmed();
    const QWidget* step = holder;
    while (step->parentWidget() && !step->parentWidget()->isWindow())
        step = step->parentWidget();
    QList<const QAbstractButton*> boxes;
    for (const QAbstractButton* box : step->findChildren<QAbstractButton*>())
        if (box->isCheckable() && !box->text().isEmpty())
            boxes.append(box);
    for (const QAbstractButton* box : boxes)
        if (box->isChecked())
            return box->text();
    return boxes.size() == 1 ? boxes.front()->text() : QString();
}
