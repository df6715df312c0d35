/*
 * Offers four glass sets as radio buttons and shows the bullets, code and picture of the selected
 * one. The glass set number ties everything together: it indexes Radios() and kSets and is the
 * value held in config.GlassSet. Enter reads the recommendation from there, clicks go through
 * ShowSetInfo, and Store writes the final choice back.
 */
#include "UStepGlas.h"

#include "UGlassSetTexts.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "ui_UFrameGlas.h"

#include <vector>

namespace {

struct TLine {
    const char* Default;
    const char* Key;
};

struct TGlassSet {
    std::uint8_t Picture;
    std::vector<TLine> Lines;
};

// Must keep the order of Radios(), as both share one index: number 2, for example, is the Q7
// button and the cold-trap entry.
const TGlassSet kSets[4] = {
    {PictureIds::GlassSetQ2, {{"Diagonalkühler für alle Destillationen", "Glas.Caption1"},
          {"Preisgünstige Variante", "Glas.Caption2"}}},
    {PictureIds::GlassSetQ4, {{"Universalkühler für alle Destillationen", "Glas.Caption3"},
          {"Platzsparende Vertikalbauweise", "Glas.Caption4"},
          {"Passend für automatische Destillation mit SmartBoil Fühler", "Glas.Caption5"}}},
    {PictureIds::GlassSetQ7, {{"Kühlfalle für tiefsiedende Lösemittel", "Glas.Caption9"},
          {"Kühlung durch z.B. Trockeneismischung", "Glas.Caption10"},
          {"Herausnehmbarer Kühleinsatz", "Glas.Caption11"}}},
    {PictureIds::GlassSetQ8, {{"Vertikalkühler mit herausnehmbarem Mittelstück mit Rückflussventil", "Glas.Caption12"},
          {"Rückflussdestillation", "Glas.Caption13"},
          {"Passend für automatische Destillation mit SmartBoil Fühler", "Glas.Caption14"}}},
};

void SetBold(QWidget* control, bool bold)
{
    // font() gives a copy to modify, so only the weight changes and the control keeps its size and
    // family.
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

} // namespace

TStepGlas::TStepGlas(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlas>(owner, id, StepIds::GlasBesch)
{
    Progress = {"Glassatz", "Progress.Glas"};
}

std::array<TCoolRadioButton*, 4> TStepGlas::Radios() const
{
    return {View->RadioGlasQ2, View->RadioGlasQ4, View->RadioGlasQ7, View->RadioGlasQ8};
}

TDetailBullets TStepGlas::Details() const
{
    return {View->GbGlasText,
            {View->LblGlasText1, View->LblGlasText2, View->LblGlasText3, View->LblGlasText4},
            {View->DotGlasText1, View->DotGlasText2, View->DotGlasText3, View->DotGlasText4}};
}

void TStepGlas::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    const auto radios = Radios();
    // The lambda captures set by value, so each button keeps its own number after the loop has
    // ended.
    for (std::uint8_t set = 0; set < radios.size(); ++set)
        radios[set]->OnClick = [this, set] { ShowSetInfo(set); };
    for (TCoolRadioButton* radio : radios) {
        radio->SetChecked(false);
        SetBold(radio, false);
    }
    // The recommendation arrives in GlassSet; its caption stays bold whatever the user selects.
    if (config.GlassSet < radios.size()) {
        TCoolRadioButton* recommended = radios[config.GlassSet];
        recommended->SetChecked(true);
        SetFontStyle(recommended, true, 16);
        ShowSetInfo(config.GlassSet);
    } else {
        ShowMessage(QStringLiteral("Unbekannter Glassatz: ") + QString::number(config.GlassSet));
    }
}

void TStepGlas::ShowSetInfo(std::uint8_t glassSet)
{
    // Not range-checked here: Enter tests the number first, and the click handlers pass only loop
    // indices 0 to 3.
    const TGlassSet& set = kSets[glassSet];
    // Clicking the set already on display ends here, without refilling the texts or requesting the
    // picture again.
    if (PictureId == set.Picture)
        return;
    QStringList lines;
    for (const TLine& line : set.Lines)
        lines << TextOf(line.Default, line.Key);
    // Show also empties unused labels: Q2 passes two texts, so the third line of a set shown
    // before disappears with its bullet.
    Details().Show(lines);
    View->LblGlasImageDetail->setText(GlassSetCode(glassSet));
    ShowPicture(set.Picture, View->ImageGlas, -1);
}

void TStepGlas::Store(TKolmaris& config)
{
    const auto radios = Radios();
    // With no button checked, config.GlassSet keeps its former value, such as an unknown number
    // that Enter reported.
    for (std::uint8_t set = 0; set < radios.size(); ++set)
        if (radios[set]->isChecked())
            config.GlassSet = set;
}

