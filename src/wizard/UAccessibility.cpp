#include "UAccessibility.h"

#include "UControls.h"
#include "UFrameBase.h"
#include "UIniLang.h"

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

#include <algorithm>

namespace {

// Marks the one window that presents itself as the main window.
constexpr char kMainWindowProperty[] = "rotaMainWindow";
// Marks a label whose text its step panel's description carries.
constexpr char kCarriedProperty[] = "rotaCarriedByPanel";

// A control a screen reader has nothing to say about: bullet dots, picture overlays, the window's
// background pictures, the hidden frames that only hold a step's panel until it is shown, labels
// left empty (unused detail lines) and the caption over a picture, which names the picture.
bool IsPresented(const QWidget* w)
{
    if (qobject_cast<const TDot*>(w) || qobject_cast<const TOverlay*>(w) || qobject_cast<const TFrameBase*>(w))
        return false;
    if (const auto* picture = qobject_cast<const TImage*>(w))
        return !picture->PictureName().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text().trimmed();
        // The caption over a picture is the picture's name already.
        const QWidget* holder = label->parentWidget();
        const TImage* picture = holder ? holder->findChild<TImage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return !text.isEmpty() && !(picture && picture->PictureName() == text);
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

    // Only what was set as the description: Qt would offer the tooltip instead, and a panel's
    // tooltip is a hint for the mouse.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Description ? widget()->accessibleDescription() : TContainerAccessible::text(t);
    }
};

// A label, as Qt presents one (a read-only text, its buddy the control it labels), except that
// a label whose text its step panel's description carries is tied to that panel: a screen reader
// reads the panel's loose texts with the panel, and would read it a second time.
class TLabelAccessible : public QAccessibleWidget
{
public:
    explicit TLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || label->text().isEmpty())
            return QAccessibleWidget::text(t);
        // The label's text is plain (TCoolLabel).
        if (!label->buddy())
            return label->text();
        // A buddy makes "&x" a mnemonic, shown as an underlined x and not read; "&&" shows "&".
        QString name;
        const QString text = label->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            name += text[i];
        }
        return name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled))
            return related;
        const auto* label = static_cast<const QLabel*>(widget());
        if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label->buddy()))
            related.append({buddy, QAccessible::Labelled});
        if (label->property(kCarriedProperty).toBool())
            if (QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(label->parentWidget()))
                related.append({panel, QAccessible::Labelled});
        return related;
    }
};

// A group box: named by the label tied to it (an answer group by its question), else by its
// title. It does not label the controls in it: a screen reader names the group once as the focus
// enters it, and would repeat the question with every answer.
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

};

// A product picture: named by what it says it shows.
class TPictureAccessible : public QAccessibleWidget
{
public:
    explicit TPictureAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* picture = dynamic_cast<const TNamedPicture*>(widget());
        return picture ? picture->PictureName() : QString();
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
    if (key == QLatin1String("TCoolLabel"))
        return new TLabelAccessible(widget);
    // The main window alone, asked for by its own class: Qt's popup menus and dialogs are windows
    // made from QWidget too, and keep Qt's interfaces.
    if (widget->isWindow() && widget->property(kMainWindowProperty).toBool()
        && key == QLatin1String(widget->metaObject()->className()))
        return new TWindowAccessible(widget);
    return nullptr;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define ROTA_RENEW_APPEARING
#endif

#ifdef ROTA_RENEW_APPEARING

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

// A new accessible object for w, which a client asks about afresh.
void Renew(QWidget* w)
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

#endif

// Set while assistive technology listens, as Qt reports it to its activation observers.
bool Listening = false;

// The panel last announced: what appears or goes in it changes what its description says.
QPointer<QWidget>& AnnouncedPanel()
{
    static QPointer<QWidget> panel;
    return panel;
}

// While a screen reader listens: a control that appears in the announced panel, or goes from it,
// renews the panel's description once the change is complete. On AT-SPI also: clients (the
// screen reader's own library) keep the states of every object they have asked about, and Qt's
// bridge tells them "showing" but never "visible" when a control appears. A control they first saw
// hidden - a step panel's controls are filled before the panel shows - stays invisible to them for
// good: the screen reader skips it when it reads the window. So a control that appears gets a new
// accessible object, which a client asks about afresh.
class TAppearanceWatcher : public QObject, public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        Listening = active;
        if (active)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && watched->isWidgetType()
            && !static_cast<QWidget*>(watched)->isWindow()) {
            auto* w = static_cast<QWidget*>(watched);
#ifdef ROTA_RENEW_APPEARING
            if (shown)
                Renew(w);
#endif
            if (AnnouncedPanel() && AnnouncedPanel()->isAncestorOf(w) && !DescriptionPending) {
                DescriptionPending = true;
                QTimer::singleShot(0, this, [this] {
                    DescriptionPending = false;
                    if (AnnouncedPanel())
                        DescribeStepPanel(AnnouncedPanel());
                });
            }
        }
        return false;
    }

