// The ladder's cancel commands as data: the eight group cancels with their question texts and
// cache operations, and the orders a cancel at one ladder row reaches.
#pragma once
#include <optional>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeLadder.h"

namespace tvl::ladder {

enum class CancelOp { ByCategory, MostAggressive };
enum class CancelGroupKind { All, Buys, Sells, Category62, Category63, AggressiveBoth, AggressiveBuys, AggressiveSells };

struct CancelGroupInfo {
    int messageId;  // formatted with the window's symbol
    int captionId;
    CancelOp op;
    int code;       // category (59-63) or mode (54-56)
};
CancelGroupInfo GroupCancel(CancelGroupKind kind);
// The group of a hotkey action (22-26, 54-56, 66), none for another action.
std::optional<CancelGroupKind> GroupOfAction(int action);

// The orders one row's cancel reaches: the row's own orders, then the unpriced sells when it is
// the best-bid row, then the unpriced buys when it is the best-ask row.
std::vector<DomeOrder> OrdersToCancelAtRow(const CDomeLadder& ladder, int row);

// New prices of an order dragged to another row. One order keeps its type: its shown price (the
// stop of a stop order, the limit otherwise) moves, a stop limit keeps its limit. With several,
// each keeps its own type too, and a stop limit keeps the distance between stop and limit. An
// order without a price (a market order shown at the best row) becomes a limit at the drop row.
struct DraggedPrices {
    double lmtPrice = 0;
    double stpPrice = 0;
    bool becomesLimit = false;
};
DraggedPrices DragPrices(const DomeOrder& o, double dropPrice, bool several);

} // namespace tvl::ladder
