/*
 * Turns the step classes into a table of rows, each joining a step's id, a function that makes the
 * step and the event flags it is registered with. Building the table creates no step: the
 * functions run only when someone calls them with an owner and an id. StartProgram hands the table
 * to the main window's constructor. A further step needs its header included here and a row at the
 * place where its turn in the order belongs.
 */
#include "UStepTable.h"

#include "UStepWelcome.h"
#include "UStepBasisAll.h"
#include "UStepBasisFragen.h"
#include "UStepBasis.h"
#include "UStepLift.h"
#include "UStepGlasFragen.h"
#include "UStepGlas.h"
#include "UStepGlasBesch.h"
#include "UStepZubehoer1.h"
#include "UStepGlasSchliff.h"
#include "UStepZusammenfassung.h"
#include "UStepVakuum.h"
#include "UStepVakuumQuelle.h"
#include "UStepZusammenfassungVakuum.h"
#include "UStepVakuumKontrolleZub2.h"
#include "UStepVakuumKontrolle.h"
#include "UStepPumpeCType.h"
#include "UStepPumpeED.h"
#include "UStepPumpeEDValveZub.h"
#include "UStepPumpeC.h"
#include "UStepPumpeCVarioZub.h"
#include "UStepPumpeCValveZub.h"
#include "UStepVakuumKontrolleZub1.h"
#include "UStepGlasAuswahl.h"
#include "UStepNumVK.h"
#include "UStepNumPK.h"
#include "UStepNumVZ.h"
#include "UStepNumDS.h"
#include "UStepNumAK.h"
#include "UStepUmlaufkuehler.h"
#include "UStepZubehoer2.h"
#include "UStepAngebot.h"

namespace {

// The step class is named explicitly at the call, since no argument reveals it. The lambda
// captures nothing and passes on the id its caller gives, not the one stored beside it. The
// compiler does not tie class and id together, so each row must pair them correctly by hand.
template <class TStepType>
TStepManager::TStepRow Row(TStepId id, unsigned events)
{
    return {id, [](QWidget* owner, TStepId stepId) { return std::make_unique<TStepType>(owner, stepId); }, events};
}

} // namespace

const std::vector<TStepManager::TStepRow>& ProductStepTable()
{
    using enum TStepManager::TEvents;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever holds it. Flags combine by bitwise or: Basis gets Picture and Details
    // together, while Welcome gets None.
    static const std::vector<TStepManager::TStepRow> table = {
        Row<TStepWelcome>(StepIds::Welcome, None),
        Row<TStepBasisAll>(StepIds::BasisAll, NextEnabled | RequestNext),
        Row<TStepBasisFragen>(StepIds::BasisFragen, NextEnabled | RequestNext),
        Row<TStepBasis>(StepIds::Basis, Picture | Details),
        Row<TStepLift>(StepIds::Lift, Picture),
        Row<TStepGlasFragen>(StepIds::GlasFragen, NextEnabled | RequestNext),
        Row<TStepGlas>(StepIds::Glas, Picture),
        Row<TStepGlasBesch>(StepIds::GlasBesch, None),
        Row<TStepZubehoer1>(StepIds::Zubehoer1, Picture),
        Row<TStepGlasSchliff>(StepIds::GlasSchliff, None),
        Row<TStepZusammenfassung>(StepIds::Zusammenfassung, Picture),
        Row<TStepVakuum>(StepIds::Vakuum, None),
        Row<TStepVakuumQuelle>(StepIds::VakuumQuelle, None),
        Row<TStepZusammenfassungVakuum>(StepIds::ZusammenfassungVakuum, Picture),
        Row<TStepVakuumKontrolleZub2>(StepIds::VakuumKontrolleZub2, Picture),
        Row<TStepVakuumKontrolle>(StepIds::VakuumKontrolle, None),
        Row<TStepPumpeCType>(StepIds::PumpeCType, None),
        Row<TStepPumpeED>(StepIds::PumpeED, Picture | Details),
        Row<TStepPumpeEDValveZub>(StepIds::PumpeEDValveZub, Picture | Details),
        Row<TStepPumpeC>(StepIds::PumpeC, Picture | Details),
        Row<TStepPumpeCVarioZub>(StepIds::PumpeCVarioZub, Picture),
        Row<TStepPumpeCValveZub>(StepIds::PumpeCValveZub, Picture),
        Row<TStepVakuumKontrolleZub1>(StepIds::VakuumKontrolleZub1, Picture),
        Row<TStepGlasAuswahl>(StepIds::GlasAuswahl, Picture),
        Row<TStepNumVK>(StepIds::NumVK, Picture),
        Row<TStepNumPK>(StepIds::NumPK, Picture),
        Row<TStepNumVZ>(StepIds::NumVZ, Picture),
        Row<TStepNumDS>(StepIds::NumDS, None),
        Row<TStepNumAK>(StepIds::NumAK, Picture),
        Row<TStepUmlaufkuehler>(StepIds::Umlaufkuehler, Picture),
        Row<TStepZubehoer2>(StepIds::Zubehoer2, Picture),
        Row<TStepAngebot>(StepIds::Angebot, None),
    };
    return table;
}
