/*
 * Recommends a valve-regulated pump and lets the user switch between two models or take neither.
 * Enter builds the title from the base model, checks the first pump and runs its click handler.
 * Both handlers go through PumpClick, which fills the labels and picture and, for a checked box,
 * the details window. Store writes the resulting pump number, which GetNextStepId reads to choose
 * between accessories and summary.
 */
#include "UStepPumpeED.h"

#include "UAccessibility.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "UPumpSheets.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeED.h"

TStepPumpeED::TStepPumpeED(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeED>(owner, id, StepIds::Computed)
{
    Progress = kVacuumProgress;
}

TStepId TStepPumpeED::GetNextStepId()
{
    return Config->Pump != Pumps::None ? StepIds::PumpeEDValveZub : StepIds::ZusammenfassungVakuum;
}

void TStepPumpeED::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckPumpeEDValve->OnClick = [this] { CheckPumpeEDValveClick(); };
    View->CheckPumpeEDValveTec->OnClick = [this] { CheckPumpeEDValveTecClick(); };
    View->BtPumpeEDDetails->OnClick = [this] { BtPumpeEDDetailsClick(); };

    // The title is joined from up to three parts, for Kasto "Wir empfehlen Ihnen für Ihren Solvix
    // Kasto folgende Vakuumpumpe:". An unknown base brings up a message, and the title then goes
    // without a model name.
    QString title = TextOf({"Wir empfehlen Ihnen für Ihren Solvix", "Pumpe.Caption1"});
    switch (config.BaseModel) {
    case BaseModels::Kasto: title += QStringLiteral(" ") + TextOf({"Kasto", "Kasto"}); break;
    case BaseModels::Lumbra: title += QStringLiteral(" ") + TextOf({"Lumbra", "Lumbra"}); break;
    case BaseModels::Orvex: break;
    default: ShowMessage(QStringLiteral("Unbekannte Basis: %1").arg(config.BaseModel)); break;
    }
    View->LblPumpeEDTitle->setText(title + QStringLiteral(" ") + TextOf({"folgende Vakuumpumpe:", "Pumpe.Caption2"}));

    View->BtPumpeEDDetails->hide();
    // Hiding the panel first makes the click below refill the labels, because ShowPumpInfo skips
    // its work only while the panel is shown.
    View->PnPumpeEDPic->hide();
    View->CheckPumpeEDValve->SetChecked(true);
    CheckPumpeEDValveClick();
    DescribeExclusiveBoxes(View->CheckPumpeEDValve, View->CheckPumpeEDValveTec);
}

void TStepPumpeED::ShowPumpInfo(std::uint8_t pump)
{
    const TPumpSheet& sheet = PumpSheet(pump);
    if (!View->PnPumpeEDPic->isHidden() && PictureId == sheet.Picture)
        return;
    const QStringList lines = SheetTexts(sheet.Sheet);
    QLabel* const labels[4] = {View->LblPumpeEDText1, View->LblPumpeEDText2, View->LblPumpeEDText3, View->LblPumpeEDText4};
    TDot* const dots[4] = {View->DotPumpeEDText1, View->DotPumpeEDText2, View->DotPumpeEDText3, View->DotPumpeEDText4};
    for (int n = 0; n < 4; ++n) {
        // QStringList::value gives an empty string past the end, so a sheet with fewer than four
        // texts blanks the remaining labels instead of failing.
        labels[n]->setText(lines.value(n));
        dots[n]->show();
    }
    View->GbPumpeEDText->update();
    View->PnPumpeEDPic->show();
    ShowPicture(sheet.Picture, View->ImagePumpeED, -1);
}

void TStepPumpeED::PumpClick(TCoolCheckBox* box, TCoolCheckBox* other, std::uint8_t pump)
{
    ShowPumpInfo(pump);
    View->BtPumpeEDDetails->hide();
    // Unchecked, the pump's details stay in view, but there is nothing to show in the window.
    if (!box->isChecked())
        return;
    const TPumpSheet& sheet = PumpSheet(pump);
    DetailsText = SheetText(sheet.Details);
    DetailsTitle = TextOf(sheet.DetailsTitle);
    // Clearing the other box keeps at most one checked. Unchecking the current one does not select
    // the other, so both can end up empty.
    other->SetChecked(false);
    View->BtPumpeEDDetails->show();
}

void TStepPumpeED::CheckPumpeEDValveClick()
{
    PumpClick(View->CheckPumpeEDValve, View->CheckPumpeEDValveTec, Pumps::ValveControl);
}

void TStepPumpeED::CheckPumpeEDValveTecClick()
{
    PumpClick(View->CheckPumpeEDValveTec, View->CheckPumpeEDValve, Pumps::ValveTec);
}

// Store also runs ClearVacuumAccessories, so opening the window affects the stored accessories as
// well as the pump.
void TStepPumpeED::BtPumpeEDDetailsClick()
{
    // The pump shown in the window is already part of the configuration while it is open.
    Store(*Config);
    ShowDetails();
}

void TStepPumpeED::Store(TKolmaris& config)
{
    ClearVacuumAccessories(config);
    // Neither box checked gives Pumps::None, which sends GetNextStepId straight to the summary.
    config.Pump = View->CheckPumpeEDValve->isChecked() ? Pumps::ValveControl : View->CheckPumpeEDValveTec->isChecked() ? Pumps::ValveTec : Pumps::None;
}
