// The market status window's line list: alerts in, records rebuilt, lines bound, sorted and totalled.
#include "FrontEnd/Zari/marketinfo/core/MdxLines.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"

#include <algorithm>

namespace tvl::marketinfo {

// Keeps the lines in a deque and a separate list of pointers to the rows on show. Alerts enter at
// the head after the entitlement and filter tests, and Rebuild appends lines made from cached
// records. AssignRows points the shown list at the first lines that pass the filter, and it must
// run again whenever lines are sorted or erased, because the pointers refer to deque elements.
// Alerts only set a dirty flag; OnTick later clears it and rebinds or sorts, so a burst of alerts
// costs one refresh.
bool CMdxLines::AddAlert(const CAlert2Msg& a)
{
    bool nasdaq = false, bovespa = false, tmx = false, arca = false;
    switch (a.MsgType) {
    case 90: break;
    case 167: nasdaq = true; break;
    case 181: bovespa = true; break;
    case 190: tmx = true; break;
    case 193: arca = true; break;
    default: return false;
    }
    m_bDirty = true;
    if (!IsEntitled(a.QuoteEntitlement0))
        return false;
    const std::uint32_t flags = a.AlertFlags();
    // Of NYSE's alerts only those that carry a category are status events.
    if (a.MsgType == 90 && (flags & 0x7F) == 0 && ((flags >> 8) & 0xE0) == 0)
        return false;
    AlertFacts facts;
    facts.Category[0] = static_cast<std::uint8_t>(flags & 0x7F);
    // Bit 4 is kept here, but the type 90 test above ignores it, so such an alert with that bit
    // alone makes no line.
    facts.Category[1] = static_cast<std::uint8_t>((flags >> 8) & 0xF0);
    facts.Nasdaq = nasdaq, facts.Bovespa = bovespa, facts.Tmx = tmx, facts.Arca = arca;
    facts.MarketCode = a.Exchange();
    facts.Time = a.Time17;
    facts.Symbol = a.Sym;
    // A filtered alert is dropped for good; loosening the filter later does not bring it back.
    if (IsAlertFiltered(Filter, facts))
        return false;
    Line line;
    if (m_Lines.size() >= kMaxLines) {
        // The shown rows may hold the oldest line (a list mostly hidden): its slot goes with it
        // until the tick binds the rows again.
        std::erase(m_Shown, &m_Lines.back().Row);
        // The storage of the last line is reused, which relies on SetFromAlert clearing the row
        // first. Adding and removing at the ends of a deque leaves pointers to the other elements
        // valid.
        line = std::move(m_Lines.back());
        m_Lines.pop_back();
    }
    line.FromRecord = false;
    line.Row.SetFromAlert(a, nasdaq, bovespa, tmx, arca, Texts);
    m_Lines.push_front(std::move(line));
    return true;
}

void CMdxLines::Rebuild(const std::vector<const CMdxInfo*>& records, bool blank, const std::string& market)
{
    if (blank) {
        m_Lines.clear();
        // The list is empty by now, so this just drops the pointers to the lines that were
        // cleared.
        AssignRows(true);
    } else if (!market.empty()) {
        // A list reply replaces what an earlier one of the same market listed.
        std::erase_if(m_Lines, [&](const Line& l) { return l.FromRecord && l.Row.MarketCode == market; });
    }
    if (!Filter.Symbols.empty()) {
        for (const CMdxInfo* info : records) {
            if (info == nullptr || !IsEntitled(info->MarketId) || IsInfoFiltered(Filter, *info))
                continue;
            if (!market.empty() && info->Exchange() != market)
                continue;
            // One record can make up to three lines: an indication and a halt give kinds 2 and 3.
            // IsInfoFiltered judged the record by its first category only, so a line of a category
            // switched off can still enter the list; AssignRows then hides it.
            const bool kinds[3] = {info->MktImbalanceSide() != 0 || info->IntradayImbalanceSide() != 0,
                                   info->IndicatorHigh() > 0 || info->IndicatorLow() > 0, info->HaltState() != 0};
            for (int k = 0; k < 3; ++k) {
                if (!kinds[k] || m_Lines.size() >= kMaxLines)
                    continue;
                Line line;
                line.FromRecord = true;
                line.Row.SetFromInfo(*info, k + 1, Texts);
                m_Lines.push_back(std::move(line));
            }
        }
    }
    // The rebuilt list is shown newest first; the trader's own sort column stays as it was.
    const int column = SortColumn;
    const bool ascending = Ascending;
    // This also rebinds the shown rows, which the erasing and appending above require.
    Sort(0, false);
    SortColumn = column, Ascending = ascending;
}

void CMdxLines::AssignRows(bool force)
{
    m_Shown.clear();
    for (const Line& l : m_Lines) {
        if (m_Shown.size() >= kShown)
            break;
        // Forcing skips the filter but not the kShown limit.
        if (force || !IsRowFiltered(Filter, l.Row))
            m_Shown.push_back(&l.Row);
    }
}

void CMdxLines::Sort(int column, bool ascending)
{
    SortColumn = column, Ascending = ascending;
    // The sort moves lines between slots, so the old pointers would show other rows until
    // AssignRows runs. Lines that compare equal keep their order in both directions.
    std::stable_sort(m_Lines.begin(), m_Lines.end(), [&](const Line& a, const Line& b) {
        const int c = CompareMdxRows(a.Row, b.Row, column);
        return ascending ? c < 0 : c > 0;
    });
    AssignRows(false);
}

bool CMdxLines::OnTick()
{
    if (!m_bDirty)
        return false;
    m_bDirty = false;
    if (LiveSort && SortColumn >= 0)
        Sort(SortColumn, Ascending);
    else
        AssignRows(false);
    return true;
}

void CMdxLines::ClickHeading(int column)
{
    if (column < 0 || column > 9)
        return;
    Sort(column, column == SortColumn ? !Ascending : true);
}

MdxTotals CMdxLines::Totals(const std::vector<const CMdxInfo*>& records, const std::set<std::string>& symbols)
{
    MdxTotals t;
    for (const CMdxInfo* r : records) {
        if (r == nullptr || (!symbols.empty() && !symbols.count(r->Symbol)))
            continue;
        // Sell imbalances are negative, so subtracting them adds their size: -300 raises the sell
        // total by 300.
        const int m = r->MktImbalance(), i = r->IntradayMktImbalance();
        if (m > 0)
            t.MarketBuy += m;
        else if (m < 0)
            t.MarketSell -= m;
        if (i > 0)
            t.IntradayBuy += i;
        else
            t.IntradaySell -= i;
    }
    return t;
}

} // namespace tvl::marketinfo
