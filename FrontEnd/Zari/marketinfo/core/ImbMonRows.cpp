// The imbalance monitor's rows: reloads, live show-or-hide, the filter, the order and the totals.
#include "FrontEnd/Zari/marketinfo/core/ImbMonRows.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "utility/convert/DateTimeText.h"

#include <algorithm>
#include <cstdlib>

namespace tvl::marketinfo {

namespace {

// The key joins symbol and market, so one symbol listed on two markets has two rows. AddRow,
// OnImbalance and Resort must all build it the same way.
std::string RowKey(const std::string& symbol, const std::string& market) { return symbol + "_" + market; }

// Three-way comparison that needs only "<"; Compare relies on the 0 for ties to keep the sort
// stable.
template <class T>
int Order(T a, T b) { return a < b ? -1 : b < a ? 1 : 0; }

} // namespace

bool CImbMonRows::MatchesSymbol(const std::string& symbol, const std::string& pattern)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos)
        return symbol == pattern;
    // For "AB*" the star is at 2, so "ABC" and "AB" match and "A" does not. Characters after the
    // star are not looked at: "A*B" acts like "A*".
    return symbol.compare(0, star, pattern, 0, star) == 0 && symbol.size() >= star;
}

bool CImbMonRows::Passes(const CMdxInfo& info) const
{
    // Only the list of the current mode counts, and an empty one sets no limit.
    bool symbol = true;
    if (!MultiSym && !Applied.empty())
        symbol = MatchesSymbol(info.Symbol, Applied);
    else if (MultiSym && !Symbols.empty())
        symbol = std::any_of(Symbols.begin(), Symbols.end(),
                             [&](const std::string& p) { return MatchesSymbol(info.Symbol, p); });
    // MinQty is held against the size of the imbalance, so -300 passes a minimum of 200. The
    // default minimum of 1 hides records whose imbalance is 0.
    return symbol && (!Matches || Matches(info)) && std::llabs(static_cast<long long>(info.Imbalance())) >= MinQty;
}

void CImbMonRows::AddRow(const std::string& key, const CMdxInfo& info)
{
    // The index is taken before the push, when the size equals the new row's position. The row
    // keeps the address of the record and not a copy, so the record must outlive the row. The
    // visible list is left alone until the next Resort.
    m_Index[key] = m_Rows.size();
    m_Rows.push_back({&info, Passes(info)});
}

void CImbMonRows::ReloadAll(const std::vector<const CMdxInfo*>& records, bool clear)
{
    if (clear) {
        m_Index.clear();
        m_Rows.clear();
    }
    for (const CMdxInfo* r : records)
        if (r != nullptr && IsEntitled(r->MarketId) && !m_Index.count(RowKey(r->Symbol, r->Exchange())))
            AddRow(RowKey(r->Symbol, r->Exchange()), *r);
    // Needed even when no row was added: it ends in Resort, which rebuilds the visible list and so
    // drops pointers to rows cleared above.
    ApplyFilter();
}

void CImbMonRows::OnImbalance(const CAlert2Msg& a, const std::function<const CMdxInfo*(const std::string&)>& find)
{
    if (!IsEntitled(a.QuoteEntitlement0))
        return;
    const std::string key = RowKey(a.Sym, a.Exchange());
    // The same tests as the filter, patterns included, so an update keeps a row a pattern showed.
    if (const auto it = m_Index.find(key); it != m_Index.end()) {
        // The tests read the stored record and not the alert, so the record must hold the new
        // values before this call. Only the flag changes here; Visible() shows the result after
        // the next Resort.
        m_Rows[it->second].Shown = Passes(*m_Rows[it->second].Info);
        return;
    }
    // Without a lookup function, or when it finds no record, no row is added.
    if (const CMdxInfo* info = find ? find(key) : nullptr)
        AddRow(key, *info);
}

void CImbMonRows::ApplyFilter()
{
    for (Row& r : m_Rows)
        r.Shown = Passes(*r.Info);
    Resort();
}

