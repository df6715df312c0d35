#include "UFormRota.h"
#include "ui_UFormRota.h"

#include "UAccessibility.h"
#include "UFormDetails.h"
#include "UFormWarenkorb.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "UReadFile.h"
#include "UScale.h"
#include "UStepManager.h"
#include "UWindowFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <tuple>

namespace {

// Where the steps' picture images sit on the window; the fade background shows this region.
const QRect kPictureArea(385, 89, 321, 377);

} // namespace

QString TFormRota::PictureLibraryName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("ZirUvav.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libZirUvav.dylib");
#else
    return QStringLiteral("libZirUvav.so");
#endif
}

TFormRota::TFormRota(const QString& appDir, const std::vector<TStepManager::TStepRow>& steps, int screenDpi)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
    , View(std::make_unique<Ui::FormRota>())
{
    Q_INIT_RESOURCE(design);
    Q_INIT_RESOURCE(design_plain);
    InstallAccessibility();
    WatchKeyRepeats();
    PresentAsMainWindow(this);
    View->setupUi(this);
    ApplyDesignFonts(this);
    RecordComponents(this);
    Subtitle = MakeSubtitle(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    TimerCloseApp.setInterval(1);
    TimerCloseApp.setSingleShot(true);
    connect(&TimerCloseApp, &QTimer::timeout, this, [this] {
        close();
        // The window was never shown, so closing it alone would not end the message loop.
        QCoreApplication::exit(1);
    });

    if (!LoadPictureLibrary(appDir))
        return;

    BuildCatalog(appDir);
    Catalog->PaintPicture(View->ImgBackground, PictureIds::Background);

    ScaleControls(this, screenDpi);
    View->BtCancel->raise();
    View->BtBack->raise();
    View->BtNext->raise();

    WireManager();
    Manager->Build(*ConfigRecord, steps);

    // The client area is exactly the background picture.
    View->ImgBackground->move(0, 0);
    setFixedSize(View->ImgBackground->size());

    WireButtons();
    CentreOver(this, nullptr);
    show();
    raise();
    // On the screen the window shows on, whose refresh rate paces the fades; nothing of it shows
    // before a step asks for a picture.
    Catalog->Calibrate(View->ImageFadeHintergrund, View->ImgBackground, kPictureArea);
}

void TFormRota::BuildCatalog(const QString& appDir)
{
    auto bitmap = reinterpret_cast<TBitmapFunction>(PictureLibrary.resolve("Bitmap"));
    // Optional: a library without pictures at twice the size serves high-density screens at 1x.
    auto bitmap2x = reinterpret_cast<TBitmapFunction>(PictureLibrary.resolve("Bitmap2x"));
    // Optional too: without it the library keeps every picture it expanded.
    auto copy = reinterpret_cast<TCopyBitmapFunction>(PictureLibrary.resolve("CopyBitmap"));
    ConfigRecord = std::make_unique<TKolmaris>();
    // The placeholder is ImageEmpty's picture, decoded only once a picture file is missing.
    const auto placeholder = [this](qreal ratio) {
        if (ratio > 1) {
            const QImage doubled = TPictureCatalog::ReadBuiltInPicture(QStringLiteral(":/design/placeholder@2x.bmp"));
            if (!doubled.isNull())
                return doubled;
        }
        View->ImageEmpty->SetPicture(TPictureCatalog::ReadBuiltInPicture(QStringLiteral(":/design/placeholder.bmp")));
        return View->ImageEmpty->Picture();
    };
    Catalog = std::make_unique<TPictureCatalog>(appDir + QStringLiteral("/gfx"), bitmap, ConfigRecord.get(),
                                                placeholder, bitmap2x);
    Catalog->LibraryCopy = copy;
    // Every button of the program, in this window and the ones it opens, wears the designed face.
    TCoolButton::SetFaceSource([](int scale) {
        return TPictureCatalog::ReadBuiltInPicture(scale > 1 ? QStringLiteral(":/design/buttonface@2x.bmp")
                                                             : QStringLiteral(":/design/buttonface.bmp"));
    });
}

void TFormRota::WireManager()
{
    Manager = std::make_unique<TStepManager>(this);
    Manager->OnNextEnabled = [this](TObject*, bool enabled) { View->BtNext->setEnabled(enabled); };
    Manager->OnBackEnabled = [this](TObject*, bool enabled) { View->BtBack->setEnabled(enabled); };
    Manager->OnCartVisible = [this](TObject*, bool visible) { View->BtCart->setVisible(visible); };
    Manager->OnProgressCaption = [this](TObject*, const QString& caption) {
        View->LblProgress->setText(caption);
        NameStepPanel(CurrentPanel(), caption);
    };
    Manager->OnSampleNoteVisible = [this](TObject*, bool visible) { View->LblLiftNote->setVisible(visible); };
    Manager->OnMoveFinished = [this](TObject*) {
        OrderTabs();
        if (Manager->Current() != FocusedStep) {
            FocusedStep = Manager->Current();
            PlaceFocus();
            if (Announcing)
                AnnounceStep(CurrentPanel());
        }
    };
    Manager->PictureHandler = [this](TObject* sender, TImage* image, std::uint8_t number, int blendSteps) {
        Catalog->ShowPictureFaded(number, image, blendSteps, sender);
    };
    Manager->DetailsHandler = [this](TObject* sender, const QString& title, const QString& text) {
        ShowDetailsWindow(sender, title, text);
    };
}

void TFormRota::WireButtons()
{
    View->BtNext->setDefault(true);
    View->BtCancel->OnClick = [this] { close(); };
    View->BtBack->OnClick = [this] { Manager->Back(); };
    View->BtNext->OnClick = [this] { Manager->Next(); };
    View->BtCart->OnClick = [this] { BtCartClick(); };
}

void TFormRota::AttachWindows(TFormWarenkorb* warenkorb, TFormDetails* details)
{
    Warenkorb = warenkorb;
    Details = details;
    // Not this window's components, whose fonts and scaling are settled without them. Their
    // transient parent is this window, so they open over it (Wayland places a dialog only
    // relative to its parent).
    for (QWidget* window : {static_cast<QWidget*>(Warenkorb), static_cast<QWidget*>(Details)})
        if (window)
            window->setParent(this, window->windowFlags());
}

TFormRota::~TFormRota()
{
    // Steps and their frames go first; their panels live on this window.
    Manager.reset();
}

QString TFormRota::OpenPictureLibrary(QLibrary& library, const QString& appDir)
{
    // An absolute path, so that no other library can be planted in its place.
    library.setFileName(appDir + QLatin1Char('/') + PictureLibraryName());
    if (!LibraryFileIntact(library.fileName()) || !library.load())
        return QStringLiteral("%1 nicht gefunden!").arg(PictureLibraryName());
    if (!library.resolve("Bitmap"))
        return QStringLiteral("Funktion \"Bitmap\" in %1 nicht gefunden!").arg(PictureLibraryName());
    return {};
}

bool TFormRota::LoadPictureLibrary(const QString& appDir)
{
    if (const QString problem = OpenPictureLibrary(PictureLibrary, appDir); !problem.isEmpty()) {
        ClosePrematurely(problem);
        return false;
    }
    return true;
}

void TFormRota::ClosePrematurely(const QString& message)
{
    ShowFrameworkMessage(message);
    TimerCloseApp.start();
}

void TFormRota::StartAnnouncing()
{
    Announcing = true;
    AnnounceStep(CurrentPanel());
}

void TFormRota::ApplyLanguage()
{
    if (Manager)
        Manager->TranslateAll();
    const QString caption = TextOf("Zuduzivozozevidadu Rotationsverdampfer", "FormRota.Caption");
    setWindowTitle(caption);
    SetApplicationTitle(caption);
    TranslateSubtitle(Subtitle);
}

bool TFormRota::HaveWindows()
{
    if ((!Warenkorb || !Details) && OnWindowsNeeded)
        OnWindowsNeeded();
    return Warenkorb && Details;
}

void TFormRota::ShowDetailsWindow(TObject*, const QString& title, const QString& text)
{
    if (!HaveWindows())
        return;
    Details->SetBackground(Catalog->GetPicture(PictureIds::Background, TPictureCatalog::RatioOf(Details)));
    Details->SetDetailsTitle(title);
    Details->SetDetailsText(text);
    Details->exec();
}

void TFormRota::BtCartClick()
{
    if (!HaveWindows())
        return;
    Manager->StoreCurrent();
    Warenkorb->SetBackground(Catalog->GetPicture(PictureIds::Background, TPictureCatalog::RatioOf(Warenkorb)));
    Warenkorb->FillList(ConfigRecord->BuildOrderList());
    Warenkorb->exec();
}

QWidget* TFormRota::CurrentPanel() const
{
    const TStep* step = Manager ? Manager->Current() : nullptr;
    return step && step->Frame ? step->Frame->MainPanel() : nullptr;
}

void TFormRota::OrderTabs()
{
    // Tab follows the screen: the cart button at the top, the step's controls in reading order
    // (the left column, then the right one; each top to bottom), then the button row.
    const TStep* step = Manager ? Manager->Current() : nullptr;
    if (!step || !step->Frame)
        return;
    QWidget* panel = step->Frame->MainPanel();
    QList<QWidget*> controls;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // A radio group's boxes take turns as its tab stop; each keeps its place all the same.
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(w);
        if (tabStop && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    // Columns: a control starting right of everything further left begins the next column. The
    // boxes of a group box are placed as the group: the "Nein" of every question would form a
    // column of their own, and Tab go from one question's "Nein" to the next one's.
    const auto rect = [panel](const QWidget* w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
    const auto block = [panel](const QWidget* w) {
        const QWidget* parent = w->parentWidget();
        return parent != panel && qobject_cast<const QGroupBox*>(parent) ? parent : w;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return rect(block(a)).x() < rect(block(b)).x(); });
    QHash<const QWidget*, int> column;
    int current = 0, right = -1;
    for (const QWidget* control : controls) {
        const QRect placed = rect(block(control));
        if (right >= 0 && placed.x() > right)
            ++current;
        right = std::max(right, placed.right());
        column.insert(control, current);
    }
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QRect blockA = rect(block(a)), blockB = rect(block(b));
        return std::tuple(column[a], blockA.y(), blockA.x(), rect(a).y(), rect(a).x())
               < std::tuple(column[b], blockB.y(), blockB.x(), rect(b).y(), rect(b).x());
    });
    QWidget* previous = View->BtCart;
    for (QWidget* control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, View->BtCancel);
    setTabOrder(View->BtCancel, View->BtBack);
    setTabOrder(View->BtBack, View->BtNext);
}

