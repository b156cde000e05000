// Text table and lookup of the order price types (PriceTypes).
// The table is built from PriceTypes.def at compile time and checked for order and gaps.
#include "utility/enums/PriceTypes.h"

#define TVL_ENUM_NAME PriceTypes
#define TVL_ENUM_DEF "utility/enums/PriceTypes.def"
#include "utility/enums/EnumDefine.inc"
