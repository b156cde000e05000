// Text table and lookup of the process states (ProcessStates).
// The table is built from ProcessStates.def at compile time and checked for order and gaps.
#include "utility/enums/ProcessStates.h"

#define TVL_ENUM_NAME ProcessStates
#define TVL_ENUM_DEF "utility/enums/ProcessStates.def"
#include "utility/enums/EnumDefine.inc"
