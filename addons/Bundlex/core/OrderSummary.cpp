// A row whose order was never tracked this run shows what the ledger recorded when it was sent.
#include "addons/Bundlex/core/OrderSummary.h"

#include "addons/shared/VbText.h"

namespace tvl::bundlex {

// The titles are matched by position with the cells that SummaryRows fills, so both must be
// reordered together.
const char* const kSummaryTitles[kSummaryColCount] = {"Time",   "Symbol",   "Side",   "Quantity", "Price",
                                                      "Leaves", "Executed", "Status", "Dest.",    "Client Order Id"};

std::string SummaryCaption(std::int32_t basketSeq, const std::string& name) {
    return "Order Summary: " + std::to_string(basketSeq) + "-" + name;
}

// Gives one row per ledger order, in the ledger's order. Each is matched by scanning the tracked
// orders for its client order id.
std::vector<SummaryRow> SummaryRows(const std::vector<BasketDb::LedgerOrder>& ledger, const OrderTracker& tracker) {
    std::vector<SummaryRow> out;
    for (const auto& l : ledger) {
        const OrderUpdate* tracked = nullptr;
        // The scan does not stop at a hit, so the last tracked order with that id wins. The
        // pointer is borrowed from the tracker and used only within this pass.
        for (const auto& o : tracker.g_cOrderUpdates)
            if (o->m_strClOrderId == l.clOrdId)
                tracked = o.get();
        SummaryRow r;
        r.clOrdId = l.clOrdId;
        auto& c = r.cells;
        c[0] = l.time;
        c[1] = l.sym;
        c[2] = l.side;
        c[3] = std::to_string(l.ordQty);
        c[4] = addons::FormatNumber(l.price, "#0.00");
        // Only leaves, executed quantity and status come from the tracked order; its status is
        // shown as a number, while the ledger's is shown as the text recorded.
        if (tracked) {
            r.recId = tracked->m_nOrderRecordId;
            c[5] = std::to_string(tracked->m_nLvsQuantity);
            c[6] = std::to_string(tracked->m_nCumExecQuantity);
            c[7] = std::to_string(tracked->m_nOrderStatus);
        } else {
            c[5] = std::to_string(l.lvsQty);
            c[6] = std::to_string(l.execQty);
            c[7] = l.status;
        }
        c[8] = l.dest;
        c[9] = l.clOrdId;
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace tvl::bundlex
