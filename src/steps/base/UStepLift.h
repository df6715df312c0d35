#pragma once

#include "UControls.h"
#include "UFrameLift.h"

#include <QTimer>

#include <cstdint>

// The choice between motor and hand lift beside a looping animation of the chosen lift, which
// runs exactly while the step's frame is on screen.
class TStepLift : public TStepWith<TFrameLift>
{
public:
    TStepLift(QWidget* owner, TStepId id);
    bool SampleNoteVisible() override;
    void Enter(TKolmaris& config) override;
    void ShowFrame() override;
    void HideFrame() override;
    void Store(TKolmaris& config) override;

private:
    void RadioLiftMotorClick();
    void RadioLiftHandClick();
    void TimerLiftTimer();
    void ShowAnimationPicture();

    // True while the motor-lift pictures loop, false for the hand lift.
    bool AnimateMotor = false;
    // The animation picture requested last.
    std::uint8_t AnimationPicture = 0;
    // A child of the frame, so that it is found by its name like the frame's controls.
    QTimer TimerLift;
    TNotify OnTimerLift;
    // A tick came while the picture was still fading; it runs when the fade ends.
    bool TickPending = false;
};
