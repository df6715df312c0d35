#include "UStepBasisAll.h"

#include "UIniLang.h"

TStepBasisAll::TStepBasisAll(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasisAll>(owner, id, 4)
{
}

void TStepBasisAll::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vorteile"), QStringLiteral("Progress.Vorteile"));
}

void TStepBasisAll::Translate()
{
    static const char* const advantages[7] = {
        "Abnehmbares Panel für die Bedienung außerhalb geschlossener Abzugshauben",
        "Übertemperaturschutz schaltet das Heizbad 5 ° über der eingestellten Temperatur ab",
        "Das Heizbadkabel erfüllt die hohe Schutzklasse IP 67",
        "Ein separater Ein/Aus Schalter für Heizfunktion verhindert ungewolltes Aufheizen",
        "Heizbäder mit einer Höchsttemperatur von 210 °C",
        "Heizbäder sind geeignet für 5 L Kolben",
        "Ausgießer am Heizbad für ein sicheres Wechseln der Badflüssigkeit"};

    TranslateComponent(Frame.get(), LanguageFile);
    MemoClear(View->MemoBasisAllText);
    for (int i = 0; i < 7; ++i) {
        const QString text = GetText(QString::fromUtf8(advantages[i]), QStringLiteral("BasisAll%1").arg(i + 1));
        MemoAdd(View->MemoBasisAllText, QStringLiteral("- ") + text);
        if (i < 6)
            MemoAdd(View->MemoBasisAllText, QString());
    }
    ProgressCaption = GetText(QStringLiteral("Vorteile"), QStringLiteral("Progress.Vorteile"));
}
