// Text table and lookup of the message reasons (MsgReasons).
// The table is built from MsgReasons.def at compile time and checked for order and gaps.
#include "utility/enums/MsgReasons.h"

#define TVL_ENUM_NAME MsgReasons
#define TVL_ENUM_DEF "utility/enums/MsgReasons.def"
#include "utility/enums/EnumDefine.inc"
