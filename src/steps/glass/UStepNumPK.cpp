/*
 * Describes the powder flask quantity screen to the base class.
 */
#include "UStepNumPK.h"
#include "ui_UFrameNumPK.h"

#include "UPictureIds.h"

TStepNumPK::TStepNumPK(QWidget* owner, TStepId id)
    : TStepNumBase(owner, id, StepIds::Computed, TGlassKind::PK)
{
    auto* v = CreateFrame<TFrameNumPK>();
    // Row order fixes the storage: the 500 field goes to entry 0 of CountPK, the 1000 field to
    // entry 1.
    Screen.Rows = {{v->EditNumPKNum500, v->LblNumPKNum500},
                   {v->EditNumPKNum1000, v->LblNumPKNum1000},
                   {v->EditNumPKNum2000, v->LblNumPKNum2000}};
    Screen.PicturePanel = v->PnNumPKPic;
    Screen.Image = v->ImageNumPK;
    Screen.Picture = PictureIds::ExtraPK;
}
