// Ladder cancel commands.
// The cancels themselves go through the cache and the order gate of the window.
#include "FrontEnd/Zari/ladder/model/DomeCancels.h"

namespace tvl::ladder {

// Turns cancel commands and drags into plain data and sends nothing itself. A hotkey action goes
// through GroupOfAction to a group, and GroupCancel gives that group's texts, operation and code.
// The row cancel and the drag prices work from the ladder's orders alone.
CancelGroupInfo GroupCancel(CancelGroupKind kind) {
    switch (kind) {
    case CancelGroupKind::All: return {2863, 2865, CancelOp::ByCategory, 59};
    case CancelGroupKind::Buys: return {2864, 2866, CancelOp::ByCategory, 60};
    case CancelGroupKind::Sells: return {2867, 2868, CancelOp::ByCategory, 61};
    case CancelGroupKind::Category62: return {2869, 2870, CancelOp::ByCategory, 62};
    case CancelGroupKind::Category63: return {2871, 2872, CancelOp::ByCategory, 63};
    case CancelGroupKind::AggressiveBoth: return {2873, 2874, CancelOp::MostAggressive, 54};
    case CancelGroupKind::AggressiveBuys: return {2875, 2876, CancelOp::MostAggressive, 55};
    case CancelGroupKind::AggressiveSells: return {2877, 2878, CancelOp::MostAggressive, 56};
    }
    return {2863, 2865, CancelOp::ByCategory, 59};
}

std::optional<CancelGroupKind> GroupOfAction(int action) {
    switch (action) {
    case 22: case 66: return CancelGroupKind::All;
    case 23: return CancelGroupKind::Buys;
    case 24: return CancelGroupKind::Sells;
    case 25: return CancelGroupKind::Category62;
    case 26: return CancelGroupKind::Category63;
    case 54: return CancelGroupKind::AggressiveBoth;
    case 55: return CancelGroupKind::AggressiveBuys;
    case 56: return CancelGroupKind::AggressiveSells;
    default: return std::nullopt;
    }
}

// Returns copies, so the result doesn't depend on the ladder's order maps staying unchanged while
// it is worked through.
std::vector<DomeOrder> OrdersToCancelAtRow(const CDomeLadder& l, int row) {
    std::vector<DomeOrder> out;
    if (const auto* m = l.OrdersOfRow(row))
        for (const auto& [id, o] : *m)
            out.push_back(o);
    // Unpriced sells belong to the best-bid row, the same rule MineCellLook uses for its sums, so
    // a cancel reaches the orders counted in that cell.
    if (row == l.BestRow(true))
        for (const auto& [id, o] : l.Unpriced(false))
            out.push_back(o);
    if (row == l.BestRow(false))
        for (const auto& [id, o] : l.Unpriced(true))
            out.push_back(o);
    return out;
}

DraggedPrices DragPrices(const DomeOrder& o, double dropPrice, bool several) {
    if (o.stpPrice > 0) {
        DraggedPrices p{o.lmtPrice, dropPrice};
        // With stop 50, limit 49.5 and a drop at 52, several orders give limit 51.5, while a
        // single one keeps 49.5. A plain stop has limit 0 and keeps it.
        if (o.lmtPrice > 0 && several)
            p.lmtPrice = dropPrice + (o.lmtPrice - o.stpPrice);
        return p;
    }
    if (o.lmtPrice > 0)
        return DraggedPrices{dropPrice, 0};
    return DraggedPrices{dropPrice, 0, true};
}

} // namespace tvl::ladder
