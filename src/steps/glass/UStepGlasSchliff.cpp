/*
 * Offers three ground joints with NS 29/32 preselected in bold, and stores the checked one. Enter
 * builds the title from the set in config.GlassSet, so the set must be known by then.
 */
#include "UStepGlasSchliff.h"

#include "UGlassSetTexts.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "ui_UFrameGlasSchliff.h"

TStepGlasSchliff::TStepGlasSchliff(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasSchliff>(owner, id, StepIds::Zusammenfassung)
{
    Progress = {"Glasschliff", "Progress.Glasschliff"};
}

void TStepGlasSchliff::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->LblGlasSchliffTitle->setText(
        GlassSetTitle(TextOf("Ihr Glassatz", "GlasSchliff.Caption1"), config.GlassSet,
                      TextOf("wird standardmäßig mit dem Schliff NS 29/32 geliefert.",
                             "GlasSchliff.Caption2"))
        + QStringLiteral("\r\n")
        + TextOf("Auf Wunsch sind auch Sonderschliffe erhältlich.", "GlasSchliff.Caption3"));
    // All three buttons are set explicitly, so a special joint chosen on an earlier visit does not
    // remain checked beside the standard one.
    View->RadioGlasSchliff2932->SetChecked(true);
    SetFontStyle(View->RadioGlasSchliff2932, true, 16);
    View->RadioGlasSchliff2429->SetChecked(false);
    View->RadioGlasSchliff2440->SetChecked(false);
}

void TStepGlasSchliff::Store(TKolmaris& config)
{
    // With none of the three checked, config.Joint keeps the value it had.
    if (View->RadioGlasSchliff2932->isChecked())
        config.Joint = Joints::NS2932;
    else if (View->RadioGlasSchliff2429->isChecked())
        config.Joint = Joints::NS2429;
    else if (View->RadioGlasSchliff2440->isChecked())
        config.Joint = Joints::NS2440;
}

