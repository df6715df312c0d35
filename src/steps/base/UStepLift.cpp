#include "UStepLift.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "UPictures.h"
#include "ui_UFrameLift.h"

namespace {

// The two animations: pictures 6 to 16 show the motor lift, 17 to 27 the hand lift.

} // namespace

TStepLift::TStepLift(QWidget* owner, TStepId id)
    : TStepWith<TFrameLift>(owner, id, StepIds::None)
{
    Progress = {"Basisgerät", "Progress.Basis"};
    TimerLift.setParent(Frame.get());
    TimerLift.setObjectName(QStringLiteral("TimerLift"));
    TimerLift.setInterval(100);
    // The animation moves on once per completed cross-fade: a tick that comes while the picture
    // still fades waits for the fade's end.
    const auto tick = [this] {
        if (!OnTimerLift)
            return;
        TickPending = View->ImageLift->Fading();
        if (!TickPending)
            Guarded(OnTimerLift);
    };
    QObject::connect(&TimerLift, &QTimer::timeout, &TimerLift, tick);
    // Queued, so that the next picture is never requested from inside the request that ended a fade.
    QObject::connect(View->ImageLift, &TImage::FadeFinished, &TimerLift, [this, tick] {
        if (TickPending && TimerLift.isActive())
            tick();
    }, Qt::QueuedConnection);
}

bool TStepLift::SampleNoteVisible()
{
    return true;
}

void TStepLift::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->RadioLiftMotor->OnClick = [this] { RadioLiftMotorClick(); };
    View->RadioLiftHand->OnClick = [this] { RadioLiftHandClick(); };
    OnTimerLift = [this] { TimerLiftTimer(); };

    QString title = TextOf("Soll Ihr Solvix", "Lift.Caption1");
    static const char* const models[] = {"Kasto", "Lumbra", "Orvex"};
    if (config.BaseModel < 3) {
        const char* const name = models[config.BaseModel];
        title += QLatin1Char(' ') + TextOf(name, name);
    } else {
        ShowMessage(QStringLiteral("Unbekannte Basis: ") + QString::number(config.BaseModel));
    }
    title += QLatin1Char(' ')
             + TextOf("mit einem Hand- oder Motorlift ausgestattet sein?", "Lift.Caption2");
    View->LblLiftTitle->setText(title);

    // Every forward arrival offers the motor lift, whatever was stored before.
    SetFontStyle(View->RadioLiftMotor, false, 16);
    SetFontStyle(View->RadioLiftHand, false, 16);
    View->RadioLiftMotor->SetChecked(true);
    SetFontStyle(View->RadioLiftMotor, true, 16);
    View->RadioLiftHand->SetChecked(false);
    RadioLiftMotorClick();

    SetNextStepId(StepIds::GlasFragen);
}

void TStepLift::Store(TKolmaris& config)
{
    config.Lift = View->RadioLiftMotor->isChecked() ? Lifts::Motor : Lifts::Hand;
}

void TStepLift::ShowFrame()
{
    TStep::ShowFrame();
    TimerLift.start();
}

void TStepLift::HideFrame()
{
    TimerLift.stop();
    TickPending = false;
    TStep::HideFrame();
}

void TStepLift::ShowAnimationPicture()
{
    // A soft cross-fade of twice the calibrated length: about 0.4 s on any machine.
    TickPending = false;
    ShowPicture(AnimationPicture, View->ImageLift, 2 * FadeSteps + 1);
}

void TStepLift::RadioLiftMotorClick()
{
    AnimateMotor = true;
    AnimationPicture = PictureIds::MotorLiftFirst;
    ShowAnimationPicture();
}

void TStepLift::RadioLiftHandClick()
{
    AnimateMotor = false;
    AnimationPicture = PictureIds::HandLiftFirst;
    ShowAnimationPicture();
}

void TStepLift::TimerLiftTimer()
{
    ++AnimationPicture;
    if (AnimateMotor && AnimationPicture > PictureIds::MotorLiftLast)
        AnimationPicture = PictureIds::MotorLiftFirst;
    if (!AnimateMotor && AnimationPicture > PictureIds::HandLiftLast)
        AnimationPicture = PictureIds::HandLiftFirst;
    ShowAnimationPicture();
}

