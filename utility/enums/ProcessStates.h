// The process states of the wire protocol (ProcessStates) and their readable names.
// The enumerators come from ProcessStates.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME ProcessStates
#define TVL_ENUM_DEF "utility/enums/ProcessStates.def"
#include "utility/enums/EnumDeclare.inc"
