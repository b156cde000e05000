// The administrative commands of the wire protocol (UdpAdminCmds) and their readable names.
// The enumerators come from UdpAdminCmds.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME UdpAdminCmds
#define TVL_ENUM_DEF "utility/enums/UdpAdminCmds.def"
#include "utility/enums/EnumDeclare.inc"
