// The staged rows: list files, templates, drops, re-staged rejects, totals and sorting.
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"

#include "FrontEnd/Zari/aoe/model/AoeImport.h"
#include "FrontEnd/Zari/aoe/model/AoeOrderCells.h"
#include "FrontEnd/Zari/aoe/model/AoeSend.h"
#include "FrontEnd/Zari/aoe/model/DeskOrderFill.h"
#include "FrontEnd/Zari/staging/DeskStageDrag.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OrderCodes.h"
#include "utility/enums/MsgTags.h"

#include <algorithm>

namespace tvl::aoe {

namespace {

// A dropped limit price: two decimals, and the sub-cent ones the price has (0.1234, 10.125).
std::string DroppedPriceText(double price)
{
    // Six decimals are printed first, then zeros are dropped from the end until two decimals
    // remain: 10.5 becomes "10.500000" and then "10.50", while 0.1234 stops at "0.1234" because
    // its last digit is not a zero.
    std::string text = Format("%.6f", price);
    const std::size_t point = text.find('.');
    while (text.size() > point + 3 && text.back() == '0')
        text.pop_back();
    return text;
}

} // namespace

// The rules run before the row joins the list. The index returned holds only until rows are sorted
// or deleted.
int CAoeStagedList::ShowStagedOrder(const CStagedOrder& order, const CStageOverride* ov)
{
    CAoeRow row = RowFromStaged(order, ov, m_ctx);
    ApplyAllRules(row, m_ctx);
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

// Builds the row straight from the order message instead of going through CStagedOrder, and ticks
// it. FillOrderCells lays down the common cells first; the assignments after it add to them or
// replace them, so it has to stay ahead of them.
int CAoeStagedList::ShowRejectedOrder(const COrderMsg& o, const std::string& riskText)
{
    CAoeRow row;
    row.Checked = true;
    auto& t = row.Text;
    FillOrderCells(t, o, m_ctx);
    t[ColLocateQty] = std::to_string(o.LocateQty);
    // The peg of the instructions: the first of the peg letters they hold; none for others.
    for (unsigned i = 0; i < 4; ++i)
        if (o.ExecInst.find("RPMT"[i]) != std::string::npos) {
            // Text ids 6538 to 6541 follow the letters R, P, M, T in that order. Instructions
            // holding both P and M therefore show text 6539, since P is tried first.
            t[ColPeg] = m_ctx.T(6538 + i);
            break;
        }
    t[ColRisk] = riskText;
    // The price words of the order's price type, as the row was filled before it was sent (the
    // window sends no stop orders).
    switch (o.PriceType) {
    // Types 1, 2 and 6 use the same text ids as Drop does, so a dropped row and a returned one
    // read alike. Types 5 and 6 both put the limit in the price cell; 6 also fills the price type
    // cell.
    case 1: t[ColPrice] = m_ctx.T(2879); break;
    case 2: t[ColPrice] = m_ctx.T(3063); break;
    case 5: t[ColPrice] = Format("%.4f", o.LmtPrice); break;
    case 6:
        t[ColPrice] = Format("%.4f", o.LmtPrice);
        t[ColPriceType] = m_ctx.T(3064);
        break;
    case 13: t[ColPrice] = m_ctx.T(3064); break;
    case 14: t[ColPrice] = m_ctx.T(2880); break;
    case 15: t[ColPrice] = m_ctx.T(3065); break;
    // Any other type leaves the price cell as FillOrderCells left it.
    default: break;
    }
    t[ColTif] = TifCodeToString(o.Tif, 0, 0);
    const std::string yes = m_ctx.T(4689), no = m_ctx.T(4690);
    t[ColMoo] = o.Moo ? yes : no;
    t[ColMoc] = o.Moc ? yes : no;
    t[ColOpportunistic] = o.OpportunisticTrade ? yes : no;
    t[ColTakeLiq] = o.TakeLiquidity ? yes : no;
    // Keeps the last six characters, so a 14-character date and time is reduced to its time; a
    // text of six or fewer passes whole.
    auto tail = [](const std::string& s) { return s.size() > 6 ? s.substr(s.size() - 6) : s; };
    t[ColStart] = TimeCellText(ToTimeCTime(tail(o.StartTime)));
    t[ColEnd] = TimeCellText(ToTimeCTime(tail(o.EndTime)));
    t[ColRcvdTime] = TimeCellText(ToTimeCTime(o.OrderRcvdTime));
    // An order that carries no locate time is staged with the time it came back.
    t[ColLocateTime] = TimeCellText(ToTimeCTime(tail(o.LocateTime.empty() ? DateTimeNow() : o.LocateTime)));
    // These values are kept in the row's Data beside its cells, so the link to the user, batch and
    // parent survives the return to the list. The two parent flags are picked out of the order's
    // flag bits one by one.
    row.Data.User = o.User;
    row.Data.BatchId = o.BatchId;
    row.Data.ParentRecordId = o.ParentRecordId;
    row.Data.ParentFlag100 = (o.OrderFlags & 0x100) != 0;
    row.Data.ParentFlag1000000 = (o.OrderFlags & 0x1000000) != 0;
    // Reads the side cell, so it must come after the cells are filled.
    row.SideColour = static_cast<int>(SideColourOf(t[ColSide], m_ctx));
    ApplyAllRules(row, m_ctx);
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

// An index outside the list or the columns is ignored. The text is stored as given, without a
// check, and then only the rules that depend on the edited column run again.
void CAoeStagedList::EditCell(int r, int col, const std::string& text)
{
    if (r < 0 || r >= static_cast<int>(m_rows.size()) || col < 0 || col >= kAoeColumns)
        return;
    CAoeRow& row = m_rows[static_cast<std::size_t>(r)];
    row.Text[static_cast<std::size_t>(col)] = text;
    switch (col) {
    // The cases fall through on purpose: a new destination changes the strategies on offer, the
    // strategy decides its cells, and the slicing rules come last. A strategy edit enters this
    // chain at its second step, a slice or duration edit at its third.
    case ColDest: FillStrategyChoices(row, m_ctx); [[fallthrough]];
    case ColStrategy: ApplyStrategyRules(row, m_ctx); [[fallthrough]];
    case ColPctSlice:
    case ColDuration: ApplySlicingRules(row); break;
    case ColPrice: ApplyPriceRule(row, m_ctx); break;
    default: break;
    }
}

// Writes all rows, ticked or not, and leaves the list unchanged. The result is that of writing the
// file.
bool CAoeStagedList::SaveList(const std::string& path, int listTotal) const
{
    // LoadList compares the text after this "~" with its today argument, so callers must pass
    // today in the format DateNow gives.
    std::vector<std::string> lines{"~" + DateNow()};
    for (const CAoeRow& row : m_rows) {
        std::string line;
        // A text that cannot stand in a line (a "~") is left out rather than written as other fields.
        if (StagedFromRow(row, listTotal).Encode(line))
            lines.push_back(std::move(line));
    }
    return tvl::cache::WriteTextLines(path, lines);
}

// Adds to the rows already present instead of replacing them. Opened stays false when the file
// cannot be read, and OtherDay tells a list from another day apart from an empty one. With an
// override the file serves as a template, and its date no longer matters.
CAoeLoad CAoeStagedList::LoadList(const std::string& path, const CStageOverride* ov, bool keepAcrossDays,
                                  const std::string& today)
{
    CAoeLoad out;
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(path, lines))
        return out;
    out.Opened = true;
    // Marks where this load begins, so the rounding below leaves earlier rows out of its sum.
    const std::size_t first = m_rows.size();
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (line[0] == '~') {
            // SaveList puts the date line first, so a list from another day is turned away before
            // it has added a row.
            if (!ov && !keepAcrossDays && line.substr(1) != today) {
                out.OtherDay = true;
                return out;
            }
            continue;
        }
        CStagedOrder o;
        // A destination the library renames (text 4672) comes back under its new name (4673).
        o.Decode(line, m_ctx.T(4672), m_ctx.T(4673));
        ShowStagedOrder(o, ov);
        ++out.Added;
        // With an override its symbol is reported in place of the one in the line.
        if (!o.Sym.empty() || ov)
            out.Symbols.insert(ov ? ov->Sym : o.Sym);
    }
    // The last row takes the rounding, so the rows add up to the total asked for.
    if (ov && out.Added > 0) {
        // For a total of 100 spread as 33, 33 and 33 the sum is 99, so the last row becomes 33 +
        // 100 - 99 = 34.
        long long sum = 0;
        for (std::size_t i = first; i < m_rows.size(); ++i)
            sum += tvl::Atoi(m_rows[i].Text[ColQty]);
        CAoeRow& last = m_rows.back();
        last.Text[ColQty] = std::to_string(tvl::Atoi(last.Text[ColQty]) + ov->TotalQty - sum);
    }
    return out;
}

// Works in two passes: the first checks the price type of each line, the second adds the rows. One
// unsuitable line thus refuses the whole drop before the list has changed.
CAoeDrop CAoeStagedList::Drop(const std::string& text, const CAoeDefaults& d, const std::string& fields,
                              const RiskTextFn& riskText)
{
    CAoeDrop out;
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Moving to end + 1 lets the last line do without a line break: end is then the text size, and
    // the next start lies beyond it, which ends the loop. Blank lines are left out here.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        at = end + 1;
    }
    for (const std::string& line : lines) {
        CDeskStageOrder desk;
        desk.Decode(line);
        const std::string* pt = desk.Field(static_cast<int>(MsgTags::PriceType));
        const int type = pt ? tvl::Atoi(*pt) : 0;
        // A line without a price type counts as 0 and is refused too.
        if (type != 1 && type != 2 && type != 5 && type != 6) {
            out.Refused = true;
            return out;
        }
    }
    CDeskOrderTexts texts;
    texts.ExecAggression = [this](int code) { return AggressionText(code, m_ctx); };
    texts.AlgoParamValue = riskText;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CDeskStageOrder desk;
        desk.Decode(lines[i]);
        // The index i counts only the lines that were kept, not blank ones. The fields go onto the
        // desk order before SetFromDeskOrder reads it, so they reach the staged row.
        tvl::aoe::ApplyDeskStageDragFields(fields, i, desk);
        CStagedOrder o;
        SetFromDeskOrder(o, desk, texts);
        const int r = ShowStagedOrder(o);
        // The reference is taken after the row was added, and nothing is added while it is in use;
        // a push_back in between could leave it dangling.
        CAoeRow& row = m_rows[static_cast<std::size_t>(r)];
        auto& t = row.Text;
        // The defaults replace what the desk order brought, even when a default is empty. The
        // default account and price are not applied here, unlike in AddImportedRow.
        t[ColDest] = d.Dest;
        t[ColStrategy] = d.Strategy;
        t[ColAgg] = d.Agg;
        t[ColPctSlice] = d.Slices;
        t[ColMinVol] = d.MinVol;
        t[ColMaxVol] = d.MaxVol;
        t[ColDisplay] = d.Display;
        t[ColTargetVol] = d.TargetPctVol;
        t[ColMktStruct] = d.MktStruct;
        t[ColRatio] = d.Ratio;
        t[ColPairId] = d.PairID;
        t[ColLocateBroker] = d.LocateBroker;
        t[ColDuration] = d.Duration;
        t[ColStart] = TimeCellText(ToTimeCTime(d.Start));
        t[ColEnd] = TimeCellText(ToTimeCTime(d.End));
        // The desk order's price type becomes the row's price words: a limit keeps its price.
        const std::string* pt = desk.Field(static_cast<int>(MsgTags::PriceType));
        const int type = pt ? tvl::Atoi(*pt) : 0;
        const std::string* lmt = desk.Field(static_cast<int>(MsgTags::LmtPrice));
        // A price text set on the staged order wins over the price type. Otherwise type 6 with a
        // limit of 10.125 gives the price "10.125" and the price type text 3064, and a missing
        // limit shows as "0.00".
        if (!o.PriceText.empty())
            t[ColPrice] = o.PriceText;
        else if (type == 1)
            t[ColPrice] = m_ctx.T(2879);
        else if (type == 2)
            t[ColPrice] = m_ctx.T(3063);
        else
            t[ColPrice] = DroppedPriceText(lmt ? tvl::Atof(*lmt) : 0.0);
        if (!o.PriceTypeText.empty())
            t[ColPriceType] = o.PriceTypeText;
        else if (type == 6)
            t[ColPriceType] = m_ctx.T(3064);
        // ShowStagedOrder already ran the rules, but for the old destination and strategy, so they
        // must run again on the new cells.
        ApplyAllRules(row, m_ctx);
        out.AddedRows.push_back(r);
        if (!o.Sym.empty())
            out.Symbols.insert(o.Sym);
    }
    return out;
}

