/*
 * Builds wizard steps on demand from a table, moves between them and reports each move through the
 * manager's events. Table and AllSteps share one index, and BuildStep alone fills a slot, whether
 * Build, FindStep or the idle timer asks for it. The events must be set before Build, because
 * BuildStep copies handlers into the steps and Build already reports the first screen. Next and
 * Back both end in ReportMove, which also rearms the timer for building ahead.
 */
#include "UStepManager.h"

#include "UComponents.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UTranslate.h"

#include <algorithm>

TStepManager::TStepManager(QWidget* owner)
    : Owner(owner)
{
    // Fires once per start, when the event loop has handled what is pending; each further step
    // needs a new start.
    IdleBuilder.setSingleShot(true);
    IdleBuilder.setInterval(0);
    IdleBuilder.callOnTimeout([this] { Guarded([this] { BuildNextAhead(); }); });
}

TStepManager::~TStepManager()
{
    IdleBuilder.stop();
    // Steps release their frames; do it before anything else of the owner goes.
    AllSteps.clear();
}

void TStepManager::Build(TKolmaris& config, const std::vector<TStepRow>& table)
{
    Config = &config;
    Table = table;
    AllSteps.resize(Table.size());
    // CurrentStep stays null here, so Next, Back and ReportMove do nothing.
    if (Table.empty())
        return;
    CurrentStep = BuildStep(0);
    CurrentStep->Enter(*Config);
    CurrentStep->ShowFrame();
    ReportMove();
}

TStep* TStepManager::BuildStep(std::size_t index)
{
    if (AllSteps[index])
        return AllSteps[index].get();
    const TStepRow& row = Table[index];
    std::unique_ptr<TStep> step = row.Create(Owner, row.Id);
    // Events is a bit mask: 5 (1 + 4) wires OnNextEnabled and OnShowPicture and leaves the others
    // empty.
    if (row.Events & NextEnabled)
        step->OnNextEnabled = OnNextEnabled;
    if (row.Events & RequestNext)
        step->OnRequestNext = [this](TObject*) { Next(); };
    if (row.Events & Picture)
        step->OnShowPicture = PictureHandler;
    if (row.Events & Details)
        step->OnShowDetails = DetailsHandler;
    TStep* built = (AllSteps[index] = std::move(step)).get();
    if (Translated) {
        // As the owner's translation reached the frame, a component of it, before the step's own.
        if (built->Frame && dynamic_cast<TComponentOwner*>(Owner))
            TranslateOwnedComponent(Owner->objectName(), built->Frame.get(), LanguageFile);
        built->Translate();
    }
    return built;
}

void TStepManager::BuildAheadWhenIdle(int count)
{
    // A negative count would become a huge std::size_t in NextToBuildAhead; 0 turns building ahead
    // off.
    Ahead = std::max(count, 0);
    ScheduleBuildingAhead();
}

std::size_t TStepManager::NextToBuildAhead() const
{
    const auto current = std::find_if(AllSteps.begin(), AllSteps.end(),
                                      [this](const auto& step) { return step.get() == CurrentStep; });
    if (current == AllSteps.end())
        return AllSteps.size();
    const auto first = static_cast<std::size_t>(current - AllSteps.begin()) + 1;
    // With the current step at index 3, Ahead 2 and ten steps, this looks at 4 and 5. At index 9
    // the range is empty and the size, 10, says that none is due.
    for (std::size_t i = first; i < std::min(first + static_cast<std::size_t>(Ahead), AllSteps.size()); ++i)
        if (!AllSteps[i])
            return i;
    return AllSteps.size();
}

void TStepManager::ScheduleBuildingAhead()
{
    if (NextToBuildAhead() < AllSteps.size())
        IdleBuilder.start();
    else
        IdleBuilder.stop();
}

void TStepManager::BuildNextAhead()
{
    // Looked up afresh, since a move or FindStep may have changed what is due since the timer was
    // started.
    if (const std::size_t index = NextToBuildAhead(); index < AllSteps.size())
        BuildStep(index);
    // One step per pass: what waits in the event loop comes first.
    ScheduleBuildingAhead();
}

bool TStepManager::IsBuilt(TStepId id) const
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Id == id)
            return AllSteps[i] != nullptr;
    return false;
}

void TStepManager::Next()
{
    if (CurrentStep && CurrentStep->CanGoNext()) {
        if (!CurrentStep->HasNextStep()) {
            ShowFrameworkMessage(QStringLiteral("Nachfolger nicht gefunden!"));
        } else {
            // Store comes before GetNextStepId, because a computed successor depends on the
            // choices just written to the configuration.
            CurrentStep->Store(*Config);
            TStep* target = FindStep(CurrentStep->GetNextStepId());
            if (!target) {
                ShowFrameworkMessage(QStringLiteral("Nachfolger nicht gefunden!"));
            } else {
                // Recorded only once the target is found, so a refused move leaves the history
                // alone. The target is filled before it shows, and the old frame hides last, so
                // one frame is visible throughout.
                HistoryStack.push_back(CurrentStep->StepId);
                target->Enter(*Config);
                target->ShowFrame();
                CurrentStep->HideFrame();
                CurrentStep = target;
            }
        }
    }
    ReportMove();
}

void TStepManager::Back()
{
    if (CurrentStep && CurrentStep->CanGoBack()) {
        if (HistoryStack.isEmpty()) {
            ShowFrameworkMessage(QStringLiteral("Vorgänger nicht gefunden!"));
        } else {
            // Going back neither stores the current step nor enters the previous one again; its
            // frame reappears as it was left.
            const TStepId id = HistoryStack.takeLast();
            TStep* previous = FindStep(id);
            // Only Next fills the history, with steps it found in the table.
            Q_ASSERT(previous);
            if (previous) {
                previous->ShowFrame();
                CurrentStep->HideFrame();
                CurrentStep = previous;
            }
        }
    }
    ReportMove();
}

void TStepManager::StoreCurrent()
{
    if (CurrentStep)
        CurrentStep->Store(*Config);
}

void TStepManager::TranslateAll()
{
    Translated = true;
    for (const auto& step : AllSteps)
        if (step)
            step->Translate();
    // Translating may have changed the current step's caption, so it is reported again without a
    // move.
    if (OnProgressCaption && CurrentStep)
        OnProgressCaption(this, CurrentStep->ProgressCaption);
}

void TStepManager::ReportMove()
{
    if (!CurrentStep)
        return;
    // After every move: the steps that may come next.
    ScheduleBuildingAhead();
    if (OnNextEnabled)
        OnNextEnabled(this, CurrentStep->HasNextStep());
    if (OnBackEnabled)
        OnBackEnabled(this, !HistoryStack.isEmpty());
    if (OnCartVisible)
        OnCartVisible(this, CurrentStep->CartButtonVisible());
    if (OnProgressCaption)
        OnProgressCaption(this, CurrentStep->ProgressCaption);
    if (OnSampleNoteVisible)
        OnSampleNoteVisible(this, CurrentStep->SampleNoteVisible());
    if (OnMoveFinished)
        OnMoveFinished(this);
}

TStep* TStepManager::FindStep(TStepId id)
{
    // If two rows share an id, the first one wins, as in IsBuilt.
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Id == id)
            return BuildStep(i);
    return nullptr;
}
