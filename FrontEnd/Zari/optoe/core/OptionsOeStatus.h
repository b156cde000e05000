// The options order-entry window's trade colours on its status bar (0x00BBGGRR); which lines show
// is the order windows' shared rule.
#pragma once
#include "FrontEnd/Zari/core/StatusLines.h"

namespace tvl::optoe {

// Buys RGB 0, 0, 255; sales RGB 255, 0, 0; short sales RGB 128, 0, 128.
inline constexpr tvl::core::TradeColours kOoeTradeColours{0xFF0000, 0x0000FF, 0x800080};

} // namespace tvl::optoe