private:
    bool DescriptionPending = false;
};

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
            // A group box with a title of its own (the answer groups' is transparent) is, to
            // Qt, the label of each of its boxes, and a screen reader would read the question
            // again with every answer: the question names the group once.
            if (auto* group = qobject_cast<QGroupBox*>(control); group && !group->title().isEmpty())
                group->setTitle(QString());
            break;
        }
    }
}

// The panel's own texts: shown, not tied to a control, top to bottom.
QList<QLabel*> LooseTexts(QWidget* panel)
{
    QList<QLabel*> texts;
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && !label->buddy() && !label->text().trimmed().isEmpty())
            texts.append(label);
    std::stable_sort(texts.begin(), texts.end(), [](const QLabel* a, const QLabel* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return texts;
}

// A line of a list: the label "Lbl<X>" with its bullet "Dot<X>" shown beside it.
bool IsBulleted(const QLabel* label, const QWidget* panel)
{
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("Lbl")))
        return false;
    const auto* dot = panel->findChild<TDot*>(QLatin1String("Dot") + name.mid(3), Qt::FindDirectChildrenOnly);
    return dot && !dot->isHidden();
}

// A box answering a question of its own, in a group a label names.
bool AnswersOwnQuestion(const QAbstractButton* box)
{
    const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
    const QWidget* holder = group ? group->parentWidget() : nullptr;
    if (!holder)
        return false;
    const QList<QLabel*> labels = holder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return std::any_of(labels.begin(), labels.end(), [group](const QLabel* label) { return label->buddy() == group; });
}

// Texts joined as lines are read: each ends with a stop unless it has its own.
QString JoinLines(const QStringList& lines)
{
    QString joined;
    for (const QString& line : lines) {
        if (!joined.isEmpty())
            joined += QLatin1Char(' ');
        joined += line;
        if (!line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1Char(':')) && !line.endsWith(QLatin1Char('!'))
            && !line.endsWith(QLatin1Char('?')))
            joined += QLatin1Char('.');
    }
    return joined;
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
    static TAppearanceWatcher watcher;
    QAccessible::installActivationObserver(&watcher);
    if (QAccessible::isActive())
        watcher.accessibilityActiveChanged(true);
}

void PresentAsMainWindow(QWidget* window)
{
    window->setProperty(kMainWindowProperty, true);
}

void PresentValueChange(QWidget* control)
{
#ifdef ROTA_RENEW_APPEARING
    if (!Listening || !control->hasFocus())
        return;
    Renew(control);
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(control)
#endif
}

void DescribeExclusiveBoxes(QAbstractButton* one, QAbstractButton* other)
{
    const QString rule = TextOf("Schließt %1 aus", "Ansage.Ausschluss");
    for (auto [box, excluded] : {std::pair(one, other), std::pair(other, one)}) {
        const QString description = rule.contains(QLatin1String("%1")) ? rule.arg(excluded->text()) : rule;
        if (box->accessibleDescription() != description)
            box->setAccessibleDescription(description);
    }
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
    DescribeStepPanel(panel);
}

void DescribeStepPanel(QWidget* panel)
{
    if (!panel)
        return;
    RelateLabels(panel);
    const QList<QLabel*> texts = LooseTexts(panel);
    QList<QLabel*> carried;
    QString description;
    if (std::any_of(texts.begin(), texts.end(), [panel](const QLabel* label) { return IsBulleted(label, panel); })) {
        // The title, first, is the panel's name or read with it. The list reads as one sentence,
        // as its lines often continue each other ("Solvix Lumbra (ML)", "mit Glassatz Q7").
        carried = texts.mid(1);
        QStringList list, after;
        for (const QLabel* label : carried)
            (IsBulleted(label, panel) && after.isEmpty() ? list : after) << label->text().trimmed();
        if (!list.isEmpty())
            after.prepend(list.join(QLatin1String(", ")));
        description = JoinLines(after);
    } else {
        QStringList checked, offered;
        for (const QAbstractButton* box : panel->findChildren<QAbstractButton*>()) {
            if (!box->isCheckable() || !box->isVisibleTo(panel) || box->text().trimmed().isEmpty() || AnswersOwnQuestion(box))
                continue;
            (box->isChecked() ? checked : offered) << box->text().trimmed();
        }
        if (!checked.isEmpty())
            description = checked.join(QLatin1String(", "));
        else if (!offered.isEmpty())
            description = (TextOf("Zur Auswahl:", "Ansage.Angebot") + QLatin1Char(' ')
                           + offered.join(QLatin1String(", ")))
                              .trimmed();
    }
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setProperty(kCarriedProperty, carried.contains(label));
    if (panel->accessibleDescription() != description)
        panel->setAccessibleDescription(description);
}

void AnnounceStep(QWidget* panel)
{
    if (!panel)
        return;
    DescribeStepPanel(panel);
    AnnouncedPanel() = panel;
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
