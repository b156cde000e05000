// The shell fills resource texts with the platform's place filler (no printf, places bounded by
// the arguments given).
#pragma once
#include "platform/core/ResFormat.h"

namespace tvl::shell {
using tvl::FormatResText;
} // namespace tvl::shell
