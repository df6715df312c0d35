/*
 * Runs a step with two check boxes, of which a click leaves at most one checked. Enter connects
 * both boxes to ChillerClick and resets the view. A click fills in the data sheet through
 * FrigonDetails or FrigonMiniDetails, then either unchecks the other box or hides the sheet again.
 * Store turns the state of the boxes into config.Chiller.
 */
#include "UStepUmlaufkuehler.h"

#include "UAccessibility.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UPictureIds.h"
#include "USheetLines.h"
#include "ui_UFrameUmlaufkuehler.h"

namespace {

// Each entry pairs a German default with its key. Continuation is set where a text carries on the
// entry above, as Caption4 gives the figures announced by Caption3.
const TSheetLine kFrigonSheet[] = {
    {{"Minimaler Platzbedarf, Stellfläche 470x405mm", "Umlaufkuehler.Caption1"}},
    {{"Arbeitstemperaturbereich: -10°C bis 40°C", "Umlaufkuehler.Caption2"}},
    {{"Kühlleistung bei Umgebungstemperatur 20°C", "Umlaufkuehler.Caption3"}},
    {.Text = {"bei 15°C 400W, bei 0°C 300W, bei -10°C 270W", "Umlaufkuehler.Caption4"}, .Continuation = true},
    {{"Geringer Kühlflüssigkeitseinsatz durch", "Umlaufkuehler.Caption5"}},
    {.Text = {"neuartige Reglerfunktion", "Umlaufkuehler.Caption6"}, .Continuation = true},
    {{"Hohe Regelgenauigkeit: +-0,5K", "Umlaufkuehler.Caption7"}},
    {{"Entspricht exakt den Anforderungen moderner", "Umlaufkuehler.Caption8"}},
    {.Text = {"Rotationsverdampfer in punkto Leistung,", "Umlaufkuehler.Caption9"}, .Continuation = true},
    {.Text = {"Umwälzmenge und Bauform", "Umlaufkuehler.Caption10"}, .Continuation = true, .Optional = true},
    {{"Kurze direkte Verbindungen zwischen Kühler und", "Umlaufkuehler.Caption11"}},
    {.Text = {"Rotationsverdampfer verhindern Kälteverluste", "Umlaufkuehler.Caption12"}, .Continuation = true},
    {{"FCKW-frei", "Umlaufkuehler.Caption13"}},
};

// The keys share one numbering with the table above, so a new line in either needs a number that
// neither uses.
const TSheetLine kFrigonMiniSheet[] = {
    {{"Umlaufkühler für alle Standard-Rotationsverdampfer", "Umlaufkuehler.Caption15"}},
    {.Text = {"(bis 4 Liter) geeignet", "Umlaufkuehler.Caption16"}, .Continuation = true, .Optional = true},
    {{"Geringer Platzbedarf: 225x450mm", "Umlaufkuehler.Caption17"}},
    {{"Kühltemperatur (fest eingestellt): 7°C", "Umlaufkuehler.Caption18"}},
    {{"Kühlleistung bei 7°C: 370 W", "Umlaufkuehler.Caption19"}},
    {{"FCKW-frei", "Umlaufkuehler.Caption20"}},
};

} // namespace

TStepUmlaufkuehler::TStepUmlaufkuehler(QWidget* owner, TStepId id)
    : TStepWith<TFrameUmlaufkuehler>(owner, id, StepIds::Zubehoer2)
{
    Progress = {"Umlaufkühler", "Progress.Kuehler"};
}

void TStepUmlaufkuehler::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckUmlaufkuehler->OnClick = [this] {
        ChillerClick(View->CheckUmlaufkuehler, View->CheckUmlaufkuehlerMini, &TStepUmlaufkuehler::FrigonDetails);
    };
    View->CheckUmlaufkuehlerMini->OnClick = [this] {
        ChillerClick(View->CheckUmlaufkuehlerMini, View->CheckUmlaufkuehler, &TStepUmlaufkuehler::FrigonMiniDetails);
    };
    HideDetails();
    // Both boxes start unchecked whatever config.Chiller holds, so an earlier choice is lost
    // unless it is made again before Store.
    View->CheckUmlaufkuehler->SetChecked(false);
    View->CheckUmlaufkuehlerMini->SetChecked(false);
    DescribeExclusiveBoxes(View->CheckUmlaufkuehler, View->CheckUmlaufkuehlerMini);
}

void TStepUmlaufkuehler::Store(TKolmaris& config)
{
    // The first box is tested first and would win if both were checked; with neither checked the
    // result is None.
    config.Chiller = View->CheckUmlaufkuehler->isChecked()       ? Chillers::Frigon
                     : View->CheckUmlaufkuehlerMini->isChecked() ? Chillers::FrigonMini
                                                                 : Chillers::None;
}

void TStepUmlaufkuehler::FrigonDetails()
{
    ShowDataSheet(PictureIds::Frigon, SheetLines(kFrigonSheet));
}

void TStepUmlaufkuehler::FrigonMiniDetails()
{
    ShowDataSheet(PictureIds::FrigonMini, SheetLines(kFrigonMiniSheet));
}

// Every click of a chiller's box: the box just checked is the only one; the sheet and picture
// always belong to the checked box.
void TStepUmlaufkuehler::ChillerClick(TCoolCheckBox* box, TCoolCheckBox* other, void (TStepUmlaufkuehler::*details)())
{
    (this->*details)();
    // The clicked box's sheet is already filled in at this point, whichever way the box changed.
    // After checking, it has replaced the other chiller's sheet, so only the other box needs
    // resetting; after unchecking, HideDetails takes it away again.
    if (box->isChecked())
        other->SetChecked(false);
    else
        HideDetails();
}

void TStepUmlaufkuehler::ShowDataSheet(std::uint8_t picture, const QStringList& lines)
{
    View->PnUmlaufluehlerPic->show();
    ShowPicture(picture, View->ImageUmlaufkuehler, -1);
    // MemoAdd adds line by line, so without clearing first a switch between the chillers would
    // leave the old sheet above the new one.
    MemoClear(View->MemoUmlaufkuehlerText);
    for (const QString& line : lines)
        MemoAdd(View->MemoUmlaufkuehlerText, line);
}

// Serves both Enter and an unchecked box, so it must undo everything ShowDataSheet sets: picture,
// panel and text.
void TStepUmlaufkuehler::HideDetails()
{
    ShowPicture(PictureIds::Empty, View->ImageUmlaufkuehler, -1);
    View->PnUmlaufluehlerPic->hide();
    MemoClear(View->MemoUmlaufkuehlerText);
}
