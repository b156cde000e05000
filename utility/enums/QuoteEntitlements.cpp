// Text table and lookup of the market-data entitlements (QuoteEntitlements).
// The table is built from QuoteEntitlements.def at compile time and checked for order and gaps.
#include "utility/enums/QuoteEntitlements.h"

#define TVL_ENUM_NAME QuoteEntitlements
#define TVL_ENUM_DEF "utility/enums/QuoteEntitlements.def"
#include "utility/enums/EnumDefine.inc"
