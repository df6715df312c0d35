/*
 * Fills the base class's Screen with five distillation spider fields and no picture.
 */
#include "UStepNumDS.h"
#include "ui_UFrameNumDS.h"

#include "UPictureIds.h"

TStepNumDS::TStepNumDS(QWidget* owner, TStepId id)
    : TStepNumBase(owner, id, StepIds::Computed, TGlassKind::DS)
{
    auto* v = CreateFrame<TFrameNumDS>();
    Screen.Rows = {{v->EditNumDSNum6DH, v->LblNumDSNum6DH},
                   {v->EditNumDSNum12DH, v->LblNumDSNum12DH},
                   {v->EditNumDSNum20DH, v->LblNumDSNum20DH},
                   {v->EditNumDSNumK50, v->LblNumDSNumK50},
                   {v->EditNumDSNumK100, v->LblNumDSNumK100}};
    Screen.PicturePanel = v->PnNumDSPic;
    Screen.Image = v->ImageNumDS;
    // With None, Enter hides PicturePanel, so the panel has to be set even though there is no
    // picture to show.
    Screen.Picture = PictureIds::None;
}
