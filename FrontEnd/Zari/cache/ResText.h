// The cache fills language-library texts with the platform's place filler (no printf, places
// bounded by the arguments given).
#pragma once
#include "platform/core/ResFormat.h"

namespace tvl::cache {
using tvl::FormatResText;
} // namespace tvl::cache
