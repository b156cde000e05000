// The connection states of the wire protocol (SocketStates) and their readable names.
// The enumerators come from SocketStates.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME SocketStates
#define TVL_ENUM_DEF "utility/enums/SocketStates.def"
#include "utility/enums/EnumDeclare.inc"

// Another name for ToString(SocketStates), with the same results.
inline const char* GetSocketStateString(SocketStates value) noexcept { return ToString(value); }
