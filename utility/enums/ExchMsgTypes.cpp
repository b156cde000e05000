// Text table and lookup of the exchange-message kinds (ExchMsgTypes).
// The table is built from ExchMsgTypes.def at compile time and checked for order and gaps.
#include "utility/enums/ExchMsgTypes.h"

#define TVL_ENUM_NAME ExchMsgTypes
#define TVL_ENUM_DEF "utility/enums/ExchMsgTypes.def"
#include "utility/enums/EnumDefine.inc"
