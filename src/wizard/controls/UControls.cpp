#include "UControls.h"

#include "UMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QtMath>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(ROTA_HAVE_XCB)
#include <xcb/xcb.h>
// The header names a field "explicit".
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

namespace {

struct TButtonFaces
{
    TCoolButton::TFaceSource Source;
    // At scale 1 and 2, each asked for when first painted.
    std::optional<QImage> Faces[2];
};

TButtonFaces& Faces()
{
    static TButtonFaces faces;
    return faces;
}

// The face drawn at twice its size serves high-density screens.
const QImage& ButtonFace(qreal ratio)
{
    TButtonFaces& faces = Faces();
    const auto face = [&faces](int scale) -> const QImage& {
        std::optional<QImage>& held = faces.Faces[scale - 1];
        if (!held)
            held = faces.Source ? faces.Source(scale) : QImage();
        return *held;
    };
    if (ratio > 1)
        if (const QImage& doubled = face(2); !doubled.isNull())
            return doubled;
    return face(1);
}

void Run(const TNotify& handler)
{
    if (handler)
        Guarded(handler);
}

bool IsArrowKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    default: return false;
    }
}

// Which keys are down, and when each was last let go of, for IsKeyRepeat. Seen by the whole
// application first, before any control handles the key.
class TKeyStates : public QObject
{
public:
    TKeyStates() { qApp->installEventFilter(this); }

    struct TKey
    {
        bool Down = false;
        quint64 Released = 0;
    };
    QHash<int, TKey> Keys;
    // The press being delivered and what it was found to be: Qt hands one press to the window,
    // the focused control, then maybe to each parent, through this filter every time.
    const QKeyEvent* Press = nullptr;
    quint64 PressTime = 0;
    bool PressRepeats = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // A press from the system reaches the window first; the next press may take the
            // same address.
            if (key == Press && key->timestamp() == PressTime && !watched->isWindowType())
                break;
            TKey& state = Keys[key->key()];
            // A held key repeats as presses alone where the X server is asked to (as Windows
            // does), and else as a release and a press of the same time.
            Press = key;
            PressTime = key->timestamp();
            PressRepeats = state.Down || (key->timestamp() != 0 && key->timestamp() == state.Released);
            state.Down = true;
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            TKey& state = Keys[key->key()];
            state.Down = false;
            state.Released = key->timestamp();
            Press = nullptr;
            break;
        }
        case QEvent::ApplicationDeactivate:
            // A key let go of in another program is never seen here.
            for (TKey& state : Keys)
                state.Down = false;
            Press = nullptr;
            break;
        default: break;
        }
        return false;
    }
};

TKeyStates*& KeyStates()
{
    static TKeyStates* states = nullptr;
    return states;
}

// Dialog windows keep Qt's own keys.
bool InDialog(const QWidget* control)
{
    return qobject_cast<const QDialog*>(control->window()) != nullptr;
}

// Where an arrow key on a check box takes the focus: the next (or previous) control of the tab
// chain, unless that is a push button, which only Tab reaches; null then.
QWidget* ArrowTarget(QWidget* from, bool forward)
{
    const QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabled() || w->focusProxy())
            continue;
        return qobject_cast<QPushButton*>(w) ? nullptr : w;
    }
    return nullptr;
}

} // namespace

void WatchKeyRepeats()
{
    if (KeyStates())
        return;
    KeyStates() = new TKeyStates;
#if defined(ROTA_HAVE_XCB)
    // X reports a held key as a release and a press of the same time, which Qt tells from a real
    // release by the events it already holds; a busy machine often has the press not yet read, and
    // then a release is taken for real and a real press for a repeat. Asked to, the X server sends
    // a held key as presses alone and one release at the end.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
        if (xkb && xkb->present) {
            const auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
            xcb_discard_reply(connection,
                              xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
            xcb_flush(connection);
        }
    }
#endif
}

bool IsKeyRepeat(const QKeyEvent* event)
{
    WatchKeyRepeats();
    const TKeyStates* states = KeyStates();
    // Qt's own mark is left aside: on X it also falls on real presses.
    if (event->type() == QEvent::KeyPress && event == states->Press && event->timestamp() == states->PressTime)
        return states->PressRepeats;
    return event->isAutoRepeat();
}

void ApplyDesignFonts(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QVariant pixels = w->property("fontPixels");
        if (!pixels.isValid())
            continue;
        QFont font = w->font();
        font.setPixelSize(pixels.toInt());
        w->setFont(font);
    }
}

void SetFontStyle(QWidget* control, bool bold, int pixelSize)
{
    QFont font = control->font();
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    control->setFont(font);
}

