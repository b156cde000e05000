// Text table and lookup of the process kinds (ProcessTypes).
// The table is built from ProcessTypes.def at compile time and checked for order and gaps.
#include "utility/enums/ProcessTypes.h"

#define TVL_ENUM_NAME ProcessTypes
#define TVL_ENUM_DEF "utility/enums/ProcessTypes.def"
#include "utility/enums/EnumDefine.inc"