int CImbMonRows::Compare(const CMdxInfo& a, const CMdxInfo& b, int type)
{
    switch (type) {
    case 0: return Order(::ToTimeDisplay(a.Time()), ::ToTimeDisplay(b.Time()));
    case 1: return Order(a.Symbol, b.Symbol);
    case 2: return Order(a.Exchange(), b.Exchange());
    // Size decides and not side: -900 ranks above 500. Widening to long long comes before the
    // absolute value is taken.
    case 3: return Order(std::llabs(static_cast<long long>(a.Imbalance())), std::llabs(static_cast<long long>(b.Imbalance())));
    case 4: return Order(std::llabs(static_cast<long long>(a.MktImbalance())), std::llabs(static_cast<long long>(b.MktImbalance())));
    case 5: return Order(a.ClearingPrice(), b.ClearingPrice());
    case 6: return Order(a.ReferencePrice(), b.ReferencePrice());
    case 7: return Order(a.PairedQty(), b.PairedQty());
    default: return 0;
    }
}

void CImbMonRows::SortBy(int type, bool ascending)
{
    // An unknown type leaves the current order and direction as they were.
    if (type < 0 || type > 7)
        return;
    m_nSortType = type, m_bAscending = ascending;
    Resort();
}

// Another column always starts ascending. From the initial state, type 3 descending, a click on 3
// gives ascending, a click on 5 then ascending by 5, and a second click on 5 descending.
void CImbMonRows::ClickHeading(int type) { SortBy(type, type == m_nSortType ? !m_bAscending : true); }

void CImbMonRows::Resort()
{
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [&](const Row& a, const Row& b) {
        const int c = Compare(*a.Info, *b.Info, m_nSortType);
        // Descending tests c > 0 rather than negating the ascending test, because std::stable_sort
        // needs a comparison that is false for equal rows. Ties keep their earlier order in both
        // directions.
        return m_bAscending ? c < 0 : c > 0;
    });
    m_Visible.clear();
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        // Sorting moves rows, so every position in the index is written anew, hidden rows
        // included; OnImbalance would otherwise change the flag of another row.
        m_Index[RowKey(m_Rows[i].Info->Symbol, m_Rows[i].Info->Exchange())] = i;
        if (m_Rows[i].Shown)
            m_Visible.push_back(m_Rows[i].Info);
    }
}

ImbTotals CImbMonRows::Totals(const std::vector<const CMdxInfo*>& records)
{
    ImbTotals t;
    for (const CMdxInfo* r : records) {
        if (r == nullptr)
            continue;
        if (r->Imbalance() > 0)
            t.Buy += r->Imbalance();
        else
            t.Sell -= r->Imbalance();
    }
    // The floor keeps the scale above zero: totals of 10,000,000 and 5,000,000 give 50,000,000,
    // while 60,000,000 and 20,000,000 give 60,000,000.
    t.Scale = std::max({t.Buy, t.Sell, kMinScale});
    return t;
}

std::string CImbMonRows::CellText(const CMdxInfo& info, int type, const std::function<std::string(long long)>& qty,
                                  const std::function<std::string(double)>& price)
{
    // Without a formatter the plain number is written, so both function arguments may be empty.
    const auto q = [&](long long v) { return qty ? qty(v) : std::to_string(v); };
    const auto p = [&](double v) { return price ? price(v) : std::to_string(v); };
    switch (type) {
    case 0: {
        const std::string& t = info.Time();
        // Only times of 6 or 14 characters are shown; one of another length leaves the cell empty.
        return t.size() == 6 || t.size() == 14 ? ::ToTimeDisplay(t) : std::string();
    }
    case 1: return info.Symbol;
    case 2: return info.Exchange();
    case 3: return q(std::llabs(static_cast<long long>(info.Imbalance())));
    case 4: return q(std::llabs(static_cast<long long>(info.MktImbalance())));
    // A price the market has not given (0) is an empty cell, never "0.00".
    case 5: return info.ClearingPrice() > 0 ? p(info.ClearingPrice()) : std::string();
    case 6: return info.ReferencePrice() > 0 ? p(info.ReferencePrice()) : std::string();
    case 7: return q(info.PairedQty());
    default: return {};
    }
}

} // namespace tvl::marketinfo
