// Order-window sides by column and by position.
#include "FrontEnd/Zari/quotelists/SwOrderSides.h"

namespace tvl::quotelists {

// Picks buy, sell or short sale for an order window from the clicked column or the row's position.
// The double-click rule tries the column first and falls back on the position when that gives 0.
int SwColumnSide(int column, int position, bool buyAtAsk)
{
    if (column != 4 && column != 5)
        return 0;
    const int buyColumn = buyAtAsk ? 5 : 4;
    if (column == buyColumn)
        return kSideBuy;
    // With buyAtAsk on, a click on column 4 sells at position 100 and sells short at 0 or -100.
    return position > 0 ? kSideSell : kSideShort;
}

int SwPositionSide(bool hasPosition, int position, bool defaultBuy, bool closeOnDoubleClick)
{
    if (!hasPosition || position == 0)
        return defaultBuy ? kSideBuy : kSideShort;
    if (closeOnDoubleClick)
        return position < 0 ? kSideBuy : kSideSell;
    return position < 0 ? kSideSell : kSideBuy;
}

int SwDoubleClickSide(const SwDoubleClickRule& rule, bool columnSide, int column, bool positioned, int position)
{
    // 0 stands for no side, so a switched-off columnSide and a column other than 4 or 5 both go on
    // to the position.
    if (const int side = columnSide ? SwColumnSide(column, position, rule.buyAtAsk) : 0)
        return side;
    return SwPositionSide(positioned, position, rule.flatBuys, rule.closeOnDoubleClick);
}

} // namespace tvl::quotelists
