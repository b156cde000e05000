// Text table and lookup of the message reject reasons (MsgRejectReasons).
// The table is built from MsgRejectReasons.def at compile time and checked for order and gaps.
#include "utility/enums/MsgRejectReasons.h"

#define TVL_ENUM_NAME MsgRejectReasons
#define TVL_ENUM_DEF "utility/enums/MsgRejectReasons.def"
#include "utility/enums/EnumDefine.inc"
