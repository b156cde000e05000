// The order states of the wire protocol (OrderStatus) and their readable names.
// The enumerators come from OrderStatus.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME OrderStatus
#define TVL_ENUM_DEF "utility/enums/OrderStatus.def"
#include "utility/enums/EnumDeclare.inc"
