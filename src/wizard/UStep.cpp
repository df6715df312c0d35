/*
 * Gives a wizard step its default answers and passes its requests on through callbacks, each
 * skipped while unset. Enter takes the configuration and places the frame's panel; ShowFrame and
 * HideFrame then switch that panel's visibility without rebuilding it.
 */
#include "UStep.h"

#include "UKolmaris.h"
#include "UTranslate.h"

#include <QFrame>
#include <QWidget>

TStep::TStep(QWidget* owner, TStepId stepId)
    : StepId(stepId)
    , Owner(owner)
{
}

TStep::~TStep() = default;

void TStep::SetNextEnabled(bool enabled)
{
    if (OnNextEnabled)
        OnNextEnabled(this, enabled);
}

void TStep::RequestNext()
{
    if (OnRequestNext)
        OnRequestNext(this);
}

void TStep::ShowPicture(std::uint8_t number, TImage* image, int blendSteps)
{
    // Recorded even when no callback is set.
    PictureId = number;
    // A blendSteps of -1 is passed on as 1, an immediate switch; other values go through
    // unchanged.
    if (OnShowPicture)
        OnShowPicture(this, image, number, blendSteps == -1 ? 1 : blendSteps);
}

void TStep::ShowDetails()
{
    if (OnShowDetails)
        OnShowDetails(this, DetailsTitle, DetailsText);
}

void TStep::FilterDigitKey(QObject*, QChar& key)
{
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    // Character 8 is backspace, which must survive for editing; '7' stays, 'a' becomes the null
    // character.
    if (!digit && key != QChar(8))
        key = QChar(0);
}

void TStep::SetNextStepId(TStepId id)
{
    NextStepId = id;
}

bool TStep::HasNextStep()
{
    return NextStepId != StepIds::None;
}

TStepId TStep::GetNextStepId()
{
    return NextStepId;
}

void TStep::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = TextOf(Progress);
}

bool TStep::CanGoNext()
{
    return true;
}

bool TStep::CanGoBack()
{
    return true;
}

bool TStep::CartButtonVisible()
{
    return false;
}

bool TStep::SampleNoteVisible()
{
    return false;
}

void TStep::Enter(TKolmaris& config)
{
    // Only the address is kept, so the configuration must outlive its use here.
    Config = &config;
    // Also before the first translation, which the first step is entered ahead of.
    ProgressCaption = TextOf(Progress);
    if (Frame) {
        QWidget* panel = Frame->MainPanel();
        panel->move(8, 80);
        if (auto* frame = qobject_cast<QFrame*>(panel))
            frame->setFrameShape(QFrame::NoFrame);
    }
}

void TStep::ShowFrame()
{
    if (!Frame)
        return;
    QWidget* panel = Frame->MainPanel();
    if (panel->parentWidget() != Owner)
        panel->setParent(Owner);
    // Needed after setParent too, since Qt hides a widget when its parent changes.
    panel->show();
}

void TStep::HideFrame()
{
    if (Frame)
        Frame->MainPanel()->hide();
}

void TStep::Store(TKolmaris&)
{
}
