#include "UStepPumpeED.h"

#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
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

    QString title = TextOf({"Wir empfehlen Ihnen für Ihren Solvix", "Pumpe.Caption1"});
    switch (config.BaseModel) {
    case BaseModels::Kasto: title += QStringLiteral(" ") + TextOf({"Kasto", "Kasto"}); break;
    case BaseModels::Lumbra: title += QStringLiteral(" ") + TextOf({"Lumbra", "Lumbra"}); break;
    case BaseModels::Orvex: break;
    default: ShowMessage(QStringLiteral("Unbekannte Basis: %1").arg(config.BaseModel)); break;
    }
    View->LblPumpeEDTitle->setText(title + QStringLiteral(" ") + TextOf({"folgende Vakuumpumpe:", "Pumpe.Caption2"}));

    View->BtPumpeEDDetails->hide();
    View->PnPumpeEDPic->hide();
    View->CheckPumpeEDValve->SetChecked(true);
    CheckPumpeEDValveClick();
    ProgressCaption = VacuumProgressCaption();
}

void TStepPumpeED::ShowPumpInfo(std::uint8_t picture, const QStringList& lines)
{
    if (!View->PnPumpeEDPic->isHidden() && PictureId == picture)
        return;
    QLabel* const labels[4] = {View->LblPumpeEDText1, View->LblPumpeEDText2, View->LblPumpeEDText3, View->LblPumpeEDText4};
    TDot* const dots[4] = {View->DotPumpeEDText1, View->DotPumpeEDText2, View->DotPumpeEDText3, View->DotPumpeEDText4};
    for (int n = 0; n < 4; ++n) {
        labels[n]->setText(lines.value(n));
        dots[n]->show();
    }
    View->GbPumpeEDText->update();
    View->PnPumpeEDPic->show();
    ShowPicture(picture, View->ImagePumpeED, -1);
}

void TStepPumpeED::ShowValveControlInfo()
{
    ShowPumpInfo(PictureIds::PumpValveControl, {TextOf({"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption1"}),
                      TextOf({"Chemikalienbeständig", "PumpeValve.Caption2"}),
                      TextOf({"Hohe Saugleistung von 1,7 m³/h", "PumpeValve.Caption3"}),
                      TextOf({"Maximaler Enddruck von 9 mBar", "PumpeValve.Caption4"})});
}

void TStepPumpeED::ShowValveTecInfo()
{
    ShowPumpInfo(PictureIds::PumpValveTec, {TextOf({"Ventilgeregelte Vakuumpumpe", "PumpeValve.Caption6"}),
                      TextOf({"Chemikalienbeständig", "PumpeValve.Caption7"}),
                      TextOf({"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Caption8"}),
                      TextOf({"Maximaler Enddruck von 12 mBar", "PumpeValve.Caption9"})});
}

void TStepPumpeED::CheckPumpeEDValveClick()
{
    ShowValveControlInfo();
    View->BtPumpeEDDetails->hide();
    // Unchecked, the pump's details stay in view, but there is nothing to show in the window.
    if (!View->CheckPumpeEDValve->isChecked())
        return;
    DetailsText = DetailsItems({{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details1"},
                                {"Hohe Saugleistung von 1,7m³/h, für schnelle Evakuierung", "PumpeValve.Details2"},
                                {"Ausreichende Saugleistung für 3 Rotationsverdampfer gleichzeitig", "PumpeValve.Details3"},
                                {"Maximaler Enddruck von 9mbar", "PumpeValve.Details4"}});
    DetailsTitle = TextOf({"Beschreibung zu Pumora valve control", "PumpeValve.Caption5"});
    View->CheckPumpeEDValveTec->SetChecked(false);
    View->BtPumpeEDDetails->show();
}

void TStepPumpeED::CheckPumpeEDValveTecClick()
{
    ShowValveTecInfo();
    View->BtPumpeEDDetails->hide();
    if (!View->CheckPumpeEDValveTec->isChecked())
        return;
    DetailsText = DetailsItems({{"2-stufige Membranpumpe aus chemikalienbeständigem Material", "PumpeValve.Details5"},
                                {"Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h", "PumpeValve.Details6"},
                                {"Maximaler Enddruck von 12mbar", "PumpeValve.Details7"}});
    DetailsTitle = TextOf({"Beschreibung zu Pumora valve tec", "PumpeValve.Caption10"});
    View->CheckPumpeEDValve->SetChecked(false);
    View->BtPumpeEDDetails->show();
}

void TStepPumpeED::BtPumpeEDDetailsClick()
{
    // The pump shown in the window is already part of the configuration while it is open.
    Store(*Config);
    ShowDetails();
}

void TStepPumpeED::Store(TKolmaris& config)
{
    ClearVacuumAccessories(config);
    config.Pump = View->CheckPumpeEDValve->isChecked() ? Pumps::ValveControl : View->CheckPumpeEDValveTec->isChecked() ? Pumps::ValveTec : Pumps::None;
}
