/*
 * Lets the user pick one of two pumps, or none, where the pump type stored earlier decides which
 * pair is offered. Enter labels the boxes for that type, checks the control model and runs its
 * click handler, so the screen starts out filled. A click passes through PumpClick, which shows
 * the data sheet, prepares the details window, clears the other box and finally shows or hides the
 * picture panel. Store turns the boxes into a pump number, and GetNextStepId branches on that
 * number, so it needs Store to have run for the current choice.
 */
#include "UStepPumpeC.h"

#include "UAccessibility.h"
#include "UKolmaris.h"
#include "UPictureIds.h"
#include "UPumpSheets.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeC.h"

TStepPumpeC::TStepPumpeC(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeC>(owner, id, StepIds::Computed)
{
    Progress = kVacuumProgress;
}

TStepId TStepPumpeC::GetNextStepId()
{
    // With neither box checked Store writes Pumps::None, which takes the default branch and skips
    // the accessory screens.
    switch (Config->Pump) {
    case Pumps::ValveControl:
    case Pumps::ValveTec: return StepIds::PumpeCValveZub;
    case Pumps::VarioControl:
    case Pumps::VarioTec: return StepIds::PumpeCVarioZub;
    default: return StepIds::ZusammenfassungVakuum;
    }
}

bool TStepPumpeC::SpeedRegulated() const
{
    // Any value other than ValveRegulated counts as speed-regulated. Store repeats this test on
    // its own argument, so the two must change together.
    return Config->PumpType != PumpTypes::ValveRegulated;
}

void TStepPumpeC::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckPumpeCControl->OnClick = [this] { CheckPumpeCControlClick(); };
    View->CheckPumpeCTec->OnClick = [this] { CheckPumpeCTecClick(); };
    View->BtPumpeCDetails->OnClick = [this] { BtPumpeCDetailsClick(); };

    View->LblPumpeCTitle->setText(
        TextOf({"Wir empfehlen Ihnen für Ihren Solvix Orvex folgende Vakuumpumpen:", "Pumpe.Caption3"}));
    // A hidden panel defeats the shortcut in ShowPumpInfo, so the memo is written anew on each
    // arrival even when the picture is the same as on the last visit.
    View->PnPumpeCPic->hide();
    View->BtPumpeCDetails->hide();
    if (SpeedRegulated()) {
        View->CheckPumpeCControl->setText(TextOf({"Pumora vario control", "PumpeVarioControl.Caption"}));
        View->CheckPumpeCTec->setText(TextOf({"Pumora vario tec", "PumpeVarioTec.Caption"}));
    } else {
        View->CheckPumpeCControl->setText(
            TextOf({"Pumora valve control - Hohe Saugleistung", "PumpeValveControl.Caption"}));
        View->CheckPumpeCTec->setText(TextOf({"Pumora valve tec - Preisgünstige Variante", "PumpeValveTec.Caption"}));
    }
    // The box has to be checked before its handler runs: PumpClick reads the state and fills the
    // details text and shows the button only for a checked box.
    View->CheckPumpeCControl->SetChecked(true);
    CheckPumpeCControlClick();
    View->CheckPumpeCTec->SetChecked(false);
    DescribeExclusiveBoxes(View->CheckPumpeCControl, View->CheckPumpeCTec);
    RefreshPumpInfo();
}

std::uint8_t TStepPumpeC::OfferedPump(bool control) const
{
    const std::uint8_t first = SpeedRegulated() ? Pumps::VarioControl : Pumps::ValveControl;
    // Relies on the tec model having the number right after its control model. For a
    // speed-regulated type, control gives VarioControl and tec gives VarioControl + 1, which is
    // VarioTec.
    return control ? first : static_cast<std::uint8_t>(first + 1);
}

