// The child order rows: filled from the cache's orders, followed through updates and order ids,
// edited and marked, sorted and totalled; the replace and cancel messages of a row.
#include "FrontEnd/Zari/aoe/model/AoeOrderList.h"

#include "FrontEnd/Zari/aoe/model/AoeOrderCells.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/ResFormat.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OrderCodes.h"
#include "utility/enums/MsgReasons.h"

#include <algorithm>
#include <sstream>

namespace tvl::aoe {

namespace {

std::string TrimBlanks(const std::string& s)
{
    // Only spaces and tabs are trimmed. The npos test must come before substr, which throws when
    // asked to start past the end.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool IsPegLetter(const std::string& token)
{
    return token.size() == 1 && std::string("RPMT").find(token[0]) != std::string::npos;
}

std::vector<std::string> Tokens(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string t;
    // Runs of white space count as one separator and give no empty words, so words joined again
    // with single blanks may be spaced differently from the original.
    while (in >> t)
        out.push_back(t);
    return out;
}

// The peg letter an order's ExecInst carries (a word of one of the peg letters); 0 for none.
char PegLetterOf(const std::string& execInst)
{
    for (const std::string& t : Tokens(execInst))
        if (IsPegLetter(t))
            return t[0];
    return 0;
}

// The peg texts 6538 to 6541 stand for the letters R, P, M and T.
std::string PegText(char letter, const CAoeRowContext& ctx)
{
    // The letter's place in "RPMT" is added to 6538: M is at place 2, so its text is 6540.
    // PegLetterOfText goes the other way and must keep the same order.
    const auto at = std::string("RPMT").find(letter);
    return letter && at != std::string::npos ? ctx.T(6538 + static_cast<unsigned>(at)) : std::string();
}

char PegLetterOfText(const std::string& text, const CAoeRowContext& ctx)
{
    // An empty cell is kept out of the loop, since it could equal an empty peg text and be taken
    // for a letter.
    for (unsigned i = 0; i < 4 && !text.empty(); ++i)
        if (ctx.T(6538 + i) == text)
            return "RPMT"[i];
    return 0;
}

std::string WireTime(const std::string& cell)
{
    const CTime t = TimeOfCell(cell);
    // A cell that holds no time gives an empty field in the message, not a formatted zero date.
    return t.IsZero() ? std::string() : ToDateTimeString(t);
}


} // namespace

std::string CAoeChildRow::TextOf(int type) const
{
    switch (type) {
    case CtSel: return {};
    case CtStatus: return Status;
    case CtLeaves: return Leaves;
    case CtFilled: return Filled;
    case CtAvg: return Avg;
    default: {
        const int c = ChildColumnOf(type).Staged;
        // The test is c > 0, not c >= 0: it turns away -1, for types without a staged column, and
        // also column 0, the check column, which has no text.
        return c > 0 ? Row.Text[static_cast<std::size_t>(c)] : std::string();
    }
    }
}

bool CAoeOrderList::IsShown(const COrderUpdateItem& o) const { return o.LvsQty > 0 ? ShowOpen : ShowClosed; }

void CAoeOrderList::Fill(CAoeChildRow& r, const COrderUpdateItem& o) const
{
    const CAoeRowContext& ctx = m_ctx.Row;
    CAoeRow& row = r.Row;
    // The row is rebuilt from nothing, so filling a row that already exists drops the trader's
    // unsent edits and its check mark. OnUpdate does this for each update of a listed order,
    // whereas OnOrderId avoids it.
    row = CAoeRow{};
    row.Data.RecordId = o.RecordId;
    r.RecordId = o.RecordId;
    r.Open = o.LvsQty > 0;
    row.Finished = !r.Open;
    auto& t = row.Text;
    FillOrderCells(t, o, ctx);
    // The colour is worked out from the side text, so this must stay after FillOrderCells.
    row.SideColour = static_cast<int>(SideColourOf(t[ColSide], ctx));
    // The callbacks of m_ctx are optional; without one the cell shows the plain code or number.
    r.Status = m_ctx.StatusText ? m_ctx.StatusText(o) : std::to_string(o.Status);
    r.StatusColour = m_ctx.StatusColour ? m_ctx.StatusColour(o) : kEditableColour;
    r.Leaves = std::to_string(o.LvsQty);
    r.Filled = std::to_string(o.CumExecQty);
    r.Avg = m_ctx.AvgPriceText ? m_ctx.AvgPriceText(o.AvgExecPrice) : Format("%.2f", o.AvgExecPrice);
    const char peg = PegLetterOf(o.ExecInst);
    t[ColPeg] = PegText(peg, ctx);
    t[ColRisk] = m_ctx.RiskText ? m_ctx.RiskText(o.RiskFactor, o.Strategy, o.Dest) : o.RiskFactor;
    t[ColPrice] = m_ctx.PriceText ? m_ctx.PriceText(o) : Format("%.4f", o.LmtPrice);
    t[ColTif] = TifCodeToString(o.Tif, 0, 0);
    const std::string yes = ctx.T(4689), no = ctx.T(4690);
    t[ColMoo] = o.Moo ? yes : no;
    t[ColMoc] = o.Moc ? yes : no;
    t[ColOpportunistic] = o.OpportunisticTrade ? yes : no;
    t[ColTakeLiq] = o.TakeLiquidity ? yes : no;
    // The stored start and end are a date and a time: a shorter text shows midnight.
    t[ColStart] = TimeCellText(ToDateTimeCTime(o.StartTime));
    t[ColEnd] = TimeCellText(ToDateTimeCTime(o.EndTime));
    t[ColRcvdTime] = TimeCellText(ToTimeCTime(o.OrderRcvdTime));
    // This copy is what EditCell compares a new text with, so it must be taken after the last cell
    // above is written. A cell filled later would be compared with its former text and could count
    // as modified.
    r.Shown = t;
    r.Modified = {};
    row.Checked = false;
    FillStrategyChoices(row, ctx);
    ApplyStrategyRules(row, ctx);
    ApplySlicingRules(row);
    // A finished order can no longer be changed: none of its cells opens.
    if (!r.Open)
        row.Editable = {};
    // This must follow the clearing above, and it settles the check cell whatever the rules left
    // there: it can be ticked exactly when the order is open.
    row.Editable[ColSel] = r.Open;
}

void CAoeOrderList::ForgetOrders()
{
    // The rows and their texts stay on view but are cut off from their orders. With the id at 0,
    // RowOf no longer finds them under their old ids; with Open false, SetAllChecked leaves them
    // unticked; and with no editable cell, EditCell ignores them.
    for (CAoeChildRow& row : m_rows) {
        row.RecordId = 0;
        row.Row.Data.RecordId = 0;
        row.Open = false;
        row.Row.Checked = false;
        row.Row.Editable = {};   // nothing left to change or cancel
    }
}

int CAoeOrderList::RowOf(int recordId) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].RecordId == recordId)
            return static_cast<int>(i);
    return -1;
}

