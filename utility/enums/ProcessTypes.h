// The process kinds of the wire protocol (ProcessTypes) and their readable names.
// The enumerators come from ProcessTypes.def, which declares every value and its text once.
#pragma once

#define TVL_ENUM_NAME ProcessTypes
#define TVL_ENUM_DEF "utility/enums/ProcessTypes.def"
#include "utility/enums/EnumDeclare.inc"

// Another name for ToString(ProcessTypes), with the same results.
inline const char* GetProcessTypeString(ProcessTypes value) noexcept { return ToString(value); }
