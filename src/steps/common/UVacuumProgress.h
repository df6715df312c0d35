#pragma once

#include "UIniLang.h"

// The progress caption of the vacuum branch, which its summary shows too.
inline constexpr TText kVacuumProgress{"Vakuumzubehör", "Progress.Vakuumzubehoer"};
