#include "UStepBasis.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "ui_UFrameBasis.h"

namespace {

const std::uint8_t kKastoPicture = 2;
const std::uint8_t kLumbraPicture = 3;
const std::uint8_t kOrvexPicture = 4;

const QString kCrLf = QStringLiteral("\r\n");
// Between two entries of a details text: the entry ends and an empty line follows.
const QString kBreak = QStringLiteral("\r\n\r\n");
const QString kBullet = QStringLiteral("- ");
const QString kIndent = QStringLiteral("  ");

QString Text(const char* defaultText, const char* key)
{
    return GetText(QString::fromUtf8(defaultText), QString::fromLatin1(key));
}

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
    : TStepWith<TFrameBasis>(owner, id, 5)
{
}

TStepId TStepBasis::GetNextStepId()
{
    // Kasto always has the hand lift, so it skips the lift choice.
    return Config && Config->BaseModel == 0 ? 7 : 6;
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
    case 0:
        View->RadioBasisKasto->SetChecked(true);
        SetFontStyle(View->RadioBasisKasto, true, 13);
        ShowKastoInfo();
        break;
    case 1:
        View->RadioBasisLumbra->SetChecked(true);
        SetFontStyle(View->RadioBasisLumbra, true, 13);
        ShowLumbraInfo();
        break;
    case 2:
        View->RadioBasisOrvex->SetChecked(true);
        SetFontStyle(View->RadioBasisOrvex, true, 13);
        ShowOrvexInfo();
        break;
    default:
        ShowMessage(QStringLiteral("Unbekannte Basis: ") + QString::number(config.BaseModel));
        break;
    }
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}

void TStepBasis::ShowModelName(const QString& name)
{
    View->LblBasisImageDetail->setText(QLatin1Char(' ') + GetText(name, name) + QLatin1Char(' '));
}

void TStepBasis::ShowKastoInfo()
{
    if (PictureId == kKastoPicture)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    MemoAdd(memo, kBullet + Text("Einstellung Temperatur und Drehzahl", "Basis.Kasto1") + kCrLf);
    MemoAdd(memo, kBullet + Text("Modell mit Handlift", "Basis.Kasto2") + kCrLf);
    MemoAdd(memo, kBullet + Text("Ohne digitale Anzeige", "Basis.Kasto3") + kCrLf);
    MemoAdd(memo, kBullet + Text("Optionaler manueller Vakuumregler", "Basis.Kasto4"));
    ShowModelName(QStringLiteral("Kasto"));
    DetailsText = Entries({Text("Einstellung von Geschwindigkeit und Temperatur an einer Skala", "Basis.KastoDetails1"),
                           Text("Rotationsgeschwindigkeit von 20 bis 270 U/min", "Basis.KastoDetails2"),
                           Text("Einfach zu bedienender Handlift zur Höheneinstellung", "Basis.KastoDetails3")});
    DetailsTitle = Text("Beschreibung zu Solvix Kasto", "Basis.KastoDetails4");
    ShowPicture(kKastoPicture, View->ImageBasis, -1);
}

