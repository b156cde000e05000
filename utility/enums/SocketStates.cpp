// Text table and lookup of the connection states (SocketStates).
// The table is built from SocketStates.def at compile time and checked for order and gaps.
#include "utility/enums/SocketStates.h"

#define TVL_ENUM_NAME SocketStates
#define TVL_ENUM_DEF "utility/enums/SocketStates.def"
#include "utility/enums/EnumDefine.inc"