void CAoeOrderList::Load(const std::vector<const COrderUpdateItem*>& orders)
{
    m_rows.clear();
    // Null entries are skipped. Each row goes in at the front, as new orders do in OnUpdate, so
    // orders given as 1, 2, 3 are listed as 3, 2, 1.
    for (const COrderUpdateItem* o : orders)
        if (o && (o->OrderFlags & kAoeOrderFlag) && IsShown(*o)) {
            CAoeChildRow r;
            Fill(r, *o);
            m_rows.insert(m_rows.begin(), std::move(r));
        }
}

bool CAoeOrderList::OnUpdate(char action, int msgOrderFlags, int recordId, const COrderUpdateItem* order)
{
    // The message's own flags are tested, not the order's, because order may be null here. The
    // result says whether the message concerned this kind of order, not whether a row changed.
    if ((msgOrderFlags & kAoeOrderFlag) == 0)
        return false;
    const int at = RowOf(recordId);
    // An update adds a row, refills one in place, or falls through to the removal below. Removal
    // covers a 'D' action, a null order and an order the filters no longer show, such as one whose
    // leaves reach 0 while ShowClosed is off.
    if (action != 'D' && order && IsShown(*order)) {
        if (at < 0) {
            CAoeChildRow r;
            Fill(r, *order);
            m_rows.insert(m_rows.begin(), std::move(r));
        } else {
            // The refilled row keeps its place; the list is not sorted again, even if the sorted
            // value changed.
            Fill(m_rows[static_cast<std::size_t>(at)], *order);
        }
        return true;
    }
    if (at >= 0)
        m_rows.erase(m_rows.begin() + at);
    return true;
}