TCoolButton::TCoolButton(QWidget* parent)
    : QPushButton(parent)
{
    // The focus comes only from the keyboard: a click presses the button and leaves the focus
    // where it was, so Return still means "Weiter >>" after any click, or a press slid off.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { Run(OnClick); });
}

void TCoolButton::keyPressEvent(QKeyEvent* event)
{
    // A focused button takes Enter, as on Windows; outside a dialog Qt would pass it on to the
    // window, whose Enter presses Next, even from a focused "<< Zurück". A held key presses once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool repeat = IsKeyRepeat(event);
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!repeat)
            click();
        event->accept();
        return;
    }
    // Space clicks on its release: a repeat must not press the button down again.
    if (event->key() == Qt::Key_Space && repeat) {
        event->accept();
        return;
    }
    // Qt moves the focus along the tab chain on an arrow key, and in the main window that chain
    // runs on to "Abbrechen"; there an arrow does nothing, as on a Windows push button.
    if (IsArrowKey(event) && !InDialog(this)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TCoolButton::SetFaceSource(TFaceSource source)
{
    Faces() = {std::move(source), {}};
}

void TCoolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const qreal ratio = devicePixelRatioF();
    if (const QImage& face = ButtonFace(ratio); !face.isNull()) {
        if (ratio != 1)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, face);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(250, 250, 250));
        g.setColorAt(1, QColor(205, 210, 218));
        p.fillRect(r, g);
        p.setPen(QColor(120, 126, 136));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (isDown())
        p.fillRect(r, QColor(0, 0, 0, 40));
    if (hasFocus()) {
        p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(150, 150, 150));
    p.setFont(font());
    p.drawText(r.translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

TCoolLabel::TCoolLabel(QWidget* parent)
    : QLabel(parent)
{
    // Captions come from language files and the user: markup in them is text, never formatting
    // or a picture to load.
    setTextFormat(Qt::PlainText);
}

void TCoolLabel::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (OnMouseDown)
        Guarded([&] { OnMouseDown(button); });
    QLabel::mousePressEvent(event);
}

void TCoolLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as this event alone; the base class would hand
    // it to mousePressEvent, and the press would count twice.
    const Qt::MouseButton button = event->button();
    if (OnMouseDown)
        Guarded([&] { OnMouseDown(button); });
    event->accept();
}

QString JoinNumbersToUnits(const QString& text)
{
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'-' && i > 0 && text[i - 1].isDigit() && i + 1 < text.size() && text[i + 1].isLetter()) {
            if (joined.isEmpty())
                joined = text.first(i);
            joined += QStringLiteral("-\u2060");
        } else if (!joined.isEmpty()) {
            joined += text[i];
        }
    }
    return joined.isEmpty() ? text : joined;
}

QString TCoolLabel::JoinedText() const
{
    if (!wordWrap() || textFormat() != Qt::PlainText)
        return QString();
    const QString joined = JoinNumbersToUnits(text());
    return joined.size() != text().size() ? joined : QString();
}

int TCoolLabel::heightForWidth(int width) const
{
    const int height = QLabel::heightForWidth(width);
    const QString joined = JoinedText();
    if (joined.isEmpty() || height < 0)
        return height;
    // The base class measures text(); the joined text may take more lines.
    const int flags = int(alignment()) | Qt::TextWordWrap;
    const QRect room(0, 0, std::max(width - (this->width() - contentsRect().width()) - 2 * margin(), 1), 1 << 20);
    const QFontMetrics metrics = fontMetrics();
    return height + metrics.boundingRect(room, flags, joined).height() - metrics.boundingRect(room, flags, text()).height();
}

void TCoolLabel::paintEvent(QPaintEvent* event)
{
    const QString joined = JoinedText();
    if (joined.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws plain text, with the joined text.
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    QRect room = contentsRect().adjusted(m, m, -m, -m);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    int in = indent();
    if (in < 0 && frameWidth() > 0)
        in = fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (in > 0)
        room.adjust(align & Qt::AlignLeft ? in : 0, align & Qt::AlignTop ? in : 0, align & Qt::AlignRight ? -in : 0,
                    align & Qt::AlignBottom ? -in : 0);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, room, align | Qt::TextWordWrap, option.palette, isEnabled(), joined, foregroundRole());
}

TRotatedLabel::TRotatedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TRotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

TCoolPanel::TCoolPanel(QWidget* parent)
    : QFrame(parent)
{
    setAutoFillBackground(false);
}

TCoolGroupBox::TCoolGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    setAutoFillBackground(false);
}

TCoolCheckBox::TCoolCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // toggled, not clicked: an assistive technology's toggle action never emits clicked.
    connect(this, &QCheckBox::toggled, this, [this](bool) { Run(OnClick); });
}

