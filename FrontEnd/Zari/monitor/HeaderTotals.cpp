// Totals of the header tip.
#include "FrontEnd/Zari/monitor/HeaderTotals.h"

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/Format.h"

namespace tvl::monitor {
namespace {
// Replaces the first %s, or the first %d when there is no %s. "Qty: %d" with "300" gives "Qty:
// 300"; a format without either, such as "Qty", gives "Qty 300".
std::string Fill(const std::string& format, const std::string& value) {
    std::string f = format;
    for (const char* spec : {"%s", "%d"}) {
        const auto at = f.find(spec);
        if (at != std::string::npos)
            return f.replace(at, 2, value);
    }
    return f.empty() ? value : f + " " + value;
}
} // namespace

// The rows are untyped, and list alone decides whether they are cast to order or trade rows, so
// the two arguments must belong together. Rows without a record add nothing to the totals but
// still count towards the two-row minimum.
std::string HeaderTipText(int list, const std::vector<const void*>& rows, int columnId, const IMonitorTexts& texts,
                          int avgDecimals) {
    if (rows.size() < 2)
        return {};
    long long qty = 0, lvs = 0, cum = 0;
    double money = 0.0;
    double base = 0.0;
    int format = 0;
    enum { Qty, Lvs, Cum, Avg } what = Qty;
    if (IsOrderList(list)) {
        for (const void* p : rows)
            if (const auto* r = static_cast<const CTmOrderRow*>(p); r->Item != nullptr) {
                qty += r->Item->Qty;
                lvs += r->Item->LvsQty;
                cum += r->Item->CumExecQty;
                // Each average is weighted by its executed quantity: 100 at 10 and 300 at 12 sum
                // to 4600, and 4600 / 400 gives 11.5, not 11.
                money += r->Item->CumExecQty * r->Item->AvgExecPrice;
            }
        base = static_cast<double>(cum);
        switch (columnId) {
        case 6: format = 3900; what = Qty; break;
        case 7: format = 3901; what = Lvs; break;
        case 18: format = 3902; what = Cum; break;
        case 19: format = 3903; what = Avg; break;
        default: return {};
        }
    } else {
        for (const void* p : rows)
            if (const auto* r = static_cast<const CTmTradeRow*>(p); r->Item != nullptr) {
                qty += r->Item->Qty;
                lvs += r->Item->LvsQty;
                money += r->Item->Qty * r->Item->ExecPrice;
            }
        // A trade's own quantity is its weight, so the divisor is the quantity total here and the
        // executed total for orders.
        base = static_cast<double>(qty);
        switch (columnId) {
        case 53: format = 3900; what = Qty; break;
        case 60: format = 3901; what = Lvs; break;
        case 54: format = 3903; what = Avg; break;
        default: return {};
        }
    }
    std::string value;
    switch (what) {
    case Qty: value = Format("%lld", qty); break;
    case Lvs: value = Format("%lld", lvs); break;
    case Cum: value = Format("%lld", cum); break;
    case Avg:
        if (base <= 0)
            return {};  // nothing executed: no average
        value = texts.QuoteText(money / base, avgDecimals);
        break;
    }
    std::string text = Fill(texts.ResString(format), value);
    // The limit cuts the finished text, after the value has been filled in, and counts bytes.
    if (text.size() > 80)
        text.resize(80);
    return text;
}

} // namespace tvl::monitor
