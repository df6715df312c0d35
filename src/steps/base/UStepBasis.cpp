#include "UStepBasis.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "ui_UFrameBasis.h"

namespace {


const QString kCrLf = QStringLiteral("\r\n");
// Between two entries of a details text: the entry ends and an empty line follows.
const QString kBreak = QStringLiteral("\r\n\r\n");
const QString kBullet = QStringLiteral("- ");
const QString kIndent = QStringLiteral("  ");

// The lines of an entry list joined by the details-text break, each with its bullet.
QString Entries(const QStringList& texts)
{
    QStringList bullets;
    for (const QString& text : texts)
        bullets << kBullet + text;
    return bullets.join(kBreak);
}

} // namespace

TStepBasis::TStepBasis(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasis>(owner, id, StepIds::Basis)
{
    Progress = {"Basisgerät", "Progress.Basis"};
}

TStepId TStepBasis::GetNextStepId()
{
    // Kasto always has the hand lift, so it skips the lift choice.
    return Config && Config->BaseModel == BaseModels::Kasto ? StepIds::GlasFragen : StepIds::Lift;
}

void TStepBasis::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->RadioBasisKasto->OnClick = [this] { ShowKastoInfo(); };
    View->RadioBasisLumbra->OnClick = [this] { ShowLumbraInfo(); };
    View->RadioBasisOrvex->OnClick = [this] { ShowOrvexInfo(); };
    View->BtBasisDetails->OnClick = [this] { BtBasisDetailsClick(); };

    for (TCoolRadioButton* radio : {View->RadioBasisKasto, View->RadioBasisLumbra, View->RadioBasisOrvex}) {
        radio->SetChecked(false);
        SetFontStyle(radio, false, 13);
    }
    // The recommendation arrives in BaseModel; its caption stays bold whatever the user selects.
    switch (config.BaseModel) {
    case BaseModels::Kasto:
        View->RadioBasisKasto->SetChecked(true);
        SetFontStyle(View->RadioBasisKasto, true, 13);
        ShowKastoInfo();
        break;
    case BaseModels::Lumbra:
        View->RadioBasisLumbra->SetChecked(true);
        SetFontStyle(View->RadioBasisLumbra, true, 13);
        ShowLumbraInfo();
        break;
    case BaseModels::Orvex:
        View->RadioBasisOrvex->SetChecked(true);
        SetFontStyle(View->RadioBasisOrvex, true, 13);
        ShowOrvexInfo();
        break;
    default:
        ShowMessage(QStringLiteral("Unbekannte Basis: ") + QString::number(config.BaseModel));
        break;
    }
    ProgressCaption = TextOf(Progress);
}

void TStepBasis::ShowModelName(const QString& name)
{
    View->LblBasisImageDetail->setText(QLatin1Char(' ') + GetText(name, name) + QLatin1Char(' '));
}

void TStepBasis::ShowKastoInfo()
{
    if (PictureId == PictureIds::Kasto)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    MemoAdd(memo, kBullet + TextOf("Einstellung Temperatur und Drehzahl", "Basis.Kasto1") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Modell mit Handlift", "Basis.Kasto2") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Ohne digitale Anzeige", "Basis.Kasto3") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Optionaler manueller Vakuumregler", "Basis.Kasto4"));
    ShowModelName(QStringLiteral("Kasto"));
    DetailsText = Entries({TextOf("Einstellung von Geschwindigkeit und Temperatur an einer Skala", "Basis.KastoDetails1"),
                           TextOf("Rotationsgeschwindigkeit von 20 bis 270 U/min", "Basis.KastoDetails2"),
                           TextOf("Einfach zu bedienender Handlift zur Höheneinstellung", "Basis.KastoDetails3")});
    DetailsTitle = TextOf("Beschreibung zu Solvix Kasto", "Basis.KastoDetails4");
    ShowPicture(PictureIds::Kasto, View->ImageBasis, -1);
}

