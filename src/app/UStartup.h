#pragma once

#include <QString>

#include <functional>
#include <memory>

class TArticleCatalog;
class TFormDetails;
class TFormLanguage;
class TFormRota;
class TFormWarenkorb;
class TIniFile;
class TSettings;

// A window of the program made the first time anyone reaches for it.
template <class TWindow>
class TOnDemand
{
public:
    explicit TOnDemand(std::function<void()> make)
        : Make(std::move(make))
    {
    }
    TWindow* get() const
    {
        if (!Window && Make)
            Make();
        return Window.get();
    }
    TWindow* operator->() const { return get(); }
    TWindow& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend struct TProgram;
    const std::function<void()> Make;
    std::unique_ptr<TWindow> Window;
};

// Everything start-up creates; it lives until the message loop ends.
struct TProgram {
    explicit TProgram(int screenDpi = 96);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    std::unique_ptr<TArticleCatalog> Catalog;
    std::unique_ptr<TSettings> ProgramSettings;
    std::unique_ptr<TFormRota> Rota;
    // Made and translated together the first time either is needed, since the welcome screen
    // shows neither; null while the main window could not be created.
    TOnDemand<TFormWarenkorb> Warenkorb;
    TOnDemand<TFormDetails> Details;
    // Made when there is a language to choose, holding the languages found.
    TOnDemand<TFormLanguage> Language;
    std::unique_ptr<TIniFile> LanguageFileObject;

    // Translates the windows from the chosen language file: the main window, and the list and
    // details windows whenever they are made.
    void TranslateWindows();

private:
    void MakeWindows();
    void MakeLanguageWindow();
    const int ScreenDpi;
    bool Translated = false;
};

// The start-up sequence up to the message loop, for the program in appDir: checks the article
// catalogue, creates the main window with its first step, lets the user choose a language when
// there are several, and translates what there is; the other steps and windows follow when first
// needed, translated as they are made. Returns null when the program must end at once (a broken catalogue,
// whose message was shown); when the main window could not be created, it closes itself.
std::unique_ptr<TProgram> StartProgram(const QString& appDir, int screenDpi = 96);
