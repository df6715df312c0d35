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
#include "UQtTranslation.h"
#include "USettings.h"
#include "UStepTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <algorithm>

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

// Set once the main window shows (or a message stops start-up), since decoding the picture would
// hold the window up; one picture of 256 pixels serves every size a desktop shows a window icon at.
// Read as PNG outright: guessing the format would load Qt's image plugins.
void SetProgramIcon()
{
    QImageReader reader(QStringLiteral(":/design/icon.png"), "png");
    reader.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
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
    // Qt's own texts follow the built-in German until a language is chosen, so that a message
    // shown before speaks one language.
    InstallQtTranslation(QtLocaleOf(nullptr), appDir);
    try {
        program->Catalog = std::make_unique<TArticleCatalog>(
            TArticleCatalog::Load(appDir + QLatin1Char('/') + QLatin1String(TArticleCatalog::FileName)));
    } catch (const EError& e) {
        SetProgramIcon();
        ShowFrameworkMessage(e.message());
        return nullptr;
    }
    ArticleCatalog = program->Catalog.get();
    program->ProgramSettings = std::make_unique<TSettings>(
        TSettings::Load(appDir + QLatin1Char('/') + QLatin1String(TSettings::FileName)));
    Settings = program->ProgramSettings.get();

    program->Warenkorb = std::make_unique<TFormWarenkorb>(screenDpi);
    program->Details = std::make_unique<TFormDetails>(screenDpi);
    program->Rota = std::make_unique<TFormRota>(appDir, ProductStepTable(), program->Warenkorb.get(),
                                                program->Details.get(), screenDpi);
    if (!program->Rota->Created())
        return program;
    program->Language = std::make_unique<TFormLanguage>(program->Rota.get());

    // Reading the language files takes a moment; meanwhile the welcome screen shows.
    LetPaint(program->Rota.get());
    SetProgramIcon();
    std::vector<TIniFile> read;
    Languages = DiscoverLanguages(appDir + QStringLiteral("/lng"), &read);
    program->Language->FillLanguages(Languages);
    if (Languages.size() > 1)
        program->Language->exec();
    if (const int chosen = program->Language->SelectedLanguage(); chosen >= 0) {
        // The file as discovery read it (read holds one file per language found); the others are dropped.
        program->LanguageFileObject = std::make_unique<TIniFile>(std::move(read[chosen]));
        LanguageFile = program->LanguageFileObject.get();
    }
    InstallQtTranslation(QtLocaleOf(LanguageFile), appDir);

    TranslateForms({program->Rota.get(), program->Warenkorb.get(), program->Details.get()}, LanguageFile);
    program->Rota->ApplyLanguage();
    return program;
}
