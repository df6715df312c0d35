/*
 * Describes the evaporating flask quantity screen, seven sizes in ascending order, to the base
 * class.
 */
#include "UStepNumVK.h"
#include "ui_UFrameNumVK.h"

#include "UPictureIds.h"

TStepNumVK::TStepNumVK(QWidget* owner, TStepId id)
    : TStepNumBase(owner, id, StepIds::Computed, TGlassKind::VK)
{
    // The frame has to come first, as the controls put into Screen belong to it; v stays valid
    // because CreateFrame moves the frame's ownership into Frame, not the controls.
    auto* v = CreateFrame<TFrameNumVK>();
    Screen.Rows = {{v->EditNumVKNum50, v->LblNumVKNum50},
                   {v->EditNumVKNum100, v->LblNumVKNum100},
                   {v->EditNumVKNum250, v->LblNumVKNum250},
                   {v->EditNumVKNum500, v->LblNumVKNum500},
                   {v->EditNumVKNum1000, v->LblNumVKNum1000},
                   {v->EditNumVKNum2000, v->LblNumVKNum2000},
                   {v->EditNumVKNum3000, v->LblNumVKNum3000}};
    Screen.PicturePanel = v->PnNumVKPic;
    Screen.Image = v->ImageNumVK;
    Screen.Picture = PictureIds::ExtraVK;
}
