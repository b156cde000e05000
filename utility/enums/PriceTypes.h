// The order price types of the wire protocol (PriceTypes) and their readable names.
// The enumerators come from PriceTypes.def, which declares every value and its text once.
#pragma once

// Value 28, Morvel, writes its limit price followed by the code word "MORVEL" in order texts
// (kMorvelCodeWord in utility/convert/PriceText.h).

#define TVL_ENUM_NAME PriceTypes
#define TVL_ENUM_DEF "utility/enums/PriceTypes.def"
#include "utility/enums/EnumDeclare.inc"
