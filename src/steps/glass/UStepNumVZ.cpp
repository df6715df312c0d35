/*
 * Describes the evaporating cylinder quantity screen to the base class.
 */
#include "UStepNumVZ.h"
#include "ui_UFrameNumVZ.h"

#include "UPictureIds.h"

// Computed is only the fallback: with DS not wanted but AK wanted, for example, the next step is
// NumAK.
TStepNumVZ::TStepNumVZ(QWidget* owner, TStepId id)
    : TStepNumBase(owner, id, StepIds::Computed, TGlassKind::VZ)
{
    auto* v = CreateFrame<TFrameNumVZ>();
    Screen.Rows = {{v->EditNumVZNum500, v->LblNumVZNum500},
                   {v->EditNumVZNum1500, v->LblNumVZNum1500}};
    Screen.PicturePanel = v->PnNumVZPic;
    Screen.Image = v->ImageNumVZ;
    Screen.Picture = PictureIds::ExtraVZ;
}