void TStepBasis::ShowLumbraInfo()
{
    if (PictureId == PictureIds::Lumbra)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    // The second and fourth texts continue the line above them where a language needs it.
    MemoAdd(memo, kBullet + TextOf("3,5\" LCD Display für Set- und Sollwerte", "Basis.Lumbra1"));
    if (const QString more = TextOf("", "Basis.Lumbra2"); !more.isEmpty())
        MemoAdd(memo, kIndent + more);
    MemoAdd(memo, QString());
    MemoAdd(memo, kBullet + TextOf("Anzeige für Rotationsgeschwindigkeit,", "Basis.Lumbra3"));
    if (const QString more = TextOf("", "Basis.Lumbra4"); !more.isEmpty())
        MemoAdd(memo, kIndent + more);
    MemoAdd(memo, QString());
    MemoAdd(memo, kBullet + TextOf("Timer zum automatischen Beenden der Anwendung", "Basis.Lumbra5") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Upgrade zum Orvex Modell möglich", "Basis.Lumbra6"));
    ShowModelName(QStringLiteral("Lumbra"));
    DetailsText = Entries({TextOf("Einstellung aller Prozessparameter am Display", "Basis.LumbraDetails1"),
                           TextOf("Ablesen der Parameter selbst aus geringer Entfernung möglich", "Basis.LumbraDetails2"),
                           TextOf("Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.LumbraDetails3"),
                           TextOf("Wahl zwischen Handlift- oder Motorliftmodell", "Basis.LumbraDetails4"),
                           TextOf("Optionaler manueller Vakuumregler oder digitaler Vakuum-Controller", "Basis.LumbraDetails5")});
    DetailsTitle = TextOf("Beschreibung zu Solvix Lumbra", "Basis.LumbraDetails6");
    ShowPicture(PictureIds::Lumbra, View->ImageBasis, -1);
}

void TStepBasis::ShowOrvexInfo()
{
    if (PictureId == PictureIds::Orvex)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    MemoAdd(memo, kBullet + TextOf("Eingebauter Vakuumcontroller", "Basis.Orvex1") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Schnellste Destillation ohne Beaufsichtigung", "Basis.Orvex2") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("4,3\" Grafik-Farbdisplay", "Basis.Orvex3") + kCrLf);
    MemoAdd(memo, kBullet + TextOf("Individuelle Programmierung von Anwendungen", "Basis.Orvex4"));
    ShowModelName(QStringLiteral("Orvex"));
    // The seventh text continues the sixth entry, indented, where a language needs it.
    DetailsText = Entries({TextOf("Eingebauter Vakuumcontroller und 3 Programme zur automatisierten Destillation", "Basis.OrvexDetails1"),
                           TextOf("Einfaches Ablesen der Soll- und Ist-Werte auf einen Blick", "Basis.OrvexDetails2"),
                           TextOf("Aktivierbare Benutzerhilfe erleichtert Ihnen die Arbeit", "Basis.OrvexDetails3"),
                           TextOf("USB-Anschluss zur Dokumentation reproduzierbarer Ergebnisse", "Basis.OrvexDetails4"),
                           TextOf("Selbst schwierige Destillationsaufgaben können exakt justiert oder automatisiert werden", "Basis.OrvexDetails5"),
                           TextOf("Keine wiederholte Eingabe von Parametern durch Programmierung individueller Rampen", "Basis.OrvexDetails6")})
                  + kCrLf;
    if (const QString more = TextOf("", "Basis.OrvexDetails7"); !more.isEmpty())
        DetailsText += kIndent + more + kCrLf;
    DetailsText += kCrLf
                   + Entries({TextOf("Timer Funktion zur automatischen Beendigung Ihrer Anwendung", "Basis.OrvexDetails8"),
                              TextOf("Reduzieren Sie Ihre Prozesszeiten um bis zu 30 %", "Basis.OrvexDetails9"),
                              TextOf("Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.OrvexDetails10"),
                              TextOf("Wahl zwischen Handlift- oder Motorliftmodell", "Basis.OrvexDetails11")});
    DetailsTitle = TextOf("Beschreibung zu Solvix Orvex", "Basis.OrvexDetails12");
    ShowPicture(PictureIds::Orvex, View->ImageBasis, -1);
}

void TStepBasis::BtBasisDetailsClick()
{
    if (View->RadioBasisKasto->isChecked())
        ShowKastoInfo();
    else if (View->RadioBasisLumbra->isChecked())
        ShowLumbraInfo();
    else if (View->RadioBasisOrvex->isChecked())
        ShowOrvexInfo();
    ShowDetails();
}

void TStepBasis::Store(TKolmaris& config)
{
    if (View->RadioBasisKasto->isChecked()) {
        config.BaseModel = BaseModels::Kasto;
        config.Lift = Lifts::Hand;
    } else if (View->RadioBasisLumbra->isChecked()) {
        config.BaseModel = BaseModels::Lumbra;
    } else if (View->RadioBasisOrvex->isChecked()) {
        config.BaseModel = BaseModels::Orvex;
    }
}

