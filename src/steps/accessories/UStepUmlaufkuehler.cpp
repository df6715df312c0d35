#include "UStepUmlaufkuehler.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UPictureIds.h"
#include "ui_UFrameUmlaufkuehler.h"

#include <span>

namespace {

// One line of a data sheet: "- " starts a bullet, two blanks continue the one above.
struct TSheetLine {
    const char* Key;
    const char* Default;
    bool Continuation;
    bool Optional;   // left out when its text is empty
};

const TSheetLine kFrigonSheet[] = {
    {"Umlaufkuehler.Caption1", "Minimaler Platzbedarf, Stellfläche 470x405mm", false, false},
    {"Umlaufkuehler.Caption2", "Arbeitstemperaturbereich: -10°C bis 40°C", false, false},
    {"Umlaufkuehler.Caption3", "Kühlleistung bei Umgebungstemperatur 20°C", false, false},
    {"Umlaufkuehler.Caption4", "bei 15°C 400W, bei 0°C 300W, bei -10°C 270W", true, false},
    {"Umlaufkuehler.Caption5", "Geringer Kühlflüssigkeitseinsatz durch", false, false},
    {"Umlaufkuehler.Caption6", "neuartige Reglerfunktion", true, false},
    {"Umlaufkuehler.Caption7", "Hohe Regelgenauigkeit: +-0,5K", false, false},
    {"Umlaufkuehler.Caption8", "Entspricht exakt den Anforderungen moderner", false, false},
    {"Umlaufkuehler.Caption9", "Rotationsverdampfer in punkto Leistung,", true, false},
    {"Umlaufkuehler.Caption10", "Umwälzmenge und Bauform", true, true},
    {"Umlaufkuehler.Caption11", "Kurze direkte Verbindungen zwischen Kühler und", false, false},
    {"Umlaufkuehler.Caption12", "Rotationsverdampfer verhindern Kälteverluste", true, false},
    {"Umlaufkuehler.Caption13", "FCKW-frei", false, false},
};

const TSheetLine kFrigonMiniSheet[] = {
    {"Umlaufkuehler.Caption15", "Umlaufkühler für alle Standard-Rotationsverdampfer", false, false},
    {"Umlaufkuehler.Caption16", "(bis 4 Liter) geeignet", true, true},
    {"Umlaufkuehler.Caption17", "Geringer Platzbedarf: 225x450mm", false, false},
    {"Umlaufkuehler.Caption18", "Kühltemperatur (fest eingestellt): 7°C", false, false},
    {"Umlaufkuehler.Caption19", "Kühlleistung bei 7°C: 370 W", false, false},
    {"Umlaufkuehler.Caption20", "FCKW-frei", false, false},
};

// Picture 53 is no picture: the background behind the picture panel.

QStringList SheetLines(std::span<const TSheetLine> sheet)
{
    QStringList lines;
    for (const TSheetLine& line : sheet) {
        const QString text = GetText(QString::fromUtf8(line.Default), QString::fromLatin1(line.Key));
        if (line.Optional && text.isEmpty())
            continue;
        lines << (line.Continuation ? QStringLiteral("  ") : QStringLiteral("- ")) + text;
    }
    return lines;
}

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
    View->CheckUmlaufkuehler->SetChecked(false);
    View->CheckUmlaufkuehlerMini->SetChecked(false);
    ProgressCaption = TextOf(Progress);
}

void TStepUmlaufkuehler::Store(TKolmaris& config)
{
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
    if (box->isChecked())
        other->SetChecked(false);
    else
        HideDetails();
}

void TStepUmlaufkuehler::ShowDataSheet(std::uint8_t picture, const QStringList& lines)
{
    View->PnUmlaufluehlerPic->show();
    ShowPicture(picture, View->ImageUmlaufkuehler, -1);
    MemoClear(View->MemoUmlaufkuehlerText);
    for (const QString& line : lines)
        MemoAdd(View->MemoUmlaufkuehlerText, line);
}

void TStepUmlaufkuehler::HideDetails()
{
    ShowPicture(PictureIds::Empty, View->ImageUmlaufkuehler, -1);
    View->PnUmlaufluehlerPic->hide();
    MemoClear(View->MemoUmlaufkuehlerText);
}
