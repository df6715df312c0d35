#include "UStepBasis.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "USheetLines.h"
#include "ui_UFrameBasis.h"

namespace {

// What the step shows of a model: its features beside the picture, and the longer description.
struct TModelSheet {
    // Also identifies the sheet: ShowModelInfo compares it with PictureId to see whether the model
    // is already shown, so two models must not share a picture number.
    std::uint8_t Picture;
    const char* Name; // shown under the picture, looked up under its own text as key
    // A span that does not own its lines; the arrays it points to must outlive the table, which
    // the namespace-scope constants below do.
    TSheet Features;
    TText DetailsTitle;
    TSheet Details;
};

// Each pair holds the German default text first and its lookup key second. ShowModelInfo asks for
// spaced lines, so these four items fill seven lines of the memo: four bullets with three empty
// lines between them.
const TSheetLine kKastoFeatures[] = {
    {{"Einstellung Temperatur und Drehzahl", "Basis.Kasto1"}},
    {{"Modell mit Handlift", "Basis.Kasto2"}},
    {{"Ohne digitale Anzeige", "Basis.Kasto3"}},
    {{"Optionaler manueller Vakuumregler", "Basis.Kasto4"}},
};

// Unlike the features, these lines are joined into a single string by SheetText; three items give
// five lines, blanks included.
const TSheetLine kKastoDetails[] = {
    {{"Einstellung von Geschwindigkeit und Temperatur an einer Skala", "Basis.KastoDetails1"}},
    {{"Rotationsgeschwindigkeit von 20 bis 270 U/min", "Basis.KastoDetails2"}},
    {{"Einfach zu bedienender Handlift zur Höheneinstellung", "Basis.KastoDetails3"}},
};

// The second and fourth texts continue the line above them where a language needs it.
const TSheetLine kLumbraFeatures[] = {
    {{"3,5\" LCD Display für Set- und Sollwerte", "Basis.Lumbra1"}},
    {.Text = {"", "Basis.Lumbra2"}, .Continuation = true, .Optional = true},
    {{"Anzeige für Rotationsgeschwindigkeit,", "Basis.Lumbra3"}},
    {.Text = {"", "Basis.Lumbra4"}, .Continuation = true, .Optional = true},
    {{"Timer zum automatischen Beenden der Anwendung", "Basis.Lumbra5"}},
    {{"Upgrade zum Orvex Modell möglich", "Basis.Lumbra6"}},
};

const TSheetLine kLumbraDetails[] = {
    {{"Einstellung aller Prozessparameter am Display", "Basis.LumbraDetails1"}},
    {{"Ablesen der Parameter selbst aus geringer Entfernung möglich", "Basis.LumbraDetails2"}},
    {{"Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.LumbraDetails3"}},
    {{"Wahl zwischen Handlift- oder Motorliftmodell", "Basis.LumbraDetails4"}},
    {{"Optionaler manueller Vakuumregler oder digitaler Vakuum-Controller", "Basis.LumbraDetails5"}},
};

const TSheetLine kOrvexFeatures[] = {
    {{"Eingebauter Vakuumcontroller", "Basis.Orvex1"}},
    {{"Schnellste Destillation ohne Beaufsichtigung", "Basis.Orvex2"}},
    {{"4,3\" Grafik-Farbdisplay", "Basis.Orvex3"}},
    {{"Individuelle Programmierung von Anwendungen", "Basis.Orvex4"}},
};

// The seventh text continues the sixth entry, indented, where a language needs it.
const TSheetLine kOrvexDetails[] = {
    {{"Eingebauter Vakuumcontroller und 3 Programme zur automatisierten Destillation", "Basis.OrvexDetails1"}},
    {{"Einfaches Ablesen der Soll- und Ist-Werte auf einen Blick", "Basis.OrvexDetails2"}},
    {{"Aktivierbare Benutzerhilfe erleichtert Ihnen die Arbeit", "Basis.OrvexDetails3"}},
    {{"USB-Anschluss zur Dokumentation reproduzierbarer Ergebnisse", "Basis.OrvexDetails4"}},
    {{"Selbst schwierige Destillationsaufgaben können exakt justiert oder automatisiert werden", "Basis.OrvexDetails5"}},
    {{"Keine wiederholte Eingabe von Parametern durch Programmierung individueller Rampen", "Basis.OrvexDetails6"}},
    {.Text = {"", "Basis.OrvexDetails7"}, .Continuation = true, .Optional = true},
    {{"Timer Funktion zur automatischen Beendigung Ihrer Anwendung", "Basis.OrvexDetails8"}},
    {{"Reduzieren Sie Ihre Prozesszeiten um bis zu 30 %", "Basis.OrvexDetails9"}},
    {{"Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.OrvexDetails10"}},
    {{"Wahl zwischen Handlift- oder Motorliftmodell", "Basis.OrvexDetails11"}},
};

// In the order of the model numbers.
const TModelSheet kModels[] = {
    {PictureIds::Kasto, "Kasto", kKastoFeatures, {"Beschreibung zu Solvix Kasto", "Basis.KastoDetails4"}, kKastoDetails},
    {PictureIds::Lumbra, "Lumbra", kLumbraFeatures, {"Beschreibung zu Solvix Lumbra", "Basis.LumbraDetails6"}, kLumbraDetails},
    {PictureIds::Orvex, "Orvex", kOrvexFeatures, {"Beschreibung zu Solvix Orvex", "Basis.OrvexDetails12"}, kOrvexDetails},
};

} // namespace

