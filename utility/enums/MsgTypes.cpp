// Text table and lookup of the message types (MsgTypes).
// The table is built from MsgTypes.def at compile time and checked for order and gaps.
#include "utility/enums/MsgTypes.h"

#define TVL_ENUM_NAME MsgTypes
#define TVL_ENUM_DEF "utility/enums/MsgTypes.def"
#define TVL_ENUM_GAPS 2  // 74 and 75 are unassigned
#include "utility/enums/EnumDefine.inc"
