// The options risk view's rules: the row map and the list, cell texts in the money format, the
// colour rules, the comparator, the totals with include-hidden, and the hedge marks.
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"
#include "gui/payload/DragAndDropInfo.h"

#include "FrontEnd/Zari/cache/PositionSums.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace tvl::positions {

namespace {

// The one mapping from a column id to a field of the position record; cell texts, sort values,
// comparisons and totals all read through it. An id without a money field gives 0, so callers test
// IsGroupNumber first where a real zero must differ from no value.
double GroupField(const CItemInfo& g, int column)
{
    switch (column) {
    case 2: return g.DeltaExposure;
    case 3: return g.Realised;
    case 4: return g.OpenProfit;
    case 5: return g.TotalProfit;
    case 6: return g.DayProfit;
    case 9: return g.GammaExposure;
    case 10: return g.ThetaExposure;
    default: return 0;
    }
}

// Must list the same ids as the cases of GroupField: an id missing here gets no text, no total and
// no sort order, and one without a case there would show as zero.
bool IsGroupNumber(int column) { return (column >= 2 && column <= 6) || column == 9 || column == 10; }

// Needs only operator<, so it serves strings, numbers and the hedge flag alike; false sorts before
// true.
template <class T>
int Cmp(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Exactly zero takes the plain text colour, neither of the two given.
RiskColour BySign(double v, RiskColour above, RiskColour below)
{
    return v > 0 ? above : (v < 0 ? below : RiskColour::Text);
}

} // namespace

// Decides whether the row belongs in the list and records the answer in inList without touching
// list_, so the caller must bring the list in line. A hidden row stays out even when the filter
// accepts it.
bool CRiskModel::Passes(RiskRow& row)
{
    row.inList = !filter || filter(row);
    if (row.hidden)
        row.inList = false;
    return row.inList;
}

// Appends without looking for the row first, so it must not be in list_ already, or it would be
// listed and totalled twice. The row goes to the end; sorting is left to the caller.
void CRiskModel::Offer(RiskRow& row)
{
    if (Passes(row))
        list_.push_back(&row);
}

RiskRow* CRiskModel::Find(const std::string& key)
{
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : it->second.get();
}

// Rebuilds everything from the cache, so separator rows and hidden states are lost while the sort
// column and direction stay.
void CRiskModel::LoadPositions(const std::vector<std::pair<std::string, CItemInfo*>>& groups)
{
    // The two lists hold plain pointers into rows_, which owns the rows, so they are emptied
    // before the rows are freed.
    list_.clear();
    hidden_.clear();
    rows_.clear();
    for (const auto& [key, group] : groups)
        AddGroupRow(key, group);
    ComputeTotals();
    if (sortCol_ >= 0)
        SortRows(sortCol_, sortUp_);
}

// The new row starts visible, even if the one it replaces was hidden, and lands at the end of the
// list when the filter lets it through. No sort follows here.
void CRiskModel::AddGroupRow(const std::string& key, CItemInfo* group)
{
    auto row = std::make_unique<RiskRow>();
    row->key = key;
    row->group = group;
    if (auto it = rows_.find(key); it != rows_.end()) {
        // The replaced row leaves the list with its record, so nothing keeps a freed row.
        list_.erase(std::remove(list_.begin(), list_.end(), it->second.get()), list_.end());
        hidden_.erase(std::remove(hidden_.begin(), hidden_.end(), it->second.get()), hidden_.end());
        rows_.erase(it);
    }
    // The reference is taken before the move because the pointer is empty afterwards; the row
    // itself stays at the same address inside the map.
    RiskRow& r = *row;
    rows_[key] = std::move(row);
    Offer(r);
    // In manager mode the totals are not refreshed per added group; LoadPositions still computes
    // them once at its end.
    if (!managerMode)
        ComputeTotals();
}

// The rows stay in the map and the list with a null group, which is why the methods here test
// group before reading it. Separator rows have an empty underlying and keep the record they own.
void CRiskModel::DetachGroups()
{
    for (auto& [key, row] : rows_)
        if (row->group && !row->group->Underlying.empty())
            row->group = nullptr;
}

// Runs the filter again over every row in rows_. The list comes back in key order, so places set
// by MoveRow or DropRow are lost, and a sort column, once chosen, is applied again.
void CRiskModel::RebuildList()
{
    for (RiskRow* r : list_)
        r->inList = false;
    list_.clear();
    for (auto& [key, row] : rows_)
        Offer(*row);
    ComputeTotals();
    if (sortCol_ >= 0)
        SortRows(sortCol_, sortUp_);
}

// A row without a label is freed here, so the caller must not use its pointer afterwards.
void CRiskModel::HideRows(const std::vector<RiskRow*>& rows)
{
    for (RiskRow* r : rows) {
        // The pointer leaves the list before the row may be freed below.
        list_.erase(std::remove(list_.begin(), list_.end(), r), list_.end());
        r->inList = false;
        if (r->HasLabel()) {
            r->hidden = true;
            hidden_.push_back(r);
        } else {
            for (auto it = rows_.begin(); it != rows_.end(); ++it)
                if (it->second.get() == r) {
                    rows_.erase(it);
                    break;
                }
        }
    }
    ComputeTotals();
}

// An index equal to the list size appends. The totals need no refresh, as the new record is the
// row's own and empty.
bool CRiskModel::InsertBlank(int index)
{
    if (index < 0 || index > static_cast<int>(list_.size()))
        return false;
    auto row = std::make_unique<RiskRow>();
    // The counter never goes back, so a key is not reused after a separator is deleted.
    row->key = "\x01blank-" + std::to_string(++blanks_);
    row->owned = std::make_unique<CItemInfo>();
    row->group = row->owned.get();
    row->inList = true;
    // The list takes its pointer before ownership moves into the map, which leaves the local
    // pointer empty.
    list_.insert(list_.begin() + index, row.get());
    rows_[row->key] = std::move(row);
    return true;
}

// Only separators own their record, so a null owned marks a group row and refuses the delete.
bool CRiskModel::DeleteBlank(int index)
{
    if (index < 0 || index >= static_cast<int>(list_.size()) || list_[static_cast<std::size_t>(index)]->owned == nullptr)
        return false;
    // A copy, since the erase from the map frees the row and the key string in it.
    const std::string key = list_[static_cast<std::size_t>(index)]->key;
    list_.erase(list_.begin() + index);
    rows_.erase(key);
    return true;
}

// Swaps the two places, so a step other than 1 or -1 would exchange distant rows rather than shift
// those between. A target outside the list changes nothing.
bool CRiskModel::MoveRow(int index, int step)
{
    const int to = index + step;
    if (index < 0 || to < 0 || index >= static_cast<int>(list_.size()) || to >= static_cast<int>(list_.size()))
        return false;
    std::swap(list_[static_cast<std::size_t>(index)], list_[static_cast<std::size_t>(to)]);
    return true;
}

bool CRiskModel::DropRow(int from, int to)
{
    const int n = static_cast<int>(list_.size());
    // Dropping a row before itself or before its next neighbour leaves the order as it is, so both
    // count as no move.
    if (from < 0 || from >= n || to < 0 || to > n || to == from || to == from + 1)
        return false;
    RiskRow* row = list_[static_cast<std::size_t>(from)];
    list_.erase(list_.begin() + from);
    // Taking the row out shifts the later ones up by one. With A B C D, from 0 to 2 leaves B C D
    // and inserts at 1, giving B A C D: A stands before C as asked.
    list_.insert(list_.begin() + (to > from ? to - 1 : to), row);
    return true;
}

void CRiskModel::ShowHidden()
{
    for (RiskRow* r : hidden_) {
        // Cleared before Offer, which would otherwise refuse the row again.
        r->hidden = false;
        Offer(*r);
    }
    hidden_.clear();
    ComputeTotals();
    if (sortCol_ >= 0)
        SortRows(sortCol_, sortUp_);
}

// Changes the list only: totals and sort order are not refreshed, and a row that comes back is
// appended at the end.
int CRiskModel::UpdateRow(RiskRow& row)
{
    if (row.inList) {
        const bool stays = (!filter || filter(row)) && !row.hidden;
        if (stays)
            return 0;
        list_.erase(std::remove(list_.begin(), list_.end(), &row), list_.end());
        row.inList = false;
        return -1;
    }
    Offer(row);
    return row.inList ? 1 : 0;
}

// The result points at the row's own copy, not at the cache, and the next look at the same row may
// overwrite its values. Null means that no quote was ever found for it.
const RiskQuote* CRiskModel::QuoteOf(RiskRow& row)
{
    // The row follows the underlying's record: every look reads its values as they are now. Once
    // found, the last values stay while the cache has no record to give.
    if (row.group && findQuote)
        if (std::optional<RiskQuote> now = findQuote(row.group->Underlying))
            row.quote = std::move(now);
    return row.quote ? &*row.quote : nullptr;
}

std::string CRiskModel::GetColumnText(RiskRow& row, int column)
{
    if (!row.HasLabel())
        return {};
    const CItemInfo& g = *row.group;
    if (column == 0)
        return g.Underlying;
    if (column == 1)
        return g.Acct;
    if (IsGroupNumber(column))
        return FormatCurrency(GroupField(g, column), false, display.showCents);
    if (column == 7 || column == 11 || column == 12) {
        const RiskQuote* q = QuoteOf(row);
        if (!q || !q->hasLastSale)
            return {};
        // The volatility is a fraction, so 0.256 shows as 25.60.
        if (column == 7)
            return Format("%.2f", q->volatility * 100);
        // The change in the decimals of the quote's own prices, the last price in the trader's.
        if (column == 12)
            return Format("%.*f", QuotePriceDecimals(q->priceDisplay, display.priceDecimals), q->netChange);
        const std::string last = Format("%.*f", display.priceDecimals, q->last);
        if (display.tickArrows && q->lastTick == 'U')
            return "+ " + last;
        if (display.tickArrows && q->lastTick == 'D')
            return "- " + last;
        return last;
    }
    return {};
}

// Empty for a column that has no money field or that the user did not choose for totalling.
std::string CRiskModel::GetTotalText(int column) const
{
    if (!IsGroupNumber(column) ||
        std::find(display.totalCols.begin(), display.totalCols.end(), column) == display.totalCols.end())
        return {};
    return FormatCurrency(GroupField(totals_, column), false, display.showCents);
}

// Gives raw numbers, so volatility stays a fraction here, unlike in the text. The 0 for a missing
// group or quote cannot be told from a real zero.
double CRiskModel::GetColumnValue(RiskRow& row, int column)
{
    if (!row.group)
        return 0;
    if (IsGroupNumber(column))
        return GroupField(*row.group, column);
    if (column == kHedgeColumn)
        return row.group->AutoHedge ? 1 : 0;
    if (column == 7 || column == 11 || column == 12) {
        const RiskQuote* q = QuoteOf(row);
        if (!q)
            return 0;
        return column == 7 ? q->volatility : (column == 11 ? q->last : q->netChange);
    }
    return 0;
}

RiskColour CRiskModel::CellColour(RiskRow& row, int column)
{
    if (!row.group)
        return RiskColour::Text;
    const CItemInfo& g = *row.group;
    // Whole-row colouring replaces the column rules entirely, so every cell of the row gets the
    // same colour. Without a last sale or a tick direction the tick rule gives plain text.
    if (display.wholeRow) {
        if (display.wholeRowRule == 0)
            return BySign(g.NetShares, RiskColour::Long, RiskColour::Short);
        const RiskQuote* q = QuoteOf(row);
        if (q && q->hasLastSale && q->lastTick == 'D')
            return RiskColour::Negative;
        if (q && q->hasLastSale && q->lastTick == 'U')
            return RiskColour::Positive;
        return RiskColour::Text;
    }
    // The column indexes the table directly and must be an id it covers.
    switch (kRiskColumnTable[column].colour) {
    case RiskColourRule::NetQty: return BySign(g.NetShares, RiskColour::Long, RiskColour::Short);
    case RiskColourRule::Sign: return BySign(GroupField(g, column), RiskColour::Long, RiskColour::Short);
    case RiskColourRule::Money:
        // Net change comes from the quote, and GroupField would give 0 for it.
        if (column == 12) {
            const RiskQuote* q = QuoteOf(row);
            return q ? BySign(q->netChange, RiskColour::Positive, RiskColour::Negative) : RiskColour::Text;
        }
        return BySign(GroupField(g, column), RiskColour::Positive, RiskColour::Negative);
    default: return RiskColour::Text;
    }
}

int CRiskModel::CompareRows(RiskRow& a, RiskRow& b, int column, bool ascending)
{
    if (!a.group || !b.group)
        return 0;
    int r = 0;
    if (column == 0)
        r = Cmp(a.group->Underlying, b.group->Underlying);
    else if (column == 1)
        r = Cmp(a.group->Acct, b.group->Acct);
    else if (IsGroupNumber(column))
        r = Cmp(GroupField(*a.group, column), GroupField(*b.group, column));
    else if (column == kHedgeColumn)
        r = Cmp(a.group->AutoHedge, b.group->AutoHedge);
    else if (column == 7 || column == 11 || column == 12) {
        const RiskQuote* qa = QuoteOf(a);
        const RiskQuote* qb = QuoteOf(b);
        if (!qa || !qb)
            return 0;
        r = column == 7 ? Cmp(qa->volatility, qb->volatility)
                        : (column == 11 ? Cmp(qa->last, qb->last) : Cmp(qa->netChange, qb->netChange));
    }
    // Negating the result keeps ties at 0, so the stable sort leaves equal rows in their existing
    // order in both directions.
    return ascending ? r : -r;
}

// Remembers the column and direction first, so later rebuilds can repeat the sort.
void CRiskModel::SortRows(int column, bool ascending)
{
    sortCol_ = column;
    sortUp_ = ascending;
    // Blank separator rows leave the list before sorting.
    list_.erase(std::remove_if(list_.begin(), list_.end(),
                               [](RiskRow* r) {
                                   if (r->group && !r->group->Underlying.empty())
                                       return false;
                                   r->inList = false;
                                   return r->owned != nullptr;
                               }),
                list_.end());
    // The separators are freed only now that the list has let go of them.
    for (auto it = rows_.begin(); it != rows_.end();)
        it = it->second->owned != nullptr ? rows_.erase(it) : std::next(it);
    std::stable_sort(list_.begin(), list_.end(),
                     [&](RiskRow* a, RiskRow* b) { return CompareRows(*a, *b, column, ascending) < 0; });
}

// The same column again reverses the direction; a different one starts ascending.
void CRiskModel::SortByColumn(int column)
{
    SortRows(column, column == sortCol_ ? !sortUp_ : true);
}

void CRiskModel::AddGroup(CItemInfo& into, const CItemInfo& g)
{
    tvl::cache::AddCount(into.NetShares, g.NetShares);
    into.Realised += g.Realised;
    into.OpenProfit += g.OpenProfit;
    into.TotalProfit += g.TotalProfit;
    into.DayProfit += g.DayProfit;
    into.DeltaExposure += g.DeltaExposure;
    into.GammaExposure += g.GammaExposure;
    into.ThetaExposure += g.ThetaExposure;
}

// With totals shown neither as a row nor in the status bar nothing is computed, and totals_ keeps
// its earlier values.
void CRiskModel::ComputeTotals()
{
    if (display.totalsRowPos == -1 && !display.totalsInStatus)
        return;
    // The mark is carried across the Clear because it is not a sum and AddGroup does not restore
    // it.
    const bool mark = totals_.AutoHedge;
    totals_.Clear();
    totals_.AutoHedge = mark;
    for (RiskRow* r : list_)
        if (r->group)
            AddGroup(totals_, *r->group);
    if (display.includeHidden && display.totalsRowPos != -1)
        for (auto& [key, row] : rows_) {
            // Of the rows outside the list, only those with a net quantity of zero count, and they
            // must still pass the filter. A hidden group with 100 shares stays out of the totals.
            if (!row->group || row->inList || row->group->NetShares != 0)
                continue;
            if (!filter || filter(*row))
                AddGroup(totals_, *row->group);
        }
}

// Switching the mark on recalculates this group at once; switching it off only clears the flag.
// The broadcast comes last, after the change is complete.
bool CRiskModel::ClickHedge(RiskRow& row)
{
    if (!HedgeEnabled() || !row.group)
        return false;
    row.group->AutoHedge = !row.group->AutoHedge;
    if (row.group->AutoHedge && hedgeNow)
        hedgeNow(*row.group);
    if (broadcast)
        broadcast();
    return true;
}

// Works on listed rows only, so hidden or filtered groups keep their marks. One broadcast follows
// the loop instead of one per row.
void CRiskModel::SetAllHedgeMarks(bool mark)
{
    if (!HedgeEnabled())
        return;
    for (RiskRow* r : list_) {
        if (!r->group)
            continue;
        r->group->AutoHedge = mark;
        if (mark && hedgeNow)
            hedgeNow(*r->group);
    }
    if (broadcast)
        broadcast();
}

// The mark is its own state, not derived from the rows: if it is off while every row is marked,
// the click turns it on and marks them all again.
bool CRiskModel::ClickTotalsHedge()
{
    if (!HedgeEnabled())
        return false;
    totalsMark_ = !totalsMark_;
    SetAllHedgeMarks(totalsMark_);
    return true;
}

std::string CRiskModel::BuildDragText(const RiskRow* mark, const std::vector<RiskRow*>& selected)
{
    auto add = [](CDragAndDropInfo& info, const RiskRow* row) {
        if (row == nullptr || !row->HasLabel())
            return;
        info.m_lstFirst.push_back(row->group->Underlying);
        info.m_lstSecond.push_back(row->group->Underlying);
        info.m_lstThird.push_back(row->group->Acct);
    };
    CDragAndDropInfo first, second;
    add(first, mark);
    // The mark row is skipped here because it already went into the first payload.
    for (const RiskRow* row : selected)
        if (row != mark)
            add(second, row);
    std::string text;
    if (!first.m_lstFirst.empty())
        text = first.IncodeFixString();
    if (!second.m_lstFirst.empty())
        text += second.IncodeFixString();
    return text;
}

// Enabled is the default: any id outside the table answers true.
bool CRiskModel::IsCommandEnabled(int id)
{
    static constexpr int kIdle[] = {33121, 33122, 33124, 33126, 33128, 33173, 33188, 33189,
                                    33190, 33191, 33196, 33197, 33198, 33199, 33200};
    return std::find(std::begin(kIdle), std::end(kIdle), id) == std::end(kIdle);
}

} // namespace tvl::positions
