/*
 * Offers a condensate cooler for the chosen pump, with a title and picture that depend on the pump
 * number, and stores whether it was taken.
 */
#include "UStepPumpeCVarioZub.h"

#include "UKolmaris.h"
#include "UPictureIds.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeCVarioZub.h"

TStepPumpeCVarioZub::TStepPumpeCVarioZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCVarioZub>(owner, id, StepIds::ZusammenfassungVakuum)
{
    Progress = kVacuumProgress;
}

void TStepPumpeCVarioZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    // The array is built once, but it holds only default texts and keys; TextOf looks up the
    // wording on each arrival.
    static const TText titles[4] = {
        {"Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption11"},
        {"Für Ihre Pumora valve tec können wir Ihnen folgendes Zubehör anbieten:", "PumpeValve.Caption12"},
        {"Für Ihre Pumora vario control können wir Ihnen folgendes Zubehör anbieten:", "PumpeVario.Caption15"},
        {"Für Ihre Pumora vario tec können wir Ihnen folgendes Zubehör anbieten:", "PumpeVario.Caption16"}};
    // The range check keeps the index inside the four titles: VarioTec, the last pump, reads
    // titles[3]. For any other number the title and picture stay as they were.
    if (config.Pump >= Pumps::ValveControl && config.Pump <= Pumps::VarioTec) {
        View->LblPumpeCVarioZubTitle->setText(TextOf(titles[config.Pump - 1]));
        ShowPicture(PictureIds::CoolerFor(config.Pump), View->ImagePumpeCVarioZubPic, -1);
    }
    View->LblPumpeCVarioZubText1->setText(TextOf({"Zur Kondensierung von Restlösungsmitteln", "Kondensatkuehler.Caption1"}));
    View->LblPumpeCVarioZubText2->setText(TextOf(
        {"Umweltschonend, da Restlösemittel nicht in die Luft abgegeben werden", "Kondensatkuehler.Caption2"}));
    View->DotPumpeCVarioZubText1->show();
    View->DotPumpeCVarioZubText2->show();
    // The cooler is preselected on each arrival, so a box unchecked on an earlier visit comes back
    // checked.
    View->CheckPumpeCVarioKuehler->SetChecked(true);
}

void TStepPumpeCVarioZub::Store(TKolmaris& config)
{
    config.CondensateCooler = View->CheckPumpeCVarioKuehler->isChecked();
}
