#pragma once

#include "UFrameBase.h"
#include "UIniLang.h"
#include "UStepIds.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class TImage;
class TKolmaris;

// Root of everything that sends events; the sender of an event is passed first.
class TObject
{
public:
    virtual ~TObject() = default;
};

using TBoolEvent = std::function<void(TObject* sender, bool value)>;
using TNotifyEvent = std::function<void(TObject* sender)>;
using TShowPictureEvent = std::function<void(TObject* sender, TImage* image, std::uint8_t number, int blendSteps)>;
using TShowDetailsEvent = std::function<void(TObject* sender, const QString& title, const QString& text)>;
using TCaptionEvent = std::function<void(TObject* sender, const QString& caption)>;

// One screen of the wizard: fills its frame from the configuration when entered, writes the
// user's choices back when left forward, and names its successor. It talks to the main window only
// through the events the step manager wires into it.
class TStep : public TObject
{
public:
    TStep(QWidget* owner, TStepId stepId);
    ~TStep() override;
    TStep(const TStep&) = delete;
    TStep& operator=(const TStep&) = delete;

    const TStepId StepId;
    TStepId NextStepId = StepIds::None;
    std::unique_ptr<TFrameBase> Frame;
    QWidget* const Owner;
    QString ProgressCaption = QStringLiteral("Nasenbär");
    std::uint8_t PictureId = 0;
    QString DetailsText;
    QString DetailsTitle;
    TKolmaris* Config = nullptr;

    TBoolEvent OnNextEnabled;
    TNotifyEvent OnRequestNext;
    TShowPictureEvent OnShowPicture;
    TShowDetailsEvent OnShowDetails;

    // The operations in their fixed order; derived steps override what their screen needs.
    virtual void SetNextEnabled(bool enabled);
    virtual void RequestNext();
    virtual void ShowPicture(std::uint8_t number, TImage* image, int blendSteps);
    virtual void ShowDetails();
    virtual void FilterDigitKey(QObject* sender, QChar& key);
    virtual void SetNextStepId(TStepId id);
    virtual bool HasNextStep();
    virtual TStepId GetNextStepId();
    virtual bool CanGoNext();
    virtual bool CanGoBack();
    virtual bool CartButtonVisible();
    virtual bool SampleNoteVisible();
    // Sets the progress caption from Progress; derived steps call it first.
    virtual void Enter(TKolmaris& config);
    // Translates the frame from the language file and sets the progress caption from Progress.
    virtual void Translate();
    virtual void ShowFrame();
    virtual void HideFrame();
    virtual void Store(TKolmaris& config);

protected:
    // The progress caption the step shows in the chosen language; empty shows none.
    TText Progress;
};

// A frame built from its designer form: TFrame<Ui::FrameBasis> is the frame FrameBasis, whose root
// carries the design name (its language section). The form's controls are reached through View,
// which only code that includes the form's generated header can use: the step's own .cpp.
template <class TUi>
class TFrame : public TFrameBase
{
public:
    using TForm = TUi;
    explicit TFrame(QWidget* owner)
        : TFrameBase(owner)
        , View(std::make_unique<TUi>())
    {
        View->setupUi(this);
        FinishSetup();
    }
    QWidget* MainPanel() const override { return View->PnMain; }

    const std::unique_ptr<TUi> View;
};

// A step and its typed frame, created hidden on the owner as every step's frame is.
template <class TFrameType>
class TStepWith : public TStep
{
public:
    TStepWith(QWidget* owner, TStepId stepId, TStepId nextStepId = StepIds::None)
        : TStep(owner, stepId)
    {
        auto frame = std::make_unique<TFrameType>(owner);
        View = frame->View.get();
        Frame = std::move(frame);
        NextStepId = nextStepId;
    }

protected:
    // The frame's controls by their design names.
    typename TFrameType::TForm* View = nullptr;
};
