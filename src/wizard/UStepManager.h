#pragma once

#include "UStep.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TKolmaris;
class QWidget;

// Owns all steps, knows the current one, keeps the history for Back, moves forward and back,
// and reports after every move what the main window must show.
class TStepManager : public TObject
{
public:
    // Which step events Build wires for a row of the step table.
    enum TEvents : unsigned {
        None = 0,
        NextEnabled = 1,   // N: the manager's OnNextEnabled, so requests reach the main window directly
        RequestNext = 2,   // R: bound to Next
        Picture = 4,       // P: PictureHandler
        Details = 8        // D: DetailsHandler
    };
    struct TStepRow {
        TStepId Id;
        std::function<std::unique_ptr<TStep>(QWidget* owner, TStepId id)> Create;
        unsigned Events;
    };

    explicit TStepManager(QWidget* owner);
    ~TStepManager() override;
    TStepManager(const TStepManager&) = delete;
    TStepManager& operator=(const TStepManager&) = delete;

    TBoolEvent OnNextEnabled;
    TBoolEvent OnBackEnabled;
    TBoolEvent OnCartVisible;
    TCaptionEvent OnProgressCaption;
    TBoolEvent OnSampleNoteVisible;
    TShowPictureEvent PictureHandler;
    TShowDetailsEvent DetailsHandler;

    // Creates the steps of a table in its order and enters the first.
    void Build(TKolmaris& config, const std::vector<TStepRow>& table);
    void Next();
    void Back();
    void StoreCurrent();
    void TranslateAll();
    void UpdateButtons();
    TStep* FindStep(TStepId id) const;

    TStep* Current() const { return CurrentStep; }
    const QList<TStepId>& History() const { return HistoryStack; }

private:
    std::vector<std::unique_ptr<TStep>> AllSteps;
    QList<TStepId> HistoryStack;
    QWidget* Owner;
    TStep* CurrentStep = nullptr;
    TKolmaris* Config = nullptr;
};
