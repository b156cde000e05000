// Text table and lookup of the administrative commands (UdpAdminCmds).
// The table is built from UdpAdminCmds.def at compile time and checked for order and gaps.
#include "utility/enums/UdpAdminCmds.h"

#define TVL_ENUM_NAME UdpAdminCmds
#define TVL_ENUM_DEF "utility/enums/UdpAdminCmds.def"
#include "utility/enums/EnumDefine.inc"
