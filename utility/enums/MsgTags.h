// The field tags of the wire protocol (MsgTags) and their readable names.
// The enumerators come from MsgTags.def, which declares every value and its text once.
#pragma once

// Tags whose names begin with a digit are spelled with a leading underscore: MsgTags::_52WeekHigh
// reads "52WeekHigh".

#define TVL_ENUM_NAME MsgTags
#define TVL_ENUM_DEF "utility/enums/MsgTags.def"
#include "utility/enums/EnumDeclare.inc"

// Another name for ToString(MsgTags), with the same results.
inline const char* GetMsgTagString(MsgTags value) noexcept { return ToString(value); }
