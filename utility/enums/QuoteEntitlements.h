// The market-data entitlements of the wire protocol (QuoteEntitlements) and their readable names.
// The enumerators come from QuoteEntitlements.def, which declares every value and its text once.
#pragma once

// Value 0 reads "First"; this table has no "Unknown" entry of its own. Names that begin with an
// underscore in the texts ("_SpIndex") drop it in the enumerator (QuoteEntitlements::SpIndex).

#define TVL_ENUM_NAME QuoteEntitlements
#define TVL_ENUM_DEF "utility/enums/QuoteEntitlements.def"
#include "utility/enums/EnumDeclare.inc"
