#include "UStepZusammenfassung.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "ui_UFrameZusammenfassung.h"

TStepZusammenfassung::TStepZusammenfassung(QWidget* owner, TStepId id)
    : TStepWith<TFrameZusammenfassung>(owner, id, StepIds::Vakuum)
    , TSummaryBase(*this, SummaryControlsOf(View))
{
}

void TStepZusammenfassung::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    BaseView();
    // Only the base view here: the vacuum branch comes later.
    for (TOverlay* overlay : Controls.Overlays)
        overlay->Marked = false;
    View->RadioZusGrund->SetChecked(true);
    View->RadioZusVakuum->SetChecked(false);
    View->RadioZusGrund->hide();
    View->RadioZusVakuum->hide();
}

void TStepZusammenfassung::Store(TKolmaris& config)
{
    config.AutoSensor = !View->LblZusTextExtra->isHidden();
    config.ExtraVK = false;
    config.ExtraPK = false;
    config.ExtraVZ = false;
    config.ExtraDS = false;
    config.ExtraAK = false;
    // Counts chosen on a path after this step would stay in the order list otherwise, even where
    // the user goes on without that glass.
    config.CountVK.fill(0);
    config.CountPK.fill(0);
    config.CountVZ.fill(0);
    config.CountDS.fill(0);
    config.CountAK.fill(0);
    config.Chiller = Chillers::None;
    config.HoseSet = false;
    config.BathFluid = false;
    config.FoamBrake = false;
    config.BoilingSensor = false;
    config.Pump = Pumps::None;
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    config.Switchbox = false;
    config.HandRegulator = false;
}
