/*
 * Pairs each wizard step id with a function that creates the step's class and with a set of event
 * flags. Row turns a step class into such an entry, so one table can hold many different classes.
 * Building the table creates no step; that happens when a caller runs an entry's function with an
 * owner and an id.
 */
#include "UStepManager.h"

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

// The step class is fixed by the template argument and the lambda captures nothing. The row's id
// is not baked into it either: the step gets whatever id the caller passes.
template <class TStepType>
TStepManager::TStepRow Row(TStepId id, unsigned events)
{
    return {id, [](QWidget* owner, TStepId stepId) { return std::make_unique<TStepType>(owner, stepId); }, events};
}

} // namespace

// The wizard's steps in creation order: the order of FindStep's search and of TranslateAll.
const std::vector<TStepManager::TStepRow>& TStepManager::StepTable()
{
    using enum TStepManager::TEvents;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row's position says nothing about its id: ids start at 2, and 31 stands ninth,
    // between 9 and 10. Each id from 2 to 33 occurs once, which a new row must not upset.
    static const std::vector<TStepRow> table = {
        Row<TStepWelcome>(2, None),
        Row<TStepBasisAll>(3, NextEnabled | RequestNext),
        Row<TStepBasisFragen>(4, NextEnabled | RequestNext),
        Row<TStepBasis>(5, Picture | Details),
        Row<TStepLift>(6, Picture),
        Row<TStepGlasFragen>(7, NextEnabled | RequestNext),
        Row<TStepGlas>(8, Picture),
        Row<TStepGlasBesch>(9, None),
        Row<TStepZubehoer1>(31, Picture),
        Row<TStepGlasSchliff>(10, None),
        Row<TStepZusammenfassung>(11, Picture),
        Row<TStepVakuum>(13, None),
        Row<TStepVakuumQuelle>(14, None),
        Row<TStepZusammenfassungVakuum>(12, Picture),
        Row<TStepVakuumKontrolleZub2>(23, Picture),
        Row<TStepVakuumKontrolle>(21, None),
        Row<TStepPumpeCType>(17, None),
        Row<TStepPumpeED>(15, Picture | Details),
        Row<TStepPumpeEDValveZub>(16, Picture | Details),
        Row<TStepPumpeC>(18, Picture | Details),
        Row<TStepPumpeCVarioZub>(19, Picture),
        Row<TStepPumpeCValveZub>(20, Picture),
        Row<TStepVakuumKontrolleZub1>(22, Picture),
        Row<TStepGlasAuswahl>(24, Picture),
        Row<TStepNumVK>(25, Picture),
        Row<TStepNumPK>(26, Picture),
        Row<TStepNumVZ>(27, Picture),
        Row<TStepNumDS>(28, None),
        Row<TStepNumAK>(29, Picture),
        Row<TStepUmlaufkuehler>(30, Picture),
        Row<TStepZubehoer2>(32, Picture),
        Row<TStepAngebot>(33, None),
    };
    return table;
}
