#include "UStepManager.h"

#include "UKolmaris.h"
#include "UMessages.h"

TStepManager::TStepManager(QWidget* owner)
    : Owner(owner)
{
}

TStepManager::~TStepManager()
{
    // Steps release their frames; do it before anything else of the owner goes.
    AllSteps.clear();
}

void TStepManager::Build(TKolmaris& config, const std::vector<TStepRow>& table)
{
    Config = &config;
    for (const TStepRow& row : table) {
        std::unique_ptr<TStep> step = row.Create(Owner, row.Id);
        if (row.Events & NextEnabled)
            step->OnNextEnabled = OnNextEnabled;
        if (row.Events & RequestNext)
            step->OnRequestNext = [this](TObject*) { Next(); };
        if (row.Events & Picture)
            step->OnShowPicture = PictureHandler;
        if (row.Events & Details)
            step->OnShowDetails = DetailsHandler;
        AllSteps.push_back(std::move(step));
    }
    if (AllSteps.empty())
        return;
    CurrentStep = AllSteps.front().get();
    CurrentStep->Enter(*Config);
    CurrentStep->ShowFrame();
    UpdateButtons();
}

void TStepManager::Next()
{
    if (CurrentStep && CurrentStep->CanGoNext()) {
        if (!CurrentStep->HasNextStep()) {
            ShowFrameworkMessage(QStringLiteral("Nachfolger nicht gefunden!"));
        } else {
            CurrentStep->Store(*Config);
            TStep* target = FindStep(CurrentStep->GetNextStepId());
            if (!target) {
                ShowFrameworkMessage(QStringLiteral("Nachfolger nicht gefunden!"));
            } else {
                HistoryStack.push_back(CurrentStep->StepId);
                target->Enter(*Config);
                target->ShowFrame();
                CurrentStep->HideFrame();
                CurrentStep = target;
            }
        }
    }
    UpdateButtons();
}

void TStepManager::Back()
{
    if (CurrentStep && CurrentStep->CanGoBack()) {
        if (HistoryStack.isEmpty()) {
            ShowFrameworkMessage(QStringLiteral("Vorgänger nicht gefunden!"));
        } else {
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
    UpdateButtons();
}

void TStepManager::StoreCurrent()
{
    if (CurrentStep)
        CurrentStep->Store(*Config);
}

void TStepManager::TranslateAll()
{
    for (const auto& step : AllSteps)
        step->Translate();
    if (OnProgressCaption && CurrentStep)
        OnProgressCaption(this, CurrentStep->ProgressCaption);
}

void TStepManager::UpdateButtons()
{
    if (!CurrentStep)
        return;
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
}

TStep* TStepManager::FindStep(TStepId id) const
{
    for (const auto& step : AllSteps)
        if (step->StepId == id)
            return step.get();
    return nullptr;
}
