// The message types of the wire protocol (MsgTypes) and their readable names.
// The enumerators come from MsgTypes.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME MsgTypes
#define TVL_ENUM_DEF "utility/enums/MsgTypes.def"
#include "utility/enums/EnumDeclare.inc"

// Another name for ToString(MsgTypes), with the same results.
inline const char* GetMsgTypeString(MsgTypes value) noexcept { return ToString(value); }