// The step names itself as successor, as it was designed: any successor but None only says that
// one exists (HasNextStep), and GetNextStepId computes the real one; StepIds::Computed, which
// later steps name for that, means the same.
TStepBasis::TStepBasis(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasis>(owner, id, StepIds::Basis)
    , ModelButtons{View->RadioBasisKasto, View->RadioBasisLumbra, View->RadioBasisOrvex}
{
    Progress = {"Basisgerät", "Progress.Basis"};
}

// Reads the model from Config and not from the radio buttons, so a newly ticked model has no
// effect here until it has been stored there. A null Config leads to the lift step.
TStepId TStepBasis::GetNextStepId()
{
    // Kasto always has the hand lift, so it skips the lift choice.
    return Config && Config->BaseModel == BaseModels::Kasto ? StepIds::GlasFragen : StepIds::Lift;
}

void TStepBasis::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    for (std::uint8_t model = 0; model < ModelButtons.size(); ++model)
        ModelButtons[model]->OnClick = [this, model] { ShowModelInfo(model); };
    View->BtBasisDetails->OnClick = [this] { BtBasisDetailsClick(); };

    for (TCoolRadioButton* radio : ModelButtons) {
        radio->SetChecked(false);
        SetFontStyle(radio, false, 13);
    }
    // The recommendation arrives in BaseModel; its caption stays bold whatever the user selects.
    if (config.BaseModel < ModelButtons.size()) {
        TCoolRadioButton* recommended = ModelButtons[config.BaseModel];
        recommended->SetChecked(true);
        SetFontStyle(recommended, true, 13);
        ShowModelInfo(config.BaseModel);
    } else {
        ShowMessage(QStringLiteral("Unbekannte Basis: ") + QString::number(config.BaseModel));
    }
}

std::optional<std::uint8_t> TStepBasis::CheckedModel() const
{
    for (std::uint8_t model = 0; model < ModelButtons.size(); ++model)
        if (ModelButtons[model]->isChecked())
            return model;
    return std::nullopt;
}

void TStepBasis::ShowModelInfo(std::uint8_t model)
{
    const TModelSheet& sheet = kModels[model];
    if (PictureId == sheet.Picture)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    for (const QString& line : SheetLines(sheet.Features, true))
        MemoAdd(memo, line);
    View->LblBasisImageDetail->setText(QLatin1Char(' ') + TextOf(sheet.Name, sheet.Name) + QLatin1Char(' '));
    DetailsText = SheetText(sheet.Details);
    DetailsTitle = TextOf(sheet.DetailsTitle);
    ShowPicture(sheet.Picture, View->ImageBasis, -1);
}

void TStepBasis::BtBasisDetailsClick()
{
    if (const std::optional<std::uint8_t> model = CheckedModel())
        ShowModelInfo(*model);
    ShowDetails();
}

void TStepBasis::Store(TKolmaris& config)
{
    if (const std::optional<std::uint8_t> model = CheckedModel()) {
        config.BaseModel = *model;
        if (*model == BaseModels::Kasto)
            config.Lift = Lifts::Hand;
    }
}
