// The order pane's column types, list codes and row test, and the quick filter on a cell.
#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"

#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/OrderCodes.h"

#include <cstdlib>
#include <memory>

namespace tvl::desk {

// Gives the order pane's filter its column types and tests orders against the stored conditions.
// MatchesRow has TestValue turn each conditioned column into a text or number and hands that to
// the condition. FilterByCell goes the other way, making a condition from a clicked cell through
// SetCellCondition, which relies on GetColumnType.
double DeskLeadingNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin ? 0.0 : v;
}

int CDeskOrderFilter::GetColumnType(int id) const
{
    switch (id) {
    case 0: case 3: case 5: case 6: case 9: case 10: case 19: return 3;
    case 11: case 12: case 13: return 2;
    case 4: return 8;
    case 16: return 4;
    case 17: return 5;
    // The remaining ids up to 25 hold numbers; type 0 for any other id makes SetCellCondition
    // ignore it.
    default: return id >= 0 && id <= 25 ? 1 : 0;
    }
}

// The type 3 columns have a list code here, except column 3, the symbol, which gets 0.
int CDeskOrderFilter::GetListKind(int id) const
{
    switch (id) {
    case 0: return 6;
    case 5: return 1;
    case 6: return 3;
    case 9: return 7;
    case 10: return 4;
    case 19: return 12;
    default: return 0;
    }
}

// False means the column has no value for this order. A missing text or quantity callback still
// counts as a value, an empty text or 0.
bool CDeskOrderFilter::TestValue(const COrderUpdateItem& o, int id, const DeskFilterContext& ctx, DeskTestValue& v)
{
    v = {};
    const auto number = [&v](double n) { v.Number = n; };
    switch (id) {
    case 0: v.Text = ctx.SideText ? ctx.SideText(o) : std::string(1, o.Side); break;
    case 1: number(o.Qty); break;
    case 2: number(o.LvsQty); break;
    case 3: v.Text = o.Sym; break;
    case 4:
        v.Text = ctx.PriceText ? ctx.PriceText(o) : std::string();
        // The price carries both its text and the number at its start, so a condition on either
        // can be tested.
        v.Number = DeskLeadingNumber(v.Text);
        break;
    case 5: v.Text = o.Acct; break;
    case 6: v.Text = o.Dest; break;
    case 7: number(o.CumExecQty); break;
    case 8: number(o.AvgExecPrice); break;
    case 9: v.Text = ctx.StatusText ? ctx.StatusText(o) : std::string(); break;
    case 10: v.Text = TifCodeToString(o.Tif, o.OrderFlags, 0); break;
    case 11: v.Text = o.ExecBroker; break;
    case 12: v.Text = o.LocateBroker; break;
    case 13: v.Text = o.User; break;
    case 14: number(ctx.StagedQty ? ctx.StagedQty(o) : 0); break;
    case 15: number(ctx.WorkingQty ? ctx.WorkingQty(o) : 0); break;
    case 16: v.Text = o.OrderTime.substr(0, 8); break;
    // The length check is needed because substr throws when its start lies beyond the end of the
    // text.
    case 17: v.Text = o.OrderTime.size() > 8 ? o.OrderTime.substr(8) : std::string(); break;
    case 18: number(o.RecordId); break;
    case 19: v.Text = o.Instrument == 'O' ? "Option" : o.Instrument == 'E' ? "Equity" : std::string(1, o.Instrument); break;
    default: {
        if (id < 20 || id > 25)
            return false;
        const std::optional<DeskQuoteValues> q = ctx.Quote ? ctx.Quote(o) : std::nullopt;
        if (!q)
            return false;
        // The order must follow ids 20 to 25: id 22 takes index 2, the ask.
        const double values[] = {q->Last, q->Bid, q->Ask, q->Volume, q->Change, q->Vwap};
        number(values[id - 20]);
        break;
    }
    }
    return true;
}

// A row must meet every condition that can be tested, so a filter without conditions accepts each
// row.
bool CDeskOrderFilter::MatchesRow(const COrderUpdateItem& o, const DeskFilterContext& ctx) const
{
    // The quote record is looked up once for the row, not once per quote condition.
    DeskFilterContext once = ctx;
    if (ctx.Quote) {
        const std::optional<DeskQuoteValues> q = ctx.Quote(o);
        once.Quote = [q](const COrderUpdateItem&) { return q; };
    }
    for (const auto& [id, cond] : conditions_) {
        if (id < 0 || id > 25)
            continue;
        DeskTestValue v;
        // Skipping lets the row pass this condition, while the others can still reject it.
        if (!TestValue(o, id, once, v))
            continue; // a quote column without a quote record
        if (!cond->Matches(v.Text, v.Number, id == 3))
            return false;
    }
    return true;
}

void CDeskOrderFilter::FilterByCell(int id, const std::string& cellText, const std::string& orderTime,
                                    const std::string& yesText)
{
    // The first eight characters are the date and the next six the time; a text shorter than 14
    // gives an empty time.
    SetCellCondition(id, cellText, orderTime.substr(0, 8), orderTime.size() >= 14 ? orderTime.substr(8, 6) : std::string(),
                     yesText);
}

} // namespace tvl::desk
