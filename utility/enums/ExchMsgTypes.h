// The exchange-message kinds of the wire protocol (ExchMsgTypes) and their readable names.
// The enumerators come from ExchMsgTypes.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME ExchMsgTypes
#define TVL_ENUM_DEF "utility/enums/ExchMsgTypes.def"
#include "utility/enums/EnumDeclare.inc"
