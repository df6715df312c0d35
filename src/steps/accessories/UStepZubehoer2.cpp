/*
 * Lets the user tick extra accessories and shows the details of the one clicked last. Enter
 * installs the click handlers, checks the hose set and clears the other boxes. Each handler hands
 * a TAccessory to ShowAccessory, which refills one shared panel of text lines, caption and
 * picture. Store copies the four check states into the configuration.
 */
#include "UStepZubehoer2.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "ui_UFrameZubehoer2.h"

// What a box's details consist of: up to three lines (an absent key leaves its line empty and
// its bullet hidden) and a picture.
struct TStepZubehoer2::TAccessory {
    TCoolCheckBox* Box;
    // Parallel to Defaults: entry i of both describes the same line, and a null key marks that
    // line as absent.
    std::array<const char*, 3> Keys;
    std::array<const char*, 3> Defaults;
    // Also tells ShowAccessory whether these details are already on display, so two accessories
    // must not share a picture.
    std::uint8_t Picture;
};

TStepZubehoer2::TStepZubehoer2(QWidget* owner, TStepId id)
    : TStepWith<TFrameZubehoer2>(owner, id, StepIds::Angebot)
{
    Progress = {"Zubehör", "Progress.Zubehoer"};
}

void TStepZubehoer2::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckZubehoer2Schlauch->OnClick = [this] { HoseClick(); };
    View->CheckZubehoer2Heizbad->OnClick = [this] { BathFluidDetails(); };
    View->CheckZubehoer2Bremse->OnClick = [this] { FoamBrakeDetails(); };
    View->CheckZubehoer2Fuehler->OnClick = [this] { SensorDetails(); };
    View->PnZubehoer2Pic->hide();
    View->CheckZubehoer2Fuehler->setVisible(config.BaseModel == BaseModels::Lumbra || config.BaseModel == BaseModels::Orvex);
    // The panel was just hidden, so the hose-set details show even when its picture was the last.
    View->CheckZubehoer2Schlauch->SetChecked(true);
    // The box is checked first, so this call shows the details without reaching the warning, even
    // if that is still armed from an earlier visit.
    HoseClick();
    View->CheckZubehoer2Heizbad->SetChecked(false);
    View->CheckZubehoer2Bremse->SetChecked(false);
    // Cleared even when the box is hidden, so a tick from an earlier visit with Lumbra or Orvex is
    // not stored for another model.
    View->CheckZubehoer2Fuehler->SetChecked(false);
    HoseWarningArmed = true;
}

void TStepZubehoer2::Store(TKolmaris& config)
{
    config.HoseSet = View->CheckZubehoer2Schlauch->isChecked();
    config.BathFluid = View->CheckZubehoer2Heizbad->isChecked();
    config.FoamBrake = View->CheckZubehoer2Bremse->isChecked();
    config.BoilingSensor = View->CheckZubehoer2Fuehler->isChecked();
}

void TStepZubehoer2::HoseClick()
{
    HoseDetails();
    if (!View->CheckZubehoer2Schlauch->isChecked() && HoseWarningArmed) {
        // Disarmed before the message, so later deselections stay silent until Enter arms it
        // again.
        HoseWarningArmed = false;
        ShowMessage(TextOf("Achtung: durch Abwählen dieser Komponente kann die Funktion des "
                           "System´s nicht mehr garantiert werden!",
                           "Anfrage.Meldung13"));
    }
}

void TStepZubehoer2::HoseDetails()
{
    ShowAccessory({View->CheckZubehoer2Schlauch,
                   {"Schlauch.Caption1", "Schlauch.Caption2", nullptr},
                   {"5m Vakuumschlauch", "6m Wasserschlauch", nullptr},
                   PictureIds::HoseSet});
}

void TStepZubehoer2::BathFluidDetails()
{
    ShowAccessory({View->CheckZubehoer2Heizbad,
                   {"Heizbad.Caption1", "Heizbad.Caption2", "Heizbad.Caption3"},
                   {"Mit Wasser vermischbare Heizbadflüssigkeit", "Maximaltemperatur: 240°C", "Abfüllmenge: 5l"},
                   PictureIds::BathFluid});
}

void TStepZubehoer2::FoamBrakeDetails()
{
    ShowAccessory({View->CheckZubehoer2Bremse,
                   {"Schaumbremse.Caption1", "Schaumbremse.Caption2", nullptr},
                   {"Verhindert Verunreinigung des Destillats bei schäumenden Lösemitteln",
                    "Auch als Verlängerung für kleinere Kolben geeignet", nullptr},
                   PictureIds::FoamBrake});
}

void TStepZubehoer2::SensorDetails()
{
    ShowAccessory({View->CheckZubehoer2Fuehler,
                   {"Siedefuehler.Caption1", "Siedefuehler.Caption2", nullptr},
                   {"Für Modelle Solvix Lumbra und Solvix Orvex", "Mit allen Glassätzen kombinierbar", nullptr},
                   PictureIds::BoilingSensor});
}

// Runs on every click of a box, whether it becomes checked or unchecked.
void TStepZubehoer2::ShowAccessory(const TAccessory& accessory)
{
    // isHidden reads the panel's own flag, so the test also works while the frame is off screen.
    // Unchecking the box whose details are showing, for example, ends here and leaves the panel as
    // it is.
    if (!View->PnZubehoer2Pic->isHidden() && PictureId == accessory.Picture)
        return;
    const std::array<TCoolLabel*, 3> labels = {View->LblZubehoer2Text1, View->LblZubehoer2Text2, View->LblZubehoer2Text3};
    const std::array<TDot*, 3> dots = {View->DotZubehoer2Text1, View->DotZubehoer2Text2, View->DotZubehoer2Text3};
    for (std::size_t line = 0; line < labels.size(); ++line) {
        const bool present = accessory.Keys[line] != nullptr;
        labels[line]->setText(present ? TextOf(accessory.Defaults[line], accessory.Keys[line]) : QString());
        dots[line]->setVisible(present);
    }
    View->GbZubehoer2Text->update();
    View->LblZubehoer2ImageDetail->setText(accessory.Box->text() + QLatin1Char(' '));
    View->LblZubehoer2ImageDetail->show();
    View->PnZubehoer2Pic->show();
    ShowPicture(accessory.Picture, View->ImageZubehoer2, -1);
}
