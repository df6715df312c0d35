#include "UStartup.h"

#include "UArticles.h"
#include "UFormDetails.h"
#include "UFormLanguage.h"
#include "UFormRota.h"
#include "UFormWarenkorb.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "UTranslate.h"
#include "UMessages.h"
#include "UMisc.h"
#include "UProgramIcon.h"
#include "UQtTranslation.h"
#include "USettings.h"
#include "UStepTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// How many steps after the current one are built ahead of the user in idle time: the next one
// and the one after, so that even two quick presses of "Weiter >>" find them built.
constexpr int BuildAhead = 2;

// Lets the shown window reach the screen: until it is exposed and painted, the desktop shows an
// empty (often black) rectangle. Input waits meanwhile; nothing may act on the untranslated wizard.
void LetPaint(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout(&loop, [&] {
        // Without a window manager's answer in time, start-up goes on regardless.
        if (handle->isExposed() || waited.hasExpired(1000))
            loop.quit();
    });
    poll.start(2);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Hands what was painted to the display before start-up goes on without the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Set once the main window shows (or a message stops start-up). On Windows the executable's icon
// resource is the icon of every window class Qt registers, so nothing needs setting there.
void SetProgramIcon()
{
#if !defined(Q_OS_WIN)
    QApplication::setWindowIcon(ProgramIcon());
#endif
}

} // namespace

TProgram::TProgram(int screenDpi)
    : Warenkorb([this] { MakeWindows(); })
    , Details([this] { MakeWindows(); })
    , Language([this] { MakeLanguageWindow(); })
    , ScreenDpi(screenDpi)
{
}

void TProgram::MakeWindows()
{
    if (Warenkorb.Window || !Rota || !Rota->Created())
        return;
    Warenkorb.Window = std::make_unique<TFormWarenkorb>(ScreenDpi);
    Details.Window = std::make_unique<TFormDetails>(ScreenDpi);
    Rota->AttachWindows(Warenkorb.Window.get(), Details.Window.get());
    // Each from its own section, as if they had been translated with the main window.
    if (Translated)
        TranslateForms({Warenkorb.Window.get(), Details.Window.get()}, LanguageFile);
}

void TProgram::MakeLanguageWindow()
{
    if (Language.Window || !Rota || !Rota->Created())
        return;
    Language.Window = std::make_unique<TFormLanguage>(Rota.get());
    Language.Window->FillLanguages(Languages);
}

void TProgram::TranslateWindows()
{
    Translated = true;
    TranslateForms({Rota.get(), Warenkorb.Window.get(), Details.Window.get()}, LanguageFile);
}

TProgram::~TProgram()
{
    // The process-wide pointers must not outlive what they point to.
    if (LanguageFile == LanguageFileObject.get())
        LanguageFile = nullptr;
    if (ArticleCatalog == Catalog.get())
        ArticleCatalog = nullptr;
    if (Settings == ProgramSettings.get())
        Settings = nullptr;
}

std::unique_ptr<TProgram> StartProgram(const QString& appDir, int screenDpi)
{
    auto program = std::make_unique<TProgram>(screenDpi);
    SetProgramFolder(appDir);
    // Qt's own texts follow the built-in German until a language is chosen, so that a message
    // shown before speaks one language.
    InstallQtTranslation(QtLocaleOf(nullptr), appDir);
    try {
        program->Catalog = std::make_unique<TArticleCatalog>(
            TArticleCatalog::Load(appDir + QLatin1Char('/') + QLatin1String(TArticleCatalog::FileName)));
    } catch (const EError& e) {
        // The main window, made first, would have stopped at a broken picture library already.
        QLibrary library;
        const QString libraryProblem = TFormRota::OpenPictureLibrary(library, appDir);
        SetProgramIcon();
        ShowFrameworkMessage(libraryProblem.isEmpty() ? e.message() : libraryProblem);
        return nullptr;
    }
    ArticleCatalog = program->Catalog.get();
    program->ProgramSettings = std::make_unique<TSettings>(
        TSettings::Load(appDir + QLatin1Char('/') + QLatin1String(TSettings::FileName)));
    Settings = program->ProgramSettings.get();

    program->Rota = std::make_unique<TFormRota>(appDir, ProductStepTable(), screenDpi);
    if (!program->Rota->Created())
        return program;
    program->Rota->OnWindowsNeeded = [p = program.get()] { p->Warenkorb.get(); };

    // Reading the language files takes a moment; meanwhile the welcome screen shows.
    LetPaint(program->Rota.get());
    SetProgramIcon();
    Languages = DiscoverLanguages(appDir + QStringLiteral("/lng"));
    // One language is used as it is, without a window to choose in.
    int chosen = Languages.isEmpty() ? -1 : 0;
    if (Languages.size() > 1) {
        program->Language->exec();
        chosen = program->Language->SelectedLanguage();
    }
    if (chosen >= 0) {
        // Read whole only now, and only this one: discovery kept nothing but the names.
        program->LanguageFileObject = std::make_unique<TIniFile>(Languages[chosen].Path, MaxLanguageFileBytes);
        LanguageFile = program->LanguageFileObject.get();
    }
    InstallQtTranslation(QtLocaleOf(LanguageFile), appDir);

    program->TranslateWindows();
    program->Rota->ApplyLanguage();
    program->Rota->StartAnnouncing();
    // The steps that may come next are built once the translated welcome screen is painted,
    // unless the user gets to one first; any other step when it is first entered.
    program->Rota->StepManager()->BuildAheadWhenIdle(BuildAhead);
    return program;
}
