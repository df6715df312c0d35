/*
 * Records which additional kinds of glass are wanted, one flag per kind, and clears the quantities
 * of the kinds that are not. Boxes runs parallel to GlassKinds(), so one index serves both.
 * GetNextStepId reads the flags in the configuration, not the boxes, so a tick affects the route
 * only once Store has written it.
 */
#include "UStepGlasAuswahl.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UPictureIds.h"
#include "ui_UFrameGlasAuswahl.h"

#include <algorithm>

TStepGlasAuswahl::TStepGlasAuswahl(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasAuswahl>(owner, id, StepIds::Computed)
    , Boxes{{{View->CheckGlasAuswahlVK, PictureIds::ExtraVK},
             {View->CheckGlasAuswahlPK, PictureIds::ExtraPK},
             {View->CheckGlasAuswahlVZ, PictureIds::ExtraVZ},
             {View->CheckGlasAuswahlDS, PictureIds::ExtraDS},
             {View->CheckGlasAuswahlAK, PictureIds::ExtraAK}}}
{
    Progress = {"Glaskolben", "Progress.Glaskolben"};
}

TStepId TStepGlasAuswahl::GetNextStepId()
{
    // The null pointer starts the search at the first kind: with only VZ and AK flagged, the step
    // after this one is NumVZ.
    return Config ? NextQuantityStep(*Config, nullptr) : NextStepId;
}

void TStepGlasAuswahl::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    // The handlers keep a reference to the element itself, so Boxes must not be replaced while
    // they are installed.
    for (const TKindBox& kind : Boxes)
        kind.Box->OnClick = [this, &kind] { ShowGlassPicture(kind); };
    View->PnGlasAuswahlPic->hide();
    for (const TKindBox& kind : Boxes)
        kind.Box->SetChecked(false);
}

void TStepGlasAuswahl::Store(TKolmaris& config)
{
    for (std::size_t kind = 0; kind < Boxes.size(); ++kind) {
        const TGlassKindInfo& info = GlassKinds()[kind];
        config.*info.Flag = Boxes[kind].Box->isChecked();
        // The quantity step of an unwanted kind is skipped, so numbers entered for it earlier
        // would otherwise stay in the configuration.
        if (!(config.*info.Flag))
            std::ranges::fill(info.Counts(config), 0);
    }
}

// Runs on every click of a kind's box, whether it becomes checked or unchecked.
void TStepGlasAuswahl::ShowGlassPicture(const TKindBox& kind)
{
    if (!View->PnGlasAuswahlPic->isHidden() && PictureId == kind.Picture)
        return;
    View->PnGlasAuswahlPic->show();
    // The box's caption at this moment, so that a translated caption carries over.
    View->LblGlasAuswahlImageDetail->setText(kind.Box->text());
    View->LblGlasAuswahlImageDetail->show();
    ShowPicture(kind.Picture, View->ImageGlasAuswahl, -1);
}
