#pragma once

#include <QString>

#include <memory>

class TArticleCatalog;
class TFormDetails;
class TFormLanguage;
class TFormRota;
class TFormWarenkorb;
class TIniFile;
class TSettings;

// Everything start-up creates; it lives until the message loop ends.
struct TProgram {
    TProgram();
    ~TProgram();
    std::unique_ptr<TArticleCatalog> Catalog;
    std::unique_ptr<TSettings> ProgramSettings;
    std::unique_ptr<TFormRota> Rota;
    std::unique_ptr<TFormWarenkorb> Warenkorb;
    std::unique_ptr<TFormDetails> Details;
    std::unique_ptr<TFormLanguage> Language;
    std::unique_ptr<TIniFile> LanguageFileObject;
};

// The start-up sequence up to the message loop, for the program in appDir: checks the article
// catalogue, creates the windows, lets the user choose a language when there are several, and
// translates everything. Returns null when the program must end at once (a broken catalogue,
// whose message was shown); when the main window could not be created, it closes itself.
std::unique_ptr<TProgram> StartProgram(const QString& appDir, int screenDpi = 96);
