/*
 * Asks whether the glass set chosen earlier is to be coated. Enter names the set in the title and
 * preselects the coated button without reading config.Coated, so an earlier answer is not restored
 * there. Clicking either button only swaps the explanatory text; the answer reaches the
 * configuration in Store.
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

// Labels and dots are listed in the same order, one pair for each of the up to four texts the two
// show routines pass.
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
    // config.GlassSet must be decided before this step is entered, since the title is composed
    // from it here.
    View->LblGlasBeschTitle->setText(
        GlassSetTitle(GetText(QStringLiteral("Ihr Glassatz"), QStringLiteral("GlasBeschichtung.Caption1")), config.GlassSet,
                      GetText(QStringLiteral("ist auch mit einer völlig transparenten Kunststoffbeschichtung lieferbar."),
                              QStringLiteral("GlasBeschichtung.Caption2"))));
    View->RadioGlasBeschUn->SetChecked(false);
    View->RadioGlasBeschBesch->SetChecked(true);
    SetFontStyle(View->RadioGlasBeschBesch, true, 16);
    // Called directly so that the text fits the preselected button before there has been a click.
    ShowCoatedInfo();
}

void TStepGlasBesch::ShowUncoatedInfo()
{
    Details().Show({GetText(QStringLiteral("Preisgünstige Variante"), QStringLiteral("GlasBeschichtung.Caption3"))});
}

void TStepGlasBesch::ShowCoatedInfo()
{
    Details().Show(
        {GetText(QStringLiteral("Die Beschichtung dient als Implosionsschutz"), QStringLiteral("GlasBeschichtung.Caption4")),
         GetText(QStringLiteral("Erhöht die Sicherheit bei unbeabsichtigtem Glasbruch"), QStringLiteral("GlasBeschichtung.Caption5")),
         GetText(QStringLiteral("Vollständig transparent"), QStringLiteral("GlasBeschichtung.Caption6")),
         GetText(QStringLiteral("Für optimalen Schutz empfehlen wir Ihnen zu Ihrem beschichteten Glassatz eine Schutzhaube."),
                 QStringLiteral("GlasBeschichtung.Caption7"))});
}

// Anything but a checked coated button is stored as uncoated.
void TStepGlasBesch::Store(TKolmaris& config)
{
    config.Coated = View->RadioGlasBeschBesch->isChecked();
}

