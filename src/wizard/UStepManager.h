#pragma once

#include "UStep.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class TKolmaris;
class QWidget;

// Owns all steps, knows the current one, keeps the history for Back, moves forward and back,
// and reports after every move what the main window must show.
//
// A step (with its frame) is built the first time it is needed: entered, found, or built ahead of
// the user in idle time (BuildAheadWhenIdle). Once TranslateAll has run, a step built later is
// translated as it is built, so every screen shows the same texts as if all had been built and
// translated at once.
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
        // The route: every step this step may go to next. The manager moves by GetNextStepId;
        // the list is what a reader and the tests hold the steps to.
        std::vector<TStepId> Next{};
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
    // Once at the end of every move (the first step shown, Next, Back, also one refused), after
    // every other report: the screen is complete, so focus, tab order and announcements go here.
    TNotifyEvent OnMoveFinished;
    TShowPictureEvent PictureHandler;
    TShowDetailsEvent DetailsHandler;

    // Takes the steps of a table in its order, builds the first and enters it.
    void Build(TKolmaris& config, const std::vector<TStepRow>& table);
    void Next();
    void Back();
    void StoreCurrent();
    // Translates the steps built so far, in table order, and every step built from now on.
    void TranslateAll();
    // The step of the table with this id, built now if it was not yet; null when none has it.
    TStep* FindStep(TStepId id);

    // From now on, after every move, builds the next steps of the table after the current one
    // (up to count of them) that are not built yet, one per pass of the event loop while it has
    // nothing else to do, so that input and animations never wait for more than one.
    void BuildAheadWhenIdle(int count);
    // Whether the step with this id has been built (FindStep would build it).
    bool IsBuilt(TStepId id) const;

    TStep* Current() const { return CurrentStep; }
    const QList<TStepId>& History() const { return HistoryStack; }

private:
    // After every move: what the main window must show, then that the move is finished.
    void ReportMove();
    TStep* BuildStep(std::size_t index);
    // The table index of the next step to build ahead, or the table's size when none is due.
    std::size_t NextToBuildAhead() const;
    void ScheduleBuildingAhead();
    void BuildNextAhead();

    std::vector<TStepRow> Table;
    // Parallel to Table; null where a step is not built yet.
    std::vector<std::unique_ptr<TStep>> AllSteps;
    QList<TStepId> HistoryStack;
    QWidget* Owner;
    TStep* CurrentStep = nullptr;
    TKolmaris* Config = nullptr;
    bool Translated = false;
    int Ahead = 0;
    QTimer IdleBuilder;
};