bool CAoeOrderList::OnOrderId(int recordId, const COrderUpdateItem& order)
{
    const int at = RowOf(recordId);
    if (at < 0)
        return false;
    CAoeChildRow& r = m_rows[static_cast<std::size_t>(at)];
    // Only the status text and colour are renewed, so edits the trader has not sent yet survive.
    r.Status = m_ctx.StatusText ? m_ctx.StatusText(order) : std::to_string(order.Status);
    r.StatusColour = m_ctx.StatusColour ? m_ctx.StatusColour(order) : kEditableColour;
    return true;
}

void CAoeOrderList::EditCell(int row, int col, const std::string& text)
{
    // col is a staged column, not a child type as in Sort and TextOf. Column 0 is refused because
    // the check mark is not a text.
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || col <= ColSel || col >= kAoeColumns)
        return;
    CAoeChildRow& r = m_rows[static_cast<std::size_t>(row)];
    if (!r.Row.Editable[static_cast<std::size_t>(col)])
        return;
    r.Row.Text[static_cast<std::size_t>(col)] = text;
    // A new strategy can open and close other cells, so both rule sets run again in the order Fill
    // uses. A change of slice percentage or duration needs only the slicing rules.
    if (col == ColStrategy) {
        ApplyStrategyRules(r.Row, m_ctx.Row);
        ApplySlicingRules(r.Row);
    } else if (col == ColPctSlice || col == ColDuration) {
        ApplySlicingRules(r.Row);
    }
    // Typing the shown text back clears the modified mark, but the row stays checked, because the
    // line below only ever sets the check.
    const bool changed = text != r.Shown[static_cast<std::size_t>(col)];
    r.Modified[static_cast<std::size_t>(col)] = changed;
    if (changed)
        r.Row.Checked = true;
}

int CAoeOrderList::CountChecked() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const CAoeChildRow& r) { return r.Row.Checked; }));
}

void CAoeOrderList::SetAllChecked(bool on)
{
    for (CAoeChildRow& r : m_rows)
        r.Row.Checked = on && r.Open;
}

long long CAoeOrderList::BuyTotal() const
{
    const std::string buy = m_ctx.Row.T(2709);
    long long sum = 0;
    // A row counts as a buy when its side text holds the first character of text 2709 anywhere. If
    // that text is empty, no row counts and the total is 0.
    for (const CAoeChildRow& r : m_rows)
        if (!buy.empty() && r.Row.Text[ColSide].find(buy[0]) != std::string::npos)
            sum += tvl::Atoi(r.Row.Text[ColQty]);
    return sum;
}

long long CAoeOrderList::SellTotal() const
{
    long long all = 0;
    for (const CAoeChildRow& r : m_rows)
        all += tvl::Atoi(r.Row.Text[ColQty]);
    // This is everything that is not a buy, so other sides are included: 300 bought, 200 sold and
    // 100 of another side give 300 here.
    return all - BuyTotal();
}

