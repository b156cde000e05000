// The stock watch step the live tests share: a symbol typed into a stock watch's entry row as a
// trader does (Enter opens the entry, the symbol, Enter again).
#pragma once

namespace tvl::quotelists {
class CStockWatchView;
}

namespace tvltest {

// Focuses the view, opens its symbol entry with Enter unless it is open, types the symbol and
// presses Enter; false when Enter opened no entry.
bool TypeStockWatchSymbol(tvl::quotelists::CStockWatchView* view, const char* symbol);

} // namespace tvltest