void TStepPumpeC::ShowPumpInfo(std::uint8_t pump)
{
    const TPumpSheet& sheet = PumpSheet(pump);
    // The memo is left alone only while the panel is shown with this pump's picture. isHidden()
    // reports an explicit hide, so the test also works while the surrounding frame is not on
    // screen yet.
    if (!View->PnPumpeCPic->isHidden() && PictureId == sheet.Picture)
        return;
    MemoClear(View->MemoPumpeCText);
    for (const QString& line : SheetLines(sheet.Sheet, true))
        MemoAdd(View->MemoPumpeCText, line);
    if (sheet.TrailingEmptyLine)
        MemoAdd(View->MemoPumpeCText, QString());
    View->GbPumpeCText->update();
    View->PnPumpeCPic->show();
    ShowPicture(sheet.Picture, View->ImagePumpeC, -1);
}

void TStepPumpeC::ShowControlInfo()
{
    ShowPumpInfo(OfferedPump(true));
}

void TStepPumpeC::ShowTecInfo()
{
    ShowPumpInfo(OfferedPump(false));
}

// The sheet is shown before the box state is looked at. If the click left both boxes unchecked,
// SyncPicturePanel at the end takes the panel away again, and the details button stays hidden.
void TStepPumpeC::PumpClick(TCoolCheckBox* box, bool control)
{
    if (control)
        ShowControlInfo();
    else
        ShowTecInfo();
    View->BtPumpeCDetails->hide();
    if (box->isChecked()) {
        const TPumpSheet& sheet = PumpSheet(OfferedPump(control));
        DetailsText = SheetText(sheet.Details);
        DetailsTitle = TextOf(sheet.DetailsTitle);
        // Must come before SyncPicturePanel and any Store, since Store would prefer the control
        // box if both were checked.
        UncheckOtherPumps(box);
        View->BtPumpeCDetails->show();
    }
    SyncPicturePanel();
}

void TStepPumpeC::CheckPumpeCControlClick()
{
    PumpClick(View->CheckPumpeCControl, true);
}

void TStepPumpeC::CheckPumpeCTecClick()
{
    PumpClick(View->CheckPumpeCTec, false);
}

void TStepPumpeC::UncheckOtherPumps(TCoolCheckBox* box)
{
    for (TCoolCheckBox* other : {View->CheckPumpeCControl, View->CheckPumpeCTec})
        if (other != box)
            other->SetChecked(false);
}

void TStepPumpeC::SyncPicturePanel()
{
    if (View->CheckPumpeCControl->isChecked() || View->CheckPumpeCTec->isChecked()) {
        View->PnPumpeCPic->show();
        return;
    }
    // Clearing and hiding belong together. With an emptied memo in a panel still shown,
    // ShowPumpInfo could take its shortcut on the next click and leave the memo empty.
    MemoClear(View->MemoPumpeCText);
    View->PnPumpeCPic->hide();
}

void TStepPumpeC::RefreshPumpInfo()
{
    if (View->CheckPumpeCControl->isChecked()) {
        ShowControlInfo();
    } else if (View->CheckPumpeCTec->isChecked()) {
        ShowTecInfo();
    } else {
        MemoClear(View->MemoPumpeCText);
        View->BtPumpeCDetails->hide();
        if (!View->PnPumpeCPic->isHidden()) {
            ShowPicture(PictureIds::Empty, View->ImagePumpeC, -1);
            View->PnPumpeCPic->hide();
        }
    }
}

void TStepPumpeC::Store(TKolmaris& config)
{
    ClearVacuumAccessories(config);
    // Example: a speed-regulated type with the tec box checked stores VarioControl + 1, the same
    // number OfferedPump(false) gives.
    const std::uint8_t control = config.PumpType != PumpTypes::ValveRegulated ? Pumps::VarioControl : Pumps::ValveControl;
    if (View->CheckPumpeCControl->isChecked())
        config.Pump = control;
    else if (View->CheckPumpeCTec->isChecked())
        config.Pump = static_cast<std::uint8_t>(control + 1);
    else
        config.Pump = Pumps::None;
}