// Only an empty price, destination or strategy falls back to the defaults; side, symbol and
// quantity are taken as given. AddNewRows relies on this by passing three empty texts.
int CAoeStagedList::AddImportedRow(const std::string& side, const std::string& sym, int qty, const std::string& price,
                                   const std::string& dest, const std::string& strategy, const CAoeDefaults& d)
{
    CAoeRow row;
    auto& t = row.Text;
    t[ColSide] = side;
    t[ColSym] = sym;
    t[ColQty] = std::to_string(qty);
    t[ColPrice] = price.empty() ? d.Price : price;
    t[ColDest] = dest.empty() ? d.Dest : dest;
    t[ColStrategy] = strategy.empty() ? d.Strategy : strategy;
    t[ColAgg] = d.Agg;
    t[ColPctSlice] = d.Slices;
    t[ColMinVol] = d.MinVol;
    t[ColMaxVol] = d.MaxVol;
    t[ColAcct] = d.Acct;
    t[ColDisplay] = d.Display;
    t[ColTargetVol] = d.TargetPctVol;
    t[ColMktStruct] = d.MktStruct;
    t[ColRatio] = d.Ratio;
    t[ColPairId] = d.PairID;
    t[ColLocateBroker] = d.LocateBroker;
    t[ColDuration] = d.Duration;
    t[ColStart] = TimeCellText(ToTimeCTime(d.Start));
    t[ColEnd] = TimeCellText(ToTimeCTime(d.End));
    t[ColRcvdTime] = TimeCellText(CTime());
    // Skips the first eight characters and keeps the time. substr throws if the text is shorter
    // than that.
    t[ColLocateTime] = TimeCellText(ToTimeCTime(DateTimeNow().substr(8)));
    for (int c : {ColRefresh, ColPing, ColPremium, ColCash, ColLocateQty, ColMinQty})
        t[static_cast<std::size_t>(c)] = "0";
    t[ColTif] = "DAY";
    // A destination from an import line may come in any case, so it is raised here, before the
    // rules look at it.
    std::string& destText = t[ColDest];
    std::transform(destText.begin(), destText.end(), destText.begin(), [](unsigned char ch) { return std::toupper(ch); });
    row.SideColour = static_cast<int>(SideColourOf(side, m_ctx));
    ApplyAllRules(row, m_ctx);
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

// In template mode the whole template is loaded once for each line, with that line's quantity as
// the total to spread, and its date is ignored; options then play no part. Otherwise each line
// becomes one row filled up from options. A symbol named by several lines is returned once.
std::set<std::string> CAoeStagedList::ImportLines(const std::vector<CAoeImportLine>& lines, bool templateMode,
                                                  const std::string& templatePath, const CAoeDefaults& options,
                                                  const std::string& today)
{
    std::set<std::string> symbols;
    for (const CAoeImportLine& line : lines) {
        if (templateMode) {
            CStageOverride ov;
            ov.SideText = line.Side;
            ov.Sym = line.Sym;
            ov.PriceText = line.Price;
            ov.Dest = line.Dest;
            ov.Strategy = line.Strategy;
            ov.TotalQty = line.Qty;
            LoadList(templatePath, &ov, true, today);
        } else {
            AddImportedRow(line.Side, line.Sym, line.Qty, line.Price, line.Dest, line.Strategy, options);
        }
        symbols.insert(line.Sym);
    }
    return symbols;
}

int CAoeStagedList::AddNewRows(const std::string& side, const std::string& sym, int total, int count,
                               const CAoeDefaults& d)
{
    // Also keeps the division below from dividing by zero.
    if (count < 1)
        return -1;
    const int first = static_cast<int>(m_rows.size());
    // The first row takes the remainder, so the rows add up to the total: 100 over 3 gives 34, 33
    // and 33. The new rows stand together from the returned index on.
    for (int i = 0; i < count; ++i)
        AddImportedRow(side, sym, total / count + (i == 0 ? total % count : 0), std::string(), std::string(),
                       std::string(), d);
    return first;
}

// Counts all rows, ticked or not. A side that IsBuyOrder does not accept goes to the sell total.
CAoeTotals CAoeStagedList::Totals() const
{
    CAoeTotals t;
    for (const CAoeRow& row : m_rows) {
        const long long q = tvl::Atoi(row.Text[ColQty]);
        if (IsBuyOrder(TvlGuiOrderSideStringToCode(row.Text[ColSide])))
            t.Buy += q;
        else
            t.Sell += q;
    }
    return t;
}

// Compares by the kind of the column, so "9" comes before "10" in a number column. Rows that
// compare equal keep their present order. Sorting moves the rows themselves, so row indexes held
// from before no longer fit.
void CAoeStagedList::Sort(int col, bool ascending)
{
    if (col < 0 || col >= kAoeColumns)
        return;
    const CellKind kind = ColumnOf(col).Kind;
    auto less = [&](const CAoeRow& a, const CAoeRow& b) {
        const std::string& x = a.Text[static_cast<std::size_t>(col)];
        const std::string& y = b.Text[static_cast<std::size_t>(col)];
        switch (kind) {
        case CellKind::Check: return !a.Checked && b.Checked;
        case CellKind::Int: return tvl::Atoi(x) < tvl::Atoi(y);
        case CellKind::Dbl2:
        case CellKind::Dbl4: return tvl::Atof(x) < tvl::Atof(y);
        case CellKind::Time: return TimeOfCell(x).GetTime() < TimeOfCell(y).GetTime();
        case CellKind::Text:
            // Sorts by strength, not by spelling; texts that are not aggression words count as 0
            // and come first when ascending.
            if (col == ColAgg)
                return AggressionOfText(x, m_ctx) < AggressionOfText(y, m_ctx);
            return x < y;
        }
        return false;
    };
    // Descending swaps the arguments instead of negating the result: a negated test would call
    // equal rows less than each other, which stable_sort does not allow.
    if (ascending)
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
    else
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CAoeRow& a, const CAoeRow& b) { return less(b, a); });
}

int CAoeStagedList::CountChecked() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const CAoeRow& r) { return r.Checked; }));
}

void CAoeStagedList::SetAllChecked(bool on)
{
    for (CAoeRow& r : m_rows)
        r.Checked = on;
}

// The rows that stay keep their order but move up, so their indexes change.
void CAoeStagedList::DeleteChecked()
{
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [](const CAoeRow& r) { return r.Checked; }),
                 m_rows.end());
}

// An index out of range does nothing. Later rows move up by one, so a caller deleting several by
// index should start from the highest.
void CAoeStagedList::DeleteRow(int r)
{
    if (r >= 0 && r < static_cast<int>(m_rows.size()))
        m_rows.erase(m_rows.begin() + r);
}

} // namespace tvl::aoe
