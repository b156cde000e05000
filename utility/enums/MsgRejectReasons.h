// The message reject reasons of the wire protocol (MsgRejectReasons) and their readable names.
// The enumerators come from MsgRejectReasons.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME MsgRejectReasons
#define TVL_ENUM_DEF "utility/enums/MsgRejectReasons.def"
#include "utility/enums/EnumDeclare.inc"
