/*
 * Accessory step for an existing vacuum source under controlled vacuum, leading to the summary. It
 * starts with the Woulff bottle chosen and its details in view, while TAccessoryFamily handles the
 * boxes and stores them.
 */
#include "UStepVakuumKontrolleZub1.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFrameVakuumKontrolleZub1.h"

// The frame has no cooler, hence the nullptr in the last slot.
TStepVakuumKontrolleZub1::TStepVakuumKontrolleZub1(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub1>(owner, id, StepIds::ZusammenfassungVakuum)
    , TAccessoryFamily(*this,
                       {View->PnVakuumKontrolleZub1Pic, View->ImageVakuumKontrolleZub1Pic,
                        View->LblVakuumKontrolleZub1ImageDetail, View->GbVakuumKontrolleZub1Text,
                        View->MemoVakuumKontrolleZub1Text, {}, {},
                        {View->CheckVakuumKontrolleZub1Ventil, View->CheckVakuumKontrolleZub1Woulff,
                         View->CheckVakuumKontrolleZub1HandRegler, View->CheckVakuumKontrolleZub1Switchbox, nullptr}},
                       TDetailsShortcut::SamePictureShown, TPanelRule::RegulatorAndSwitchbox)
{
    Progress = kVacuumProgress;
}

void TStepVakuumKontrolleZub1::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    // Puts away the picture panel of an earlier visit before the boxes and details are set up
    // again.
    View->PnVakuumKontrolleZub1Pic->hide();
    EnterAccessories({TAccessory::Woulff});
    ShowWoulffInfo();
}

void TStepVakuumKontrolleZub1::Store(TKolmaris& config)
{
    StoreAccessories(config);
}
