// The Level 1 window's status line follows the shared rule of the order windows; only its trade
// colours are its own (0x00BBGGRR): blue buys, red sales, purple short sales, on black text.
#pragma once
#include "FrontEnd/Zari/core/StatusLines.h"

namespace l1 {

inline constexpr tvl::core::TradeColours kL1TradeColours{0xFF0000, 0x0000FF, 0x800080};
inline constexpr std::uint32_t kL1StatusText = 0x000000;

} // namespace l1
