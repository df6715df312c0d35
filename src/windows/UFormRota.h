#pragma once

#include "UComponents.h"
#include "UPictures.h"
#include "UStep.h"
#include "UStepManager.h"

#include <QLibrary>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class TFormDetails;
class TFormWarenkorb;
class TKolmaris;

namespace Ui {
class FormRota;
}

// The wizard's only main window: the fixed frame of every screen around the current step's panel.
// It owns the configuration record and the step manager, turns the manager's state events into
// button and label states, and serves the steps' requests for pictures and details.
class TFormRota : public QWidget, public TComponentOwner
{
    Q_OBJECT
public:
    // Runs the whole creation: loads the picture library from appDir, paints the background,
    // builds the configuration and the first step of the table and enters it, calibrates the
    // fade, shows itself.
    TFormRota(const QString& appDir, const std::vector<TStepManager::TStepRow>& steps, int screenDpi = 96);
    ~TFormRota() override;

    // The list and details windows are made when first needed, not with this window: it asks
    // OnWindowsNeeded for them before it opens either, and whoever makes them attaches them here.
    // This window becomes their parent, so that they open over it; their owner keeps them.
    std::function<void()> OnWindowsNeeded;
    void AttachWindows(TFormWarenkorb* warenkorb, TFormDetails* details);

    // False when creation stopped early (picture library or its function missing); the window
    // then closes itself at the close timer's first tick.
    bool Created() const { return Manager != nullptr; }

    void ApplyLanguage();
    // Steps are announced to assistive technology from now on, the current one first, once this
    // window is active. Start-up calls it when the window speaks its language and no language
    // window is to come: an announcement made before would be in the built-in language, or spent
    // while the language window takes over.
    void StartAnnouncing();
    void ShowDetailsWindow(TObject* sender, const QString& title, const QString& text);
    void BtCartClick();

    TKolmaris* Config() const { return ConfigRecord.get(); }
    TStepManager* StepManager() const { return Manager.get(); }
    TPictureCatalog* Pictures() const { return Catalog.get(); }

    // The platform's file name of the picture library.
    static QString PictureLibraryName();
    // Loads the picture library from appDir into library and finds its function; the start-up
    // message naming what is missing, or empty when both are there.
    static QString OpenPictureLibrary(QLibrary& library, const QString& appDir);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool LoadPictureLibrary(const QString& appDir);
    void BuildCatalog(const QString& appDir);
    void WireManager();
    void WireButtons();
    void OrderTabs();
    // After a step change, or when the focused control went away: the step's first unanswered
    // control, else "Weiter >>", else "<< Zurück"; never "Abbrechen".
    QWidget* FocusTarget() const;
    void PlaceFocus();
    void ClosePrematurely(const QString& message);
    // The current step's panel, if it has one.
    QWidget* CurrentPanel() const;
    // True when the list and details windows are there, made now if they were not.
    bool HaveWindows();

    const std::unique_ptr<Ui::FormRota> View;
    TFormWarenkorb* Warenkorb = nullptr;
    TFormDetails* Details = nullptr;
    QLibrary PictureLibrary;
    QLabel* Subtitle = nullptr;
    QTimer TimerCloseApp;
    std::unique_ptr<TPictureCatalog> Catalog;
    std::unique_ptr<TKolmaris> ConfigRecord;
    std::unique_ptr<TStepManager> Manager;
    const TStep* FocusedStep = nullptr;
    bool Announcing = false;
};
