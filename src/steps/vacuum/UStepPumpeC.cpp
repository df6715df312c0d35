#include "UStepPumpeC.h"

#include "UKolmaris.h"
#include "UPictureIds.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeC.h"

namespace {

const QString kItem = QStringLiteral("- ");
const QString kMore = QStringLiteral("  ");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TStepPumpeC::TStepPumpeC(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeC>(owner, id, StepIds::Computed)
{
    Progress = kVacuumProgress;
}

TStepId TStepPumpeC::GetNextStepId()
{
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
    View->CheckPumpeCControl->SetChecked(true);
    CheckPumpeCControlClick();
    View->CheckPumpeCTec->SetChecked(false);
    RefreshPumpInfo();
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeC::ShowPumpInfo(std::uint8_t picture, const QStringList& lines)
{
    if (!View->PnPumpeCPic->isHidden() && PictureId == picture)
        return;
    MemoClear(View->MemoPumpeCText);
    for (const QString& line : lines)
        MemoAdd(View->MemoPumpeCText, line);
    View->GbPumpeCText->update();
    View->PnPumpeCPic->show();
    ShowPicture(picture, View->ImagePumpeC, -1);
}

void TStepPumpeC::ShowControlInfo()
{
    if (!SpeedRegulated()) {
        ShowPumpInfo(PictureIds::PumpValveControl, {kItem + TextOf({"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption1"}) + kCrLf,
                          kItem + TextOf({"Chemikalienbeständig", "PumpeValve.Caption2"}) + kCrLf,
                          kItem + TextOf({"Hohe Saugleistung von 1,7 m³/h", "PumpeValve.Caption3"}) + kCrLf,
                          kItem + TextOf({"Maximaler Enddruck von 9 mBar", "PumpeValve.Caption4"})});
        return;
    }
    const QString more = TextOf({"der Pumpe", "PumpeVario.Caption4"});
    ShowPumpInfo(PictureIds::PumpVarioControl, {kItem + TextOf({"Drehzahlgeregelte Vakuumpumpe", "PumpeVario.Caption1"}) + kCrLf,
                      kItem + TextOf({"Druckregelung erfolgt nicht über das Öffnen und", "PumpeVario.Caption2"}),
                      kMore + TextOf({"Schließen des Ventils, sondern über die Drehzahl der Pumpe", "PumpeVario.Caption3"}),
                      more.isEmpty() ? QString() : kMore + more + kCrLf,
                      kItem + TextOf({"Hohe Saugleistung von 1,5 m³/h", "PumpeVario.Caption5"}) + kCrLf,
                      kItem + TextOf({"Maximaler Enddruck von 2 mBar", "PumpeVario.Caption6"}) + kCrLf,
                      kItem + TextOf({"Leistungsaufnahme: 160 W, Gewicht: 5,4 kg", "PumpeVario.Caption7"}) + kCrLf,
                      kItem + TextOf({"Abmessungen: 236 x 167 x 196 (B x T x H / mm)", "PumpeVario.Caption8"})});
}

void TStepPumpeC::ShowTecInfo()
{
    if (!SpeedRegulated()) {
        ShowPumpInfo(PictureIds::PumpValveTec, {kItem + TextOf({"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption6"}) + kCrLf,
                          kItem + TextOf({"Chemikalienbeständig", "PumpeValve.Caption7"}) + kCrLf,
                          kItem + TextOf({"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Caption8"}) + kCrLf,
                          kItem + TextOf({"Maximaler Enddruck von 12 mBar", "PumpeValve.Caption9"})});
        return;
    }
    ShowPumpInfo(PictureIds::PumpVarioTec, {kItem + TextOf({"Drehzahlgeregelte Vakuumpumpe", "PumpeVario.Caption1"}) + kCrLf,
                      kItem + TextOf({"Saugleistung von 1,0 m³/h, für schnelle Evakuierung", "PumpeVario.Caption10"}) + kCrLf,
                      kItem + TextOf({"Maximaler Enddruck 12 mbar", "PumpeVario.Caption11"}) + kCrLf,
                      kItem + TextOf({"Leistungsaufnahme: 160 W, Gewicht: 4,3 kg", "PumpeVario.Caption12"}) + kCrLf,
                      kItem + TextOf({"Abmessungen: 236 x 156 x 196 (B x T x H / mm)", "PumpeVario.Caption13"}) + kCrLf});
}

void TStepPumpeC::PumpClick(TCoolCheckBox* box, bool control)
{
    if (control)
        ShowControlInfo();
    else
        ShowTecInfo();
    View->BtPumpeCDetails->hide();
    if (box->isChecked()) {
        if (control && !SpeedRegulated()) {
            DetailsText = DetailsItems({{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details1"},
                                        {"Hohe Saugleistung von 1,7m³/h, für schnelle Evakuierung", "PumpeValve.Details2"},
                                        {"Ausreichende Saugleistung für 3 Rotationsverdampfer gleichzeitig", "PumpeValve.Details3"},
                                        {"Maximaler Enddruck von 9mbar", "PumpeValve.Details4"}});
            DetailsTitle = TextOf({"Beschreibung zu Pumora valve control", "PumpeValve.Caption5"});
        } else if (!SpeedRegulated()) {
            DetailsText = DetailsItems({{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details5"},
                                        {"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Details6"},
                                        {"Maximaler Enddruck von 12mbar", "PumpeValve.Details7"}});
            DetailsTitle = TextOf({"Beschreibung zu Pumora valve tec", "PumpeValve.Caption10"});
        } else if (control) {
            DetailsText = DetailsItems({{"3-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeVario.Details1"},
                                        {"Hohe Saugleistung von 1,5m³/h, für schnelle Evakuierung", "PumpeVario.Details2"},
                                        {"Maximaler Enddruck von 2mbar", "PumpeVario.Details3"}});
            DetailsTitle = TextOf({"Beschreibung zu Pumora vario control", "PumpeVario.Caption9"});
        } else {
            DetailsText = DetailsItems({{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeVario.Details10"},
                                        {"Saugleistung von 1,0 m³/h, für schnelle Evakuierung", "PumpeVario.Details11"},
                                        {"Maximaler Enddruck 12 mbar", "PumpeVario.Details12"}});
            DetailsTitle = TextOf({"Beschreibung zu Pumora vario tec", "PumpeVario.Caption14"});
        }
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
    const std::uint8_t control = config.PumpType != PumpTypes::ValveRegulated ? Pumps::VarioControl : Pumps::ValveControl;
    if (View->CheckPumpeCControl->isChecked())
        config.Pump = control;
    else if (View->CheckPumpeCTec->isChecked())
        config.Pump = static_cast<std::uint8_t>(control + 1);
    else
        config.Pump = Pumps::None;
}