void CAoeOrderList::Sort(int type, bool ascending)
{
    if (type < 0 || type >= kAoeChildTypes)
        return;
    enum { ByCheck, ByInt, ByAgg, ByDouble, ByText } kind = ByText;
    // The numbers in both lists are child types, not staged columns; 24 and 25 are CtLeaves and
    // CtFilled, and 26 in the second list is CtAvg. A type in neither list is sorted as text,
    // which would put "10" before "9", so a new numeric column must be added to one of them.
    static const int ints[] = {6, 8, 9, 10, 11, 12, 15, 18, 24, 25, 27, 28, 29, 31, 32, 33, 34, 39, 49, 50, 55};
    static const int dbls[] = {19, 20, 21, 26, 30, 35, 36, 38, 41, 42, 43, 44, 57, 58};
    if (type == CtSel)
        kind = ByCheck;
    else if (type == 7)
        kind = ByAgg;
    else if (std::find(std::begin(ints), std::end(ints), type) != std::end(ints))
        kind = ByInt;
    else if (std::find(std::begin(dbls), std::end(dbls), type) != std::end(dbls))
        kind = ByDouble;
    const CAoeRowContext& ctx = m_ctx.Row;
    auto less = [&](const CAoeChildRow& a, const CAoeChildRow& b) {
        const std::string x = a.TextOf(type), y = b.TextOf(type);
        switch (kind) {
        case ByCheck: return !a.Row.Checked && b.Row.Checked;
        case ByInt: return tvl::Atoi(x) < tvl::Atoi(y);
        case ByAgg: return AggressionOfText(x, ctx) < AggressionOfText(y, ctx);
        case ByDouble: return tvl::Atof(x) < tvl::Atof(y);
        case ByText: return x < y;
        }
        return false;
    };
    // Equal rows keep their present order, so sorting by one column and then another keeps the
    // first as the tie-break. Descending swaps the arguments instead of negating the result: a
    // negated test would be true for equal rows, which breaks the ordering std::stable_sort
    // requires.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CAoeChildRow& a, const CAoeChildRow& b) {
        return ascending ? less(a, b) : less(b, a);
    });
}

void CopyOrderItemToMsg(const COrderUpdateItem& i, COrderMsg& o)
{
    // Each cast limits the assignment to one base part of the message, which copies that group of
    // fields in one go. Fields outside the two groups are copied singly below, so a new one needs
    // its own line or a replace will lose it.
    static_cast<tvl::msg::orders::OrderAlgoData&>(o) = i;
    static_cast<tvl::msg::orders::OrderMarketData&>(o) = i;
    o.Station = i.Station;
    o.Acct = i.Acct;
    o.SeqNo = i.SeqNo;
    o.ClOrdId = i.ClOrdId;
    o.Side = i.Side;
    o.Qty = i.Qty;
    o.MinQty = i.MinQty;
    o.LvsQty = i.LvsQty;
    o.Display = i.Display;
    o.RefreshQty = i.RefreshQty;
    o.Sym = i.Sym;
    o.ListingExch = i.ListingExch;
    o.LmtPrice = i.LmtPrice;
    o.StpPrice = i.StpPrice;
    o.PriceType = i.PriceType;
    o.Tif = i.Tif;
    o.TifSeconds = i.TifSeconds;
    o.ExecInst = i.ExecInst;
    o.Dest = i.Dest;
    o.ExecBroker = i.ExecBroker;
    o.Status = i.Status;
    o.Source = i.Source;
    o.RecordId = i.RecordId;
    o.ParentRecordId = i.ParentRecordId;
    o.OrderFlags = i.OrderFlags;
    o.OrderFlags2 = i.OrderFlags2;
    o.Discretion = i.Discretion;
    o.PegDiff = i.PegDiff;
    o.TempId = i.TempId;
    o.CommName = i.CommName;
    o.GoodTilDate = i.GoodTilDate;
    o.BatchId = i.BatchId;
    o.User = i.User;
    o.TrailAmt = i.TrailAmt;
    o.TrailInc = i.TrailInc;
    o.TrailId = i.TrailId;
    o.LocateBroker = i.LocateBroker;
    o.Giveup = i.Giveup;
    o.BasketName = i.BasketName;
    o.BasketRecordId = i.BasketRecordId;
    o.BoAcct = i.BoAcct;
    o.SenderPid = i.SenderPid;
    o.SettlementDate = i.SettlementDate;
    o.Fix1 = i.Fix1;
    o.Fix2 = i.Fix2;
    o.OrderTime = i.OrderTime;
}

