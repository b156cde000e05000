// Text table and lookup of the order states (OrderStatus).
// The table is built from OrderStatus.def at compile time and checked for order and gaps.
#include "utility/enums/OrderStatus.h"

#define TVL_ENUM_NAME OrderStatus
#define TVL_ENUM_DEF "utility/enums/OrderStatus.def"
#include "utility/enums/EnumDefine.inc"
