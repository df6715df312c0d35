/*
 * Sets up the receiving flask quantity screen by filling Screen, which the base class then works
 * from.
 */
#include "UStepNumAK.h"
#include "ui_UFrameNumAK.h"

#include "UPictureIds.h"

// AK is the last kind, so NextQuantityStep finds nothing after it and returns the same chillers
// step as the fallback given here.
TStepNumAK::TStepNumAK(QWidget* owner, TStepId id)
    : TStepNumBase(owner, id, StepIds::Umlaufkuehler, TGlassKind::AK)
{
    auto* v = CreateFrame<TFrameNumAK>();
    Screen.Rows = {{v->EditNumAKNum100, v->LblNumAKNum100},
                   {v->EditNumAKNum250, v->LblNumAKNum250},
                   {v->EditNumAKNum500, v->LblNumAKNum500},
                   {v->EditNumAKNum1000, v->LblNumAKNum1000},
                   {v->EditNumAKNum2000, v->LblNumAKNum2000},
                   {v->EditNumAKNum3000, v->LblNumAKNum3000}};
    Screen.PicturePanel = v->PnNumAKPic;
    Screen.Image = v->ImageNumAK;
    Screen.Picture = PictureIds::ExtraAK;
}