QWidget* TFormRota::FocusTarget() const
{
    const auto usable = [this](const QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    // The step's first unanswered control in tab order: a radio group without a checked box, an
    // empty edit box.
    if (const TStep* step = Manager ? Manager->Current() : nullptr; step && step->Frame) {
        const QWidget* panel = step->Frame->MainPanel();
        for (QWidget* w = View->BtCart->nextInFocusChain(); w != View->BtCart && w != View->BtCancel; w = w->nextInFocusChain()) {
            if (!panel->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !usable(w))
                continue;
            if (const auto* edit = qobject_cast<const QLineEdit*>(w); edit && !edit->isReadOnly() && edit->text().isEmpty())
                return w;
            if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
                bool answered = false;
                for (const QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    answered = answered || (other->isChecked() && other->autoExclusive());
                if (!answered)
                    return w;
            }
        }
    }
    if (usable(View->BtNext))
        return View->BtNext;
    if (usable(View->BtBack))
        return View->BtBack;
    return const_cast<TFormRota*>(this);
}

void TFormRota::PlaceFocus()
{
    FocusTarget()->setFocus(Qt::OtherFocusReason);
}

bool TFormRota::focusNextPrevChild(bool next)
{
    // Qt moves the focus on by itself when the focused control is hidden or disabled, and next
    // in the chain stands "Abbrechen", where one Space would end the program.
    if (const QWidget* focus = focusWidget(); focus && focus != this && (!focus->isVisibleTo(this) || !focus->isEnabled())) {
        PlaceFocus();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TFormRota::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        PlaceFocus();
}

bool TFormRota::event(QEvent* event)
{
    // A window opened over this one has closed. The button that opened it, or any other, would
    // take the next Return for itself: the focus goes where a step change puts it. A control the
    // user types or chooses in keeps it, as does one the closing code chose.
    if (event->type() == QEvent::WindowUnblocked && Manager) {
        const QWidget* focus = focusWidget();
        if (!focus || qobject_cast<const QPushButton*>(focus) || !focus->isVisibleTo(this) || !focus->isEnabled())
            PlaceFocus();
    }
    return QWidget::event(event);
}

void TFormRota::keyPressEvent(QKeyEvent* event)
{
    // Enter, also the keypad's, presses the default button unless the focused control took it
    // (a memo, the default button itself). A held key moves on once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (View->BtNext->isEnabled() && View->BtNext->isVisible() && !IsKeyRepeat(event))
            View->BtNext->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
