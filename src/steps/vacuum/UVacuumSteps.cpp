/*
 * Switches off the accessory flags in the caller's configuration.
 */
#include "UVacuumSteps.h"

#include "UKolmaris.h"

// Pump stays untouched; TStepVakuumQuelle::Store resets it separately.
void ClearVacuumAccessories(TKolmaris& config)
{
    config.VacuumValve = false;
    config.WoulffBottle = false;
    config.CondensateCooler = false;
    config.Switchbox = false;
    config.HandRegulator = false;
}
