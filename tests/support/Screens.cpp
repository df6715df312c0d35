/*
 * Drives the wizard's steps through many configurations without walking the route. Variants lists
 * the combinations, Apply turns one into a full configuration, and VisitScreens enters each step
 * with it and clicks its boxes, calling back after each change. All steps work on the wizard's one
 * configuration, which is therefore reset before each entry and left changed at the end.
 */
#include "Screens.h"

#include "UFrameBase.h"
#include "UKolmaris.h"
#include "UStepTable.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>

QList<TVariant> Variants()
{
    QList<TVariant> variants;
    for (int model = 0; model < 3; ++model)
        for (int glassSet = 0; glassSet < 4; ++glassSet)
            for (int pump = 0; pump < 5; ++pump)
                variants.append({model, glassSet, pump});
    return variants;
}

void Apply(TKolmaris& c, const TVariant& variant)
{
    const int model = variant.Model, glassSet = variant.GlassSet, pump = variant.Pump;
    c = TKolmaris();
    c.BaseModel = std::uint8_t(model);
    // The remaining choices derive from the glass set, to cover them without more variants. Glass
    // set 3 on model 1 gives lift 1, joint 0, the Woulff bottle and chiller 2; model 0 always has
    // lift 0.
    c.Lift = model == 0 ? 0 : std::uint8_t(glassSet % 2);
    c.GlassSet = std::uint8_t(glassSet);
    c.Coated = true;
    c.Joint = std::uint8_t(glassSet % 3);
    c.Shield = c.Hood = true;
    c.Pump = std::uint8_t(pump);
    c.PumpType = pump >= 3 ? 1 : 0;
    c.VacuumValve = true;
    c.WoulffBottle = glassSet % 2 == 1;
    c.CondensateCooler = true;
    c.VacuumSourcePresent = c.ControlledVacuum = true;
    c.ExtraVK = c.ExtraPK = c.ExtraVZ = c.ExtraDS = c.ExtraAK = true;
    c.CountVK.fill(1);
    c.CountPK.fill(1);
    c.CountVZ.fill(1);
    c.CountDS.fill(1);
    c.CountAK.fill(1);
    c.Chiller = std::uint8_t(1 + glassSet % 2);
    c.HoseSet = c.BathFluid = c.FoamBrake = c.BoilingSensor = c.AutoSensor = true;
    c.Switchbox = c.HandRegulator = true;
}

bool Shown(const QWidget* w, const QWidget* root)
{
    // Tests the hidden flag rather than isVisible, which would be false for everything on a frame
    // not on screen. The root's own flag is not looked at.
    for (; w && w != root; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

void VisitScreens(const TWizard& wizard, const TVariant& variant, const std::function<void(TStep* step)>& seen)
{
    TKolmaris& config = wizard.Config();
    for (const TStepManager::TStepRow& row : ProductStepTable()) {
        TStep* step = wizard.Manager().FindStep(row.Id);
        if (!step || !step->Frame)
            continue;
        QWidget* panel = step->Frame->MainPanel();
        const QList<QWidget*> widgets = panel->findChildren<QWidget*>();
        // The question steps would move the wizard on.
        const TNotifyEvent requestNext = step->OnRequestNext;
        step->OnRequestNext = nullptr;
        // Puts the handler back at the end of each pass, even if the callback throws.
        const auto restore = qScopeGuard([&] { step->OnRequestNext = requestNext; });
        Apply(config, variant);
        step->Enter(config);
        seen(step);
        for (QWidget* w : widgets) {
            auto* box = qobject_cast<QAbstractButton*>(w);
            // Checked just before each click, because an earlier click may have hidden or disabled
            // this box. Push buttons are left out.
            if (!box || qobject_cast<QPushButton*>(box) || !Shown(box, panel) || !box->isEnabled())
                continue;
            // The second click on a check box shows the screen with the box switched back.
            for (int click = 0; click < (qobject_cast<QCheckBox*>(box) ? 2 : 1); ++click) {
                box->click();
                seen(step);
            }
        }
    }
}