void TCoolCheckBox::keyPressEvent(QKeyEvent* event)
{
    // A held Space toggles once.
    if (event->key() == Qt::Key_Space && IsKeyRepeat(event)) {
        event->accept();
        return;
    }
    // Qt's arrow keys go along the tab chain, which in the main window runs on to the button row.
    if (IsArrowKey(event) && !InDialog(this)) {
        const bool reverse = layoutDirection() == Qt::RightToLeft;
        const bool forward = event->key() == Qt::Key_Down || event->key() == (reverse ? Qt::Key_Left : Qt::Key_Right);
        if (QWidget* target = ArrowTarget(this, forward))
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void TCoolCheckBox::SetChecked(bool checked)
{
    const QSignalBlocker block(this);
    setChecked(checked);
}

TCoolRadioButton::TCoolRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Only becoming checked counts; Qt emits clicked again for an already checked radio button.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        MoveTabStop();
        if (checked)
            Run(OnClick);
    });
}

void TCoolRadioButton::SetChecked(bool checked)
{
    {
        const QSignalBlocker block(this);
        if (checked || !isChecked()) {
            setChecked(checked);
        } else {
            // An auto-exclusive group refuses to uncheck its checked button.
            const bool exclusive = autoExclusive();
            setAutoExclusive(false);
            setChecked(false);
            setAutoExclusive(exclusive);
        }
    }
    MoveTabStop();
}

void TCoolRadioButton::MoveTabStop()
{
    // Qt makes the box that last had the focus the group's only tab stop, so Tab would enter a
    // group at a box the user never chose, or at whichever box code checked before.
    if (!autoExclusive() || !parentWidget())
        return;
    const QList<TCoolRadioButton*> group = parentWidget()->findChildren<TCoolRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto checked = std::find_if(group.begin(), group.end(), [](const TCoolRadioButton* b) {
        return b->autoExclusive() && b->isChecked();
    });
    for (TCoolRadioButton* box : group) {
        if (!box->autoExclusive())
            continue;
        const bool stop = checked == group.end() || *checked == box;
        box->setFocusPolicy(stop ? Qt::FocusPolicy(box->focusPolicy() | Qt::TabFocus)
                                 : Qt::FocusPolicy(box->focusPolicy() & ~Qt::TabFocus));
    }
}

TCoolEdit::TCoolEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void TCoolEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection, as in Qt's own edit box.
        const bool selection = event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && QGuiApplication::clipboard()->supportsSelection();
        PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Only a typed character reaches the filter: a printable one, or backspace. Editing keys and
    // shortcuts carry control codes as their text on X (Delete U+007F, Ctrl+V U+0016) and are
    // the edit box's own.
    const QString typed = event->text();
    const char16_t code = typed.isEmpty() ? 0 : typed.front().unicode();
    const bool controlKey = typed.size() == 1 && (code < 0x20 || code == 0x7F) && code != 8;
    if (!OnKeyPress || typed.isEmpty() || controlKey) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar original = typed.front();
    QChar key = original;
    Guarded([&] { OnKeyPress(this, key); });
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == original) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(QString(key));
    event->accept();
}

QString FittingStart(const QString& text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    qsizetype end = room;
    if (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return text.first(end);
}

void TCoolEdit::InsertFitting(const QString& text)
{
    const qsizetype kept = this->text().size() - selectedText().size();
    const QString fitting = FittingStart(text, maxLength() - kept);
    if (fitting.isEmpty() && !hasSelectedText())
        return;
    // A cursor move ends an undo step: so an undo takes back the paste alone, and typing after it
    // is a step of its own, as with Qt's own paste. A selection ends the step before by itself.
    const auto endUndoStep = [this] {
        if (hasSelectedText() || this->text().isEmpty())
            return;
        const int at = cursorPosition();
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    };
    endUndoStep();
    insert(fitting);
    endUndoStep();
}

void TCoolEdit::PasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // Fetching a huge clipboard may fail for want of memory: a message then, not an end.
    Guarded([&] {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode);
        InsertFitting(mime && mime->hasText() ? mime->text() : QString());
    });
}

void TCoolEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TCoolEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A move within the box keeps Qt's own handling, which takes the text from where it was.
    if (isReadOnly() || event->source() == this || !mime || !mime->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    Guarded([&] {
        const QString text = mime->text();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        event->acceptProposedAction();
        InsertFitting(text);
    });
}

void TCoolEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(paste)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

TCoolMemo::TCoolMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Run(OnChange); });
}

void TCoolMemo::setTransparent(bool transparent)
{
    Transparent = transparent;
    if (!transparent)
        return;
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
}

bool TCoolMemo::canInsertFromMimeData(const QMimeData* source) const
{
    // Asked on every move of a drag and for the context menu: the formats only, since fetching
    // the text of a huge clipboard takes a while.
    return !isReadOnly() && source && source->hasText();
}

void TCoolMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    // Fetching a huge clipboard may fail for want of memory: a message then, not an end.
    Guarded([&] {
        QString text = source->text();
        // Inserted whole and cut back afterwards, 100 MB would take the document half a minute
        // and a gigabyte.
        if (FitInsertion)
            text = FitInsertion(text);
        if (text.isEmpty())
            return;
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        setTextCursor(cursor);
        ensureCursorVisible();
    });
}

QStringList MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty() && memo->document()->blockCount() <= 1)
        return {};
    return text.split(QLatin1Char('\n'));
}

void MemoSetLines(QPlainTextEdit* memo, const QStringList& lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void MemoAdd(QPlainTextEdit* memo, const QString& line)
{
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (memo->document()->isEmpty() && memo->document()->blockCount() <= 1)
        memo->setPlainText(text);
    else
        memo->appendPlainText(text);
}

void MemoClear(QPlainTextEdit* memo)
{
    memo->clear();
}

TDot::TDot(QWidget* parent)
    : QWidget(parent)
{
}

void TDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void DrawPicture(QPainter& painter, const QImage& target, const QImage& source)
{
    if (source.devicePixelRatio() != target.devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, source);
}

QImage& TImage::Picture()
{
    const qreal ratio = devicePixelRatioF();
    if (Canvas.isNull()) {
        const QSize logical = size();
        Canvas = QImage(ratio == 1 ? logical : QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)),
                        QImage::Format_RGB888);
        Canvas.setDevicePixelRatio(ratio);
        Canvas.fill(Qt::white);
    } else if (Canvas.devicePixelRatio() != ratio) {
        // Moved to a screen of another density: the same picture at its pixels.
        const QSizeF logical = Canvas.deviceIndependentSize();
        Canvas = Canvas.scaled(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
        Canvas.setDevicePixelRatio(ratio);
    }
    return Canvas;
}

const QImage& TImage::Picture() const
{
    return Canvas;
}

void TImage::SetPicture(QImage picture)
{
    Canvas = std::move(picture);
    update();
    PictureChanged();
}

void TImage::Draw(const QImage& source)
{
    QImage& canvas = Picture();
    if (source.size() == canvas.size() && source.format() == canvas.format()
        && source.devicePixelRatio() == canvas.devicePixelRatio()) {
        // The picture covers the image exactly: shared, not copied; whatever draws into the image
        // later gets a copy of its own first.
        canvas = source;
    } else {
        QPainter p(&canvas);
        DrawPicture(p, canvas, source);
    }
    update();
    PictureChanged();
}

void TImage::PictureChanged()
{
    if (NameCheckPending || !QAccessible::isActive())
        return;
    NameCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        NameCheckPending = false;
        const QString name = PictureName();
        if (name == NameSent)
            return;
        NameSent = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

QString TImage::PictureName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    const QWidget* holder = parentWidget();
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

void TImage::SetFading(bool fading)
{
    const bool ended = FadeRunning && !fading;
    FadeRunning = fading;
    if (ended)
        emit FadeFinished();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (Canvas.isNull())
        return;
    QPainter p(this);
    // Qt's raster engine hands a draw of 96 pixel rows or more to its thread pool, whose threads
    // cost more to start and to wait for than such a draw: at an integral density the picture goes
    // in bands of fewer rows, each its own rows exactly. (At a fractional density a band's edge
    // would fall between device pixels.)
    const qreal ratio = Canvas.devicePixelRatio();
    const int scale = qRound(ratio);
    if (scale < 1 || scale != ratio) {
        p.drawImage(0, 0, Canvas);
        return;
    }
    const int band = 64 / scale;
    const QRect dirty = event->rect().intersected(QRect(0, 0, Canvas.width() / scale + 1, Canvas.height() / scale + 1));
    for (int y = dirty.top() / band * band; y <= dirty.bottom(); y += band) {
        const int rows = std::min(band * scale, Canvas.height() - y * scale);
        if (rows <= 0)
            break;
        QImage part(Canvas.constScanLine(y * scale), Canvas.width(), rows, Canvas.bytesPerLine(), Canvas.format());
        part.setDevicePixelRatio(ratio);
        p.drawImage(0, y, part);
    }
}

TOverlay::TOverlay(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
}

QImage TOverlay::Keyed() const
{
    QImage keyed = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (TransparentColor & 0xFFFFFF))
                line[x] = 0;
    }
    return keyed;
}

void TOverlay::paintEvent(QPaintEvent*)
{
    if (Picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, Picture.devicePixelRatio() != devicePixelRatioF());
    p.drawImage(0, 0, Keyed());
}
