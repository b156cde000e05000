// Text table and lookup of the list and list-item kinds (ListTypes).
// The table is built from ListTypes.def at compile time and checked for order and gaps.
#include "utility/enums/ListTypes.h"

#define TVL_ENUM_NAME ListTypes
#define TVL_ENUM_DEF "utility/enums/ListTypes.def"
#include "utility/enums/EnumDefine.inc"
