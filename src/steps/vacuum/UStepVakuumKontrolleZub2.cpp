/*
 * Offers the valve and the Woulff bottle for an Orvex with its own vacuum source. Details appear
 * in five labels with dots rather than in a memo, so the constructor passes nullptr for the memo
 * and fills both lists. Store also settles that the vacuum is controlled, since this path skips
 * that question.
 */
#include "UStepVakuumKontrolleZub2.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFrameVakuumKontrolleZub2.h"

// Labels and dots are two parallel lists and must keep the same order and length. Regulator,
// switchbox and cooler have no box here, so their slots are nullptr.
TStepVakuumKontrolleZub2::TStepVakuumKontrolleZub2(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub2>(owner, id, StepIds::ZusammenfassungVakuum)
    , TAccessoryFamily(*this,
                       {View->PnVakuumKontrolleZub2Pic, View->ImageVakuumKontrolleZub2Pic,
                        View->LblVakuumKontrolleZub2ImageDetail, View->GbVakuumKontrolleZub2Text, nullptr,
                        {View->LblVakuumKontrolleZub2Text1, View->LblVakuumKontrolleZub2Text2,
                         View->LblVakuumKontrolleZub2Text3, View->LblVakuumKontrolleZub2Text4,
                         View->LblVakuumKontrolleZub2Text5},
                        {View->DotVakuumKontrolleZub2Text1, View->DotVakuumKontrolleZub2Text2,
                         View->DotVakuumKontrolleZub2Text3, View->DotVakuumKontrolleZub2Text4,
                         View->DotVakuumKontrolleZub2Text5},
                        {View->CheckVakuumKontrolleZub2Ventil, View->CheckVakuumKontrolleZub2Woulff, nullptr, nullptr,
                         nullptr}},
                       TDetailsShortcut::SamePictureShown, TPanelRule::None)
{
    Progress = kVacuumProgress;
}

void TStepVakuumKontrolleZub2::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->PnVakuumKontrolleZub2Pic->hide();
    ShowWoulffInfo();
    EnterAccessories({TAccessory::Woulff});
}

// ControlledVacuum becomes true even when no box is checked.
void TStepVakuumKontrolleZub2::Store(TKolmaris& config)
{
    StoreAccessories(config);
    // This path never asks about controlled vacuum; the valve chosen here is for it, and the order
    // list lists a valve without pump only under controlled vacuum.
    config.ControlledVacuum = true;
}
