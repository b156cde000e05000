// The imbalance monitor's rows, free of Qt: one row per cache record (symbol and market), which
// rows show (symbol or symbol patterns, the column filter, MinQty), their order by a column type,
// the visible rows in order for drawing and alternating colours, and the buy and sell totals.
#pragma once
#include <functional>
#include <map>
#include <unordered_map>
#include <set>
#include <string>
#include <vector>

class CAlert2Msg;
class CMdxInfo;

namespace tvl::marketinfo {

struct ImbTotals {
    long long Buy = 0, Sell = 0; // the sell total without its sign
    long long Scale = 0;         // the larger total, at least 50,000,000
};

class CImbMonRows {
public:
    static constexpr long long kMinScale = 50'000'000;

    bool MultiSym = false;
    std::string Applied;           // the single-symbol mode's symbol
    std::set<std::string> Symbols; // symbols or patterns ("AB*") of multi-symbol mode
    int MinQty = 1;
    // The trader's entitlement for a market id other than 127; null allows all.
    std::function<bool(int id)> Entitled;
    // The column filter's verdict on a record; null passes.
    std::function<bool(const CMdxInfo&)> Matches;

    // Records of the cache that have no row yet get one (clearing drops every row first).
    void ReloadAll(const std::vector<const CMdxInfo*>& records, bool clear);
    // A pushed alert: its record's row shows or hides by the same tests as ApplyFilter; a record
    // without a row gets one. find looks a record up by "%s_%s" of symbol and market.
    void OnImbalance(const CAlert2Msg& alert, const std::function<const CMdxInfo*(const std::string&)>& find);
    // Every row shown or hidden by the symbol tests, the column filter and MinQty; then a resort.
    void ApplyFilter();
    // Sorting by a column type (0-7); a heading click on the sorted column reverses.
    void SortBy(int type, bool ascending);
    void ClickHeading(int type);
    void Resort();

    // The visible rows in order (a row's index here is its place for the alternating colours).
    const std::vector<const CMdxInfo*>& Visible() const { return m_Visible; }
    std::size_t RowCount() const { return m_Rows.size(); }
    int SortType() const { return m_nSortType; }
    bool Ascending() const { return m_bAscending; }

    // "*" first matches every symbol, "*" at k matches the first k characters, else equality.
    static bool MatchesSymbol(const std::string& symbol, const std::string& pattern);
    // -1, 0 or 1 in ascending order by the column type.
    static int Compare(const CMdxInfo& a, const CMdxInfo& b, int type);
    static ImbTotals Totals(const std::vector<const CMdxInfo*>& records);
    // The cell text by column type, with the program's quantity and price forms.
    static std::string CellText(const CMdxInfo& info, int type, const std::function<std::string(long long)>& qty,
                                const std::function<std::string(double)>& price);

private:
    struct Row {
        const CMdxInfo* Info;
        bool Shown;
    };
    bool IsEntitled(int id) const { return id == 127 || !Entitled || Entitled(id); }
    bool Passes(const CMdxInfo& info) const;
    void AddRow(const std::string& key, const CMdxInfo& info);

    std::unordered_map<std::string, std::size_t> m_Index; // key to row
    std::vector<Row> m_Rows;
    std::vector<const CMdxInfo*> m_Visible;
    int m_nSortType = 3;
    bool m_bAscending = false;
};

} // namespace tvl::marketinfo