bool BuildChangeOrder(const CAoeChildRow& r, const COrderUpdateItem& order, const CAoeSendContext& ctx, COrderMsg& o,
                      bool& keepMinQty, std::string& error)
{
    const CAoeRow& row = r.Row;
    const auto& t = row.Text;
    auto on = [&](int c) { return row.Editable[static_cast<std::size_t>(c)]; };
    auto num = [&](int c) { return tvl::Atoi(t[static_cast<std::size_t>(c)]); };
    // The quantity is tested before o is touched, so a refused change leaves the message as it
    // came in. The reason is appended to error, which keeps any text already there.
    const int qty = num(ColQty);
    // Below what is filled the leaves would go negative: the trader is told rather than the
    // server left to refuse a quantity that cannot be.
    if (qty < order.CumExecQty) {
        error += tvl::FormatResText(ctx.Row.T(63550), {std::to_string(qty), std::to_string(order.CumExecQty)});
        return false;
    }
    // The message starts as a full copy of the order, so whatever the trader cannot edit keeps its
    // value. It must come first, as it would overwrite the quantity, display, account and other
    // fields set below.
    CopyOrderItemToMsg(order, o);
    o.AddReason(MsgReasons::Replace);
    o.OldQty = order.Qty;
    // The leaves move by the change in quantity. An order for 1000 with 400 filled has 600 left;
    // raised to 1500 it has 1500 + 600 - 1000 = 1100, and lowered to 400 it has 0.
    o.LvsQty = qty + order.LvsQty - order.Qty;
    o.OldAcct = order.Acct;
    o.ClOrdId.clear();
    o.Side = TvlGuiOrderSideStringToCode(t[ColSide]);
    o.Qty = qty;
    o.Sym = t[ColSym];
    o.Acct = t[ColAcct];
    o.ListingExch = ctx.ListingExch;
    o.Dest = t[ColDest];
    o.Strategy = t[ColStrategy];
    o.ExecBroker.clear();
    // The time in force stays the order's own: its cell cannot be edited here.
    if (on(ColStart)) o.StartTime = WireTime(t[ColStart]);
    if (on(ColEnd)) o.EndTime = WireTime(t[ColEnd]);
    if (on(ColDisplay)) o.Display = num(ColDisplay);
    // The cap needs the new leaves from above and applies even if the display cell is closed: with
    // 1100 left, a display of 2000 becomes 1100.
    o.Display = std::min(o.LvsQty, o.Display);
    ApplyStrategyCells(row, ctx.Row, o);
    // The caller learns here whether the minimum quantity came from an open cell; when it did not,
    // o still holds the order's own.
    keepMinQty = on(ColMinQty);
    if (keepMinQty)
        o.MinQty = num(ColMinQty);
    if (on(ColRisk)) {
        // The strategy and destination passed on are the edited ones, so this must stay below the
        // lines that set them.
        o.RiskFactor = ctx.RiskValue ? ctx.RiskValue(t[ColRisk], o.Strategy, o.Dest) : t[ColRisk];
        // With the aggression cell closed, the aggression follows the risk text. An open
        // aggression cell keeps its say.
        if (!on(ColAgg))
            o.ExecAggression = AggressionOfRisk(t[ColRisk], ctx.Row);
    }
    if (on(ColPairId)) o.PairId = TrimBlanks(t[ColPairId]);
    // A user cell the trader cannot edit leaves the order's user as it is.
    if (on(ColUser)) o.User = TrimBlanks(t[ColUser]);
    if (on(ColPeg) && !t[ColPeg].empty()) {
        // A text that is none of the four peg texts gives 0 and leaves ExecInst as it was, as an
        // empty cell does.
        const char peg = PegLetterOfText(t[ColPeg], ctx.Row);
        if (peg) {
            // The order's old peg word goes first, so the letter is there once.
            std::string kept;
            // Words other than peg letters keep their order and the new letter goes last: "X R"
            // changed to P becomes "X P", and "R" alone becomes "P" with no leading blank.
            for (const std::string& w : Tokens(o.ExecInst))
                if (!IsPegLetter(w))
                    kept += (kept.empty() ? "" : " ") + w;
            o.ExecInst = kept + (kept.empty() ? "" : " ") + std::string(1, peg);
        }
    }
    if (on(ColPctSlice)) o.PctPerSlice = num(ColPctSlice);
    // This runs last, so the callback sees the message with its final quantity, destination and
    // strategy.
    if (ctx.ApplyPriceType)
        ctx.ApplyPriceType(o, t[ColPrice], std::string());
    return true;
}

void BuildCancelOrder(const COrderUpdateItem& order, COrderMsg& o)
{
    // Only the reason, the record id and the account are set. Other fields stay as the caller left
    // them, so o should be a fresh message.
    o.AddReason(MsgReasons::Cancel);
    o.RecordId = order.RecordId;
    o.Acct = order.Acct;
}

} // namespace tvl::aoe
