// The message reasons of the wire protocol (MsgReasons) and their readable names.
// The enumerators come from MsgReasons.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME MsgReasons
#define TVL_ENUM_DEF "utility/enums/MsgReasons.def"
#include "utility/enums/EnumDeclare.inc"
