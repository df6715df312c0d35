/*
 * Offers the glass set with or without coating and stores the choice as a single flag. Each radio
 * button's click handler replaces the bullet texts through Details(), and Enter runs the coated
 * one itself so that texts and preselection agree from the start. The title names the set held in
 * config.GlassSet, so that must be decided before this step is entered.
 */
#include "UStepGlasBesch.h"

#include "UGlassSetTexts.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "ui_UFrameGlasBesch.h"

TStepGlasBesch::TStepGlasBesch(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasBesch>(owner, id, StepIds::Zubehoer1)
{
    Progress = {"Glassatz", "Progress.Glas"};
}

// Pairs each label with its dot by position; both lists must keep the same order.
TDetailBullets TStepGlasBesch::Details() const
{
    return {View->GbGlasBeschText,
            {View->LblGlasBeschText1, View->LblGlasBeschText2, View->LblGlasBeschText3, View->LblGlasBeschText4},
            {View->DotGlasBeschText1, View->DotGlasBeschText2, View->DotGlasBeschText3, View->DotGlasBeschText4}};
}

void TStepGlasBesch::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->RadioGlasBeschUn->OnClick = [this] { ShowUncoatedInfo(); };
    View->RadioGlasBeschBesch->OnClick = [this] { ShowCoatedInfo(); };
    View->LblGlasBeschTitle->setText(
        GlassSetTitle(TextOf("Ihr Glassatz", "GlasBeschichtung.Caption1"), config.GlassSet,
                      TextOf("ist auch mit einer völlig transparenten Kunststoffbeschichtung lieferbar.",
                             "GlasBeschichtung.Caption2")));
    // Set anew on each call, so a choice left from an earlier visit does not survive Enter.
    View->RadioGlasBeschUn->SetChecked(false);
    View->RadioGlasBeschBesch->SetChecked(true);
    SetFontStyle(View->RadioGlasBeschBesch, true, 16);
    ShowCoatedInfo();
}

void TStepGlasBesch::ShowUncoatedInfo()
{
    Details().Show({TextOf("Preisgünstige Variante", "GlasBeschichtung.Caption3")});
}

void TStepGlasBesch::ShowCoatedInfo()
{
    Details().Show(
        {TextOf("Die Beschichtung dient als Implosionsschutz", "GlasBeschichtung.Caption4"),
         TextOf("Erhöht die Sicherheit bei unbeabsichtigtem Glasbruch", "GlasBeschichtung.Caption5"),
         TextOf("Vollständig transparent", "GlasBeschichtung.Caption6"),
         TextOf("Für optimalen Schutz empfehlen wir Ihnen zu Ihrem beschichteten Glassatz eine Schutzhaube.",
                "GlasBeschichtung.Caption7")});
}

void TStepGlasBesch::Store(TKolmaris& config)
{
    // Reads the coated button alone: with neither button checked the set counts as uncoated.
    config.Coated = View->RadioGlasBeschBesch->isChecked();
}

