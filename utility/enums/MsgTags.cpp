// Text table and lookup of the field tags (MsgTags).
// The table is built from MsgTags.def at compile time and checked for order and gaps.
#include "utility/enums/MsgTags.h"

#define TVL_ENUM_NAME MsgTags
#define TVL_ENUM_DEF "utility/enums/MsgTags.def"
#include "utility/enums/EnumDefine.inc"
