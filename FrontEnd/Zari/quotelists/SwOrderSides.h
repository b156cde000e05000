// The side an order window opens with from the stock watch: by the double-clicked column (bid or
// ask) or, for double-click action 10, by the row's position.
#pragma once

namespace tvl::quotelists {

inline constexpr int kSideBuy = 2709, kSideSell = 2710, kSideShort = 2711;

// Column 4 (bid) or 5 (ask): the buying column gives buy, the other sell for a long position and
// short sale otherwise; with buyAtAsk the ask column buys. 0 for any other column.
int SwColumnSide(int column, int position, bool buyAtAsk);
// Action 10 without a side column: no position gives buy when the default side is buy, else short
// sale; a position gives, with closeOnDoubleClick, the side that closes it, else the one that adds.
int SwPositionSide(bool hasPosition, int position, bool defaultBuy, bool closeOnDoubleClick);

} // namespace tvl::quotelists
