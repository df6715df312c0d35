/*
 * Fills a memo with seven fixed advantages in the user's language, rebuilding the whole list on
 * each Translate.
 */
#include "UStepBasisAll.h"

#include "UIniLang.h"
#include "ui_UFrameBasisAll.h"

TStepBasisAll::TStepBasisAll(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasisAll>(owner, id, StepIds::BasisFragen)
{
    Progress = {"Vorteile", "Progress.Vorteile"};
}

void TStepBasisAll::Translate()
{
    // Each row holds the key first and the default second, the reverse of TextOf's parameter
    // order.
    static const char* const advantages[7][2] = {
        {"BasisAll1", "Abnehmbares Panel für die Bedienung außerhalb geschlossener Abzugshauben"},
        {"BasisAll2", "Übertemperaturschutz schaltet das Heizbad 5 ° über der eingestellten Temperatur ab"},
        {"BasisAll3", "Das Heizbadkabel erfüllt die hohe Schutzklasse IP 67"},
        {"BasisAll4", "Ein separater Ein/Aus Schalter für Heizfunktion verhindert ungewolltes Aufheizen"},
        {"BasisAll5", "Heizbäder mit einer Höchsttemperatur von 210 °C"},
        {"BasisAll6", "Heizbäder sind geeignet für 5 L Kolben"},
        {"BasisAll7", "Ausgießer am Heizbad für ein sicheres Wechseln der Badflüssigkeit"}};

    TStep::Translate();
    // Without clearing, a second Translate would append the list again.
    MemoClear(View->MemoBasisAllText);
    for (int i = 0; i < 7; ++i) {
        const QString text = TextOf(advantages[i][1], advantages[i][0]);
        MemoAdd(View->MemoBasisAllText, QStringLiteral("- ") + text);
        // Separates the items but adds nothing after the last: 7 items and 6 blanks make 13 lines.
        if (i < 6)
            MemoAdd(View->MemoBasisAllText, QString());
    }
}
