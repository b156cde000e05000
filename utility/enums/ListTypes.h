// The list and list-item kinds of the wire protocol (ListTypes) and their readable names.
// The enumerators come from ListTypes.def, which declares every value and its text once.
#pragma once

// Value 0 is named and reads "Unknow" (five letters); values past the end read "Unknown".

#define TVL_ENUM_NAME ListTypes
#define TVL_ENUM_DEF "utility/enums/ListTypes.def"
#include "utility/enums/EnumDeclare.inc"
