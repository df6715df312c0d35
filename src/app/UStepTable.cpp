/*
 * Describes the wizard's route as data: which class makes each step, which events are wired into
 * it and which steps may follow. Row turns one step class into a table row with a factory, and
 * ProductStepTable gathers the rows in a vector built on the first call. Building the table makes
 * no step; that waits until a row's factory is called. Branches part and meet again but never lead
 * back, so each path through the lists ends at Angebot.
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

// The step's class appears in no parameter, so each caller must name it, as in
// Row<TStepLift>(StepIds::Lift, ...). Class and id are paired by hand there; the compiler does not
// notice a class put beside another step's id.
template <class TStepType>
TStepManager::TStepRow Row(TStepId id, unsigned events, std::vector<TStepId> next)
{
    // The factory captures nothing: only the class is fixed in it, and owner and id come from
    // whoever calls it. The list of next steps is moved into the row, which saves a second copy.
    return {id, [](QWidget* owner, TStepId stepId) { return std::make_unique<TStepType>(owner, stepId); }, events,
            std::move(next)};
}

} // namespace

// All ways out of VakuumQuelle come together at ZusammenfassungVakuum, directly or through further
// steps. From GlasAuswahl on, each list names just the later ones of NumVK, NumPK, NumVZ, NumDS,
// NumAK and Umlaufkuehler, so a Num step can be left out but none comes twice: GlasAuswahl, NumPK,
// NumAK, Umlaufkuehler is a permitted route. A new step needs its own row and a place in the list
// of each step that may lead to it.
const std::vector<TStepManager::TStepRow>& ProductStepTable()
{
    using enum TStepManager::TEvents;
    // Each row: the step, the events Build wires into it, the steps it may go to next.
    static const std::vector<TStepManager::TStepRow> table = {
        Row<TStepWelcome>(StepIds::Welcome, None, {StepIds::BasisAll}),
        Row<TStepBasisAll>(StepIds::BasisAll, NextEnabled | RequestNext, {StepIds::BasisFragen}),
        Row<TStepBasisFragen>(StepIds::BasisFragen, NextEnabled | RequestNext, {StepIds::Basis}),
        Row<TStepBasis>(StepIds::Basis, Picture | Details, {StepIds::Lift, StepIds::GlasFragen}),
        Row<TStepLift>(StepIds::Lift, Picture, {StepIds::GlasFragen}),
        Row<TStepGlasFragen>(StepIds::GlasFragen, NextEnabled | RequestNext, {StepIds::Glas}),
        Row<TStepGlas>(StepIds::Glas, Picture, {StepIds::GlasBesch}),
        Row<TStepGlasBesch>(StepIds::GlasBesch, None, {StepIds::Zubehoer1}),
        Row<TStepZubehoer1>(StepIds::Zubehoer1, Picture, {StepIds::GlasSchliff}),
        Row<TStepGlasSchliff>(StepIds::GlasSchliff, None, {StepIds::Zusammenfassung}),
        Row<TStepZusammenfassung>(StepIds::Zusammenfassung, Picture, {StepIds::Vakuum}),
        Row<TStepVakuum>(StepIds::Vakuum, None, {StepIds::VakuumQuelle, StepIds::ZusammenfassungVakuum}),
        Row<TStepVakuumQuelle>(StepIds::VakuumQuelle, None,
            {StepIds::VakuumKontrolle, StepIds::VakuumKontrolleZub2, StepIds::PumpeED, StepIds::PumpeCType}),
        Row<TStepZusammenfassungVakuum>(StepIds::ZusammenfassungVakuum, Picture, {StepIds::GlasAuswahl}),
        Row<TStepVakuumKontrolleZub2>(StepIds::VakuumKontrolleZub2, Picture, {StepIds::ZusammenfassungVakuum}),
        Row<TStepVakuumKontrolle>(StepIds::VakuumKontrolle, None,
            {StepIds::VakuumKontrolleZub1, StepIds::ZusammenfassungVakuum}),
        Row<TStepPumpeCType>(StepIds::PumpeCType, None, {StepIds::PumpeC}),
        Row<TStepPumpeED>(StepIds::PumpeED, Picture | Details,
            {StepIds::PumpeEDValveZub, StepIds::ZusammenfassungVakuum}),
        Row<TStepPumpeEDValveZub>(StepIds::PumpeEDValveZub, Picture | Details, {StepIds::PumpeCVarioZub}),
        Row<TStepPumpeC>(StepIds::PumpeC, Picture | Details,
            {StepIds::PumpeCValveZub, StepIds::PumpeCVarioZub, StepIds::ZusammenfassungVakuum}),
        Row<TStepPumpeCVarioZub>(StepIds::PumpeCVarioZub, Picture, {StepIds::ZusammenfassungVakuum}),
        Row<TStepPumpeCValveZub>(StepIds::PumpeCValveZub, Picture, {StepIds::ZusammenfassungVakuum}),
        Row<TStepVakuumKontrolleZub1>(StepIds::VakuumKontrolleZub1, Picture, {StepIds::ZusammenfassungVakuum}),
        Row<TStepGlasAuswahl>(StepIds::GlasAuswahl, Picture,
            {StepIds::NumVK, StepIds::NumPK, StepIds::NumVZ, StepIds::NumDS, StepIds::NumAK, StepIds::Umlaufkuehler}),
        Row<TStepNumVK>(StepIds::NumVK, Picture,
            {StepIds::NumPK, StepIds::NumVZ, StepIds::NumDS, StepIds::NumAK, StepIds::Umlaufkuehler}),
        Row<TStepNumPK>(StepIds::NumPK, Picture,
            {StepIds::NumVZ, StepIds::NumDS, StepIds::NumAK, StepIds::Umlaufkuehler}),
        Row<TStepNumVZ>(StepIds::NumVZ, Picture, {StepIds::NumDS, StepIds::NumAK, StepIds::Umlaufkuehler}),
        Row<TStepNumDS>(StepIds::NumDS, None, {StepIds::NumAK, StepIds::Umlaufkuehler}),
        Row<TStepNumAK>(StepIds::NumAK, Picture, {StepIds::Umlaufkuehler}),
        Row<TStepUmlaufkuehler>(StepIds::Umlaufkuehler, Picture, {StepIds::Zubehoer2}),
        Row<TStepZubehoer2>(StepIds::Zubehoer2, Picture, {StepIds::Angebot}),
        Row<TStepAngebot>(StepIds::Angebot, None, {}),
    };
    // The one table is const and lives until the program ends, so references to its rows stay good
    // between calls.
    return table;
}
