#pragma once

// Stand-ins for the control pack the wizard's screens are designed with. Their contract: setting a
// state from code runs no handler; a user's change (mouse, keyboard, or an assistive technology's
// action) runs the handler once, after the control changed. Handlers are plain assignable
// functions, so connecting one again replaces it, and every one runs inside Guarded.

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

class QKeyEvent;
class QPainter;

using TNotify = std::function<void()>;

// Starts telling the presses of a held key from real ones; before the first window shows.
void WatchKeyRepeats();
// Whether a key press only repeats a key held down, by what the application has seen of the key
// (Qt's own mark is unreliable on a busy X display).
bool IsKeyRepeat(const QKeyEvent* event);

// Designed fonts are given in pixels (the dynamic property "fontPixels" in the forms), so that
// layouts are the same on every screen. Applies them to root and everything below it.
void ApplyDesignFonts(QWidget* root);
// A control's caption in normal or bold style at a pixel height (12 points are 16 pixels,
// 10 points 13 pixels).
void SetFontStyle(QWidget* control, bool bold, int pixelSize);

// Push button whose face is a bitmap stretched over it, caption centred, no shadow. Enter
// presses it while it has the focus, which only Tab and Shift+Tab give it; a held key presses it
// once. Outside a dialog an arrow key leaves the focus on it.
class TCoolButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TCoolButton(QWidget* parent = nullptr);
    TNotify OnClick;

    // The face of every button at scale 1 or 2 (a null picture where there is none), handed over
    // by whoever holds the program's pictures. Each scale is asked for once, when a button is first
    // painted at it; without a face a button is drawn plain.
    using TFaceSource = std::function<QImage(int scale)>;
    static void SetFaceSource(TFaceSource source);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The text as a wrapping label lays it out: a hyphen after a number keeps the number with its
// unit ("1000-ml-Kolben" breaks after "ml-" at the earliest). Word joiners do it, so the text
// still reads the same; language files cannot write a non-breaking hyphen in their code page.
QString JoinNumbersToUnits(const QString& text);

// Label without background that reports every mouse-button press, both presses of a double click.
// Its word wrap keeps numbers with their units (JoinNumbersToUnits); text() stays the text set.
class TCoolLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TCoolLabel(QWidget* parent = nullptr);
    std::function<void(Qt::MouseButton)> OnMouseDown;
    int heightForWidth(int width) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The text as laid out, when it differs from text(); else empty.
    QString JoinedText() const;
};

// Label drawing its text rotated by 90 degrees, reading upwards, anchored at the bottom.
class TRotatedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TRotatedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Panel without background; its frame shape gives the designed border.
class TCoolPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TCoolPanel(QWidget* parent = nullptr);
};

class TCoolGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TCoolGroupBox(QWidget* parent = nullptr);
};

// Outside a dialog an arrow key moves the focus to the neighbouring control, never onto a push
// button.
class TCoolCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TCoolCheckBox(QWidget* parent = nullptr);
    void SetChecked(bool checked);
    TNotify OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A click on the box that is already checked runs nothing; code may uncheck every box of a group.
// Tab enters a group at its checked box, or at its first while none is checked.
class TCoolRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit TCoolRadioButton(QWidget* parent = nullptr);
    void SetChecked(bool checked);
    TNotify OnClick;

private:
    void MoveTabStop();
};

// The start of text that fits into room UTF-16 units, never half of a character outside the basic
// plane.
QString FittingStart(const QString& text, qsizetype room);

// Single-line edit box with a key filter: the filter may replace the typed character; a
// replacement by code 0 swallows it. Only keys that type a character (a printable one or
// backspace) reach the filter. A paste or drop (any key, the middle button, the context menu) puts
// in only what the box still takes.
class TCoolEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TCoolEdit(QWidget* parent = nullptr);
    std::function<void(QObject* sender, QChar& key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);
    // Inserts at the cursor, in place of the selection, what of text the box still takes; an undo
    // takes back just that.
    void InsertFitting(const QString& text);
};

// Multi-line text box; "transparent" makes it borderless and draws the parent's background.
class TCoolMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
public:
    explicit TCoolMemo(QWidget* parent = nullptr);
    bool isTransparent() const { return Transparent; }
    void setTransparent(bool transparent);
    TNotify OnChange;
    // Cuts what a paste or drop would insert to what the box still takes, before it reaches the
    // document; unset, all of it goes in.
    std::function<QString(const QString& text)> FitInsertion;

protected:
    // Only plain text that is there is inserted: Qt 6.4 reads the first format of what it is
    // given, and an X or Wayland clipboard without an owner gives none, which ended the program.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool Transparent = false;
};

// Memo lines are its text blocks; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit* memo);
void MemoSetLines(QPlainTextEdit* memo, const QStringList& lines);
// Adds a line; a CR LF inside it starts a further line, so "text" + CR LF adds an empty one after.
void MemoAdd(QPlainTextEdit* memo, const QString& line);
void MemoClear(QPlainTextEdit* memo);

// 6 x 6 black filled circle used as a bullet.
class TDot : public QWidget
{
    Q_OBJECT
public:
    explicit TDot(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws source at (0, 0) with painter, which paints on target; where their device pixel ratios
// differ it is scaled smoothly.
void DrawPicture(QPainter& painter, const QImage& target, const QImage& source);

// A control that shows a product picture, as assistive technology names it.
class TNamedPicture
{
public:
    // What the picture shows; empty for a picture that only decorates.
    virtual QString PictureName() const = 0;

protected:
    ~TNamedPicture() = default;
};

// Image control: shows its own 24-bit picture at (0, 0), which code draws into. On a high-density
// screen the picture has the screen's pixels (its device pixel ratio is the widget's).
class TImage : public QWidget, public TNamedPicture
{
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // The name set for it, else the caption over it, else the choice it illustrates (the step's
    // checked box, or its only one).
    QString PictureName() const override;
    // The picture, made the size of the control (white) the first time it is asked for, at the
    // widget's device pixel ratio; rescaled when that changed.
    QImage& Picture();
    const QImage& Picture() const;
    bool HasPicture() const { return !Canvas.isNull(); }
    void SetPicture(QImage picture);
    // Draws source at (0, 0), cut at the picture's right and bottom edges.
    void Draw(const QImage& source);

    // True while a soft cross-fade draws into the image; set by the picture catalogue.
    bool Fading() const { return FadeRunning; }
    void SetFading(bool fading);

signals:
    // A cross-fade into this image has ended: the image shows its new picture.
    void FadeFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Once the step has set what goes with the picture, tells assistive technology when the
    // picture's name changed.
    void PictureChanged();

    QImage Canvas;
    bool FadeRunning = false;
    bool NameCheckPending = false;
    QString NameSent;
};

// Picture overlay: holds one picture and its transparent colour; takes no input.
class TOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit TOverlay(QWidget* parent = nullptr);
    // The picture with its transparent colour made clear.
    QImage Keyed() const;
    QImage Picture;
    QRgb TransparentColor = qRgb(255, 255, 255);
    bool Marked = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};
