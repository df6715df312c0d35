/*
 * Asks whether the pump is to be valve-regulated or speed-regulated and explains the current
 * choice in a memo. Enter runs the handler of the selected option to fill the memo, and Store
 * writes the type from which TStepPumpeC derives the two pumps it offers.
 */
#include "UStepPumpeCType.h"

#include "UKolmaris.h"
#include "UVacuumSteps.h"
#include "ui_UFramePumpeCType.h"

TStepPumpeCType::TStepPumpeCType(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCType>(owner, id, StepIds::PumpeC)
{
    Progress = kVacuumProgress;
}

void TStepPumpeCType::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckPumpeCValvePump->OnClick = [this] { CheckPumpeCValvePumpClick(); };
    View->CheckPumpeCRPMPump->OnClick = [this] { CheckPumpeCRPMPumpClick(); };
    // The type chosen last stays chosen.
    if (View->CheckPumpeCValvePump->isChecked())
        CheckPumpeCValvePumpClick();
    else
        CheckPumpeCRPMPumpClick();
}

// Rewrites the whole memo, so repeated clicks do not pile up lines. A leading "- " opens a bullet,
// and two blanks indent its continuation to line up with the text above.
void TStepPumpeCType::CheckPumpeCValvePumpClick()
{
    QPlainTextEdit* memo = View->MemoPumpeCTypeText;
    MemoClear(memo);
    MemoAdd(memo, QStringLiteral("- ") + TextOf({"Druckregelung erfolgt über das Öffnen und Schließen", "PumpeTyp.Details1"}));
    MemoAdd(memo, QStringLiteral("  ") + TextOf({"des Ventils", "PumpeTyp.Details2"}));
    View->GbPumpeCTypeText->update();
}

void TStepPumpeCType::CheckPumpeCRPMPumpClick()
{
    // An optional continuation line: an empty line when the language file leaves it empty.
    const auto optional = [](const char* key) {
        // The indent and line break are added only to a text that exists; otherwise the two blanks
        // would remain as a line of their own.
        const QString text = TextOf({"", key});
        return text.isEmpty() ? QString() : QStringLiteral("  ") + text + QStringLiteral("\r\n");
    };
    QPlainTextEdit* memo = View->MemoPumpeCTypeText;
    MemoClear(memo);
    MemoAdd(memo, QStringLiteral("- ") + TextOf({"Druckregelung erfolgt über die Drehzahl der Pumpe", "PumpeTyp.Details10"}));
    MemoAdd(memo, optional("PumpeTyp.Details11"));
    MemoAdd(memo, QStringLiteral("- ") + TextOf({"Um 30 % verkürzte Prozesszeiten", "PumpeTyp.Details12"}));
    MemoAdd(memo, optional("PumpeTyp.Details13"));
    MemoAdd(memo, QStringLiteral("- ") + TextOf({"Optimale Lösungsmittelrückgewinnung bis zu 100 %,", "PumpeTyp.Details14"}));
    MemoAdd(memo, QStringLiteral("  ") + TextOf({"keine Siedeverzüge", "PumpeTyp.Details15"}) + QStringLiteral("\r\n"));
    MemoAdd(memo, QStringLiteral("- ") + TextOf({"Geräusch- und vibrationsarmer Lauf", "PumpeTyp.Details16"}));
    View->GbPumpeCTypeText->update();
}

void TStepPumpeCType::Store(TKolmaris& config)
{
    // Only the valve option is tested, so anything else is stored as speed-regulated. Enter falls
    // back the same way, which keeps the explanation shown and the stored type in agreement.
    config.PumpType = View->CheckPumpeCValvePump->isChecked() ? PumpTypes::ValveRegulated : PumpTypes::SpeedRegulated;
    ClearVacuumAccessories(config);
}
