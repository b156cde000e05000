// The fixed table of destination ids and their display names, searched in table order.
// Unknown names or ids give the empty text.
#pragma once

#include "utility/convert/TextArg.h"

const char* DestIdToDisplay(TextArg destId) noexcept;
const char* DestDisplayToId(TextArg display) noexcept;  // the first row of that name