void TStepBasis::ShowLumbraInfo()
{
    if (PictureId == kLumbraPicture)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    // The second and fourth texts continue the line above them where a language needs it.
    MemoAdd(memo, kBullet + Text("3,5\" LCD Display für Set- und Sollwerte", "Basis.Lumbra1"));
    if (const QString more = Text("", "Basis.Lumbra2"); !more.isEmpty())
        MemoAdd(memo, kIndent + more);
    MemoAdd(memo, QString());
    MemoAdd(memo, kBullet + Text("Anzeige für Rotationsgeschwindigkeit,", "Basis.Lumbra3"));
    if (const QString more = Text("", "Basis.Lumbra4"); !more.isEmpty())
        MemoAdd(memo, kIndent + more);
    MemoAdd(memo, QString());
    MemoAdd(memo, kBullet + Text("Timer zum automatischen Beenden der Anwendung", "Basis.Lumbra5") + kCrLf);
    MemoAdd(memo, kBullet + Text("Upgrade zum Orvex Modell möglich", "Basis.Lumbra6"));
    ShowModelName(QStringLiteral("Lumbra"));
    DetailsText = Entries({Text("Einstellung aller Prozessparameter am Display", "Basis.LumbraDetails1"),
                           Text("Ablesen der Parameter selbst aus geringer Entfernung möglich", "Basis.LumbraDetails2"),
                           Text("Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.LumbraDetails3"),
                           Text("Wahl zwischen Handlift- oder Motorliftmodell", "Basis.LumbraDetails4"),
                           Text("Optionaler manueller Vakuumregler oder digitaler Vakuum-Controller", "Basis.LumbraDetails5")});
    DetailsTitle = Text("Beschreibung zu Solvix Lumbra", "Basis.LumbraDetails6");
    ShowPicture(kLumbraPicture, View->ImageBasis, -1);
}

void TStepBasis::ShowOrvexInfo()
{
    if (PictureId == kOrvexPicture)
        return;
    QPlainTextEdit* memo = View->MemoPumpeBasisText;
    MemoClear(memo);
    MemoAdd(memo, kBullet + Text("Eingebauter Vakuumcontroller", "Basis.Orvex1") + kCrLf);
    MemoAdd(memo, kBullet + Text("Schnellste Destillation ohne Beaufsichtigung", "Basis.Orvex2") + kCrLf);
    MemoAdd(memo, kBullet + Text("4,3\" Grafik-Farbdisplay", "Basis.Orvex3") + kCrLf);
    MemoAdd(memo, kBullet + Text("Individuelle Programmierung von Anwendungen", "Basis.Orvex4"));
    ShowModelName(QStringLiteral("Orvex"));
    // The seventh text continues the sixth entry, indented, where a language needs it.
    DetailsText = Entries({Text("Eingebauter Vakuumcontroller und 3 Programme zur automatisierten Destillation", "Basis.OrvexDetails1"),
                           Text("Einfaches Ablesen der Soll- und Ist-Werte auf einen Blick", "Basis.OrvexDetails2"),
                           Text("Aktivierbare Benutzerhilfe erleichtert Ihnen die Arbeit", "Basis.OrvexDetails3"),
                           Text("USB-Anschluss zur Dokumentation reproduzierbarer Ergebnisse", "Basis.OrvexDetails4"),
                           Text("Selbst schwierige Destillationsaufgaben können exakt justiert oder automatisiert werden", "Basis.OrvexDetails5"),
                           Text("Keine wiederholte Eingabe von Parametern durch Programmierung individueller Rampen", "Basis.OrvexDetails6")})
                  + kCrLf;
    if (const QString more = Text("", "Basis.OrvexDetails7"); !more.isEmpty())
        DetailsText += kIndent + more + kCrLf;
    DetailsText += kCrLf
                   + Entries({Text("Timer Funktion zur automatischen Beendigung Ihrer Anwendung", "Basis.OrvexDetails8"),
                              Text("Reduzieren Sie Ihre Prozesszeiten um bis zu 30 %", "Basis.OrvexDetails9"),
                              Text("Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf", "Basis.OrvexDetails10"),
                              Text("Wahl zwischen Handlift- oder Motorliftmodell", "Basis.OrvexDetails11")});
    DetailsTitle = Text("Beschreibung zu Solvix Orvex", "Basis.OrvexDetails12");
    ShowPicture(kOrvexPicture, View->ImageBasis, -1);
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
        config.BaseModel = 0;
        config.Lift = 0;
    } else if (View->RadioBasisLumbra->isChecked()) {
        config.BaseModel = 1;
    } else if (View->RadioBasisOrvex->isChecked()) {
        config.BaseModel = 2;
    }
}

void TStepBasis::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}
