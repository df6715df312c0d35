#include "UStartup.h"

#include "UArticles.h"
#include "UFormDetails.h"
#include "UFormLanguage.h"
#include "UFormRota.h"
#include "UFormWarenkorb.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "UMessages.h"
#include "UMisc.h"
#include "USettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace {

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

} // namespace

TProgram::TProgram() = default;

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
    auto program = std::make_unique<TProgram>();
    SetProgramFolder(appDir);
    try {
        program->Catalog = std::make_unique<TArticleCatalog>(
            TArticleCatalog::Load(appDir + QLatin1Char('/') + QLatin1String(TArticleCatalog::FileName)));
    } catch (const EError& e) {
        ShowMessage(e.message(), QStringLiteral("Um Gottes Willen:"));
        return nullptr;
    }
    ArticleCatalog = program->Catalog.get();
    program->ProgramSettings = std::make_unique<TSettings>(
        TSettings::Load(appDir + QLatin1Char('/') + QLatin1String(TSettings::FileName)));
    Settings = program->ProgramSettings.get();

    program->Warenkorb = std::make_unique<TFormWarenkorb>(screenDpi);
    program->Details = std::make_unique<TFormDetails>(screenDpi);
    program->Rota = std::make_unique<TFormRota>(appDir, program->Warenkorb.get(), program->Details.get(), screenDpi);
    if (!program->Rota->Created())
        return program;
    program->Language = std::make_unique<TFormLanguage>(program->Rota.get());

    // Reading the language files takes a moment; meanwhile the welcome screen shows.
    LetPaint(program->Rota.get());
    Languages = DiscoverLanguages(appDir + QStringLiteral("/lng"));
    program->Language->FillLanguages(Languages);
    if (Languages.size() > 1)
        program->Language->exec();
    if (const int chosen = program->Language->SelectedLanguage(); chosen >= 0) {
        program->LanguageFileObject = std::make_unique<TIniFile>(Languages[chosen].Path, MaxLanguageFileBytes);
        LanguageFile = program->LanguageFileObject.get();
    }

    TranslateForms({program->Rota.get(), program->Warenkorb.get(), program->Details.get()}, LanguageFile);
    program->Rota->ApplyLanguage();
    return program;
}
