// The side an order window opens with from the stock watch: by the double-clicked column (bid or
// ask) or, for double-click action 10, by the row's position.
#pragma once

namespace tvl::quotelists {

inline constexpr int kSideBuy = 2709, kSideSell = 2710, kSideShort = 2711;

// The order-entry settings a double click reads: [OES-General] TakeJoin (the ask column buys),
// FlatPrice equal to string 2821 (a flat row buys, else sells short) and QtyIsClose (a position's
// double click closes it).
struct SwDoubleClickRule {
    bool buyAtAsk = true;
    bool flatBuys = true;
    bool closeOnDoubleClick = false;
};
// The side of a double click on a row: the clicked bid or ask column's with columnSide on, else the
// position's (positioned: the row holds a position record).
int SwDoubleClickSide(const SwDoubleClickRule& rule, bool columnSide, int column, bool positioned, int position);

// Column 4 (bid) or 5 (ask): the buying column gives buy, the other sell for a long position and
// short sale otherwise; with buyAtAsk the ask column buys. 0 for any other column.
int SwColumnSide(int column, int position, bool buyAtAsk);
// Action 10 without a side column: no position gives buy when the default side is buy, else short
// sale; a position gives, with closeOnDoubleClick, the side that closes it, else the one that adds.
int SwPositionSide(bool hasPosition, int position, bool defaultBuy, bool closeOnDoubleClick);

} // namespace tvl::quotelists
