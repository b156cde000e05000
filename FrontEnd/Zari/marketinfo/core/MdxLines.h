// The market status window's line list, free of Qt: live alerts at the head (at most 10000 lines),
// the cache's records for the chosen symbols, the lines shown (the first 1000 that pass the
// display filter), the sort and the imbalance totals of the status bar.
#pragma once
#include "FrontEnd/Zari/marketinfo/core/MdxFilter.h"
#include "FrontEnd/Zari/marketinfo/core/MdxRow.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class CAlert2Msg;
class CMdxInfo;

namespace tvl::marketinfo {

struct MdxTotals {
    long long IntradayBuy = 0, IntradaySell = 0, MarketBuy = 0, MarketSell = 0; // sells without their sign
};

class CMdxLines {
public:
    static constexpr std::size_t kMaxLines = 10000, kShown = 1000;

    MdxFilter Filter;
    MdxTexts Texts;
    // The trader's entitlement for an id other than 127 (127 needs none); null allows all.
    std::function<bool(int id)> Entitled;
    bool LiveSort = false;
    int SortColumn = -1;
    bool Ascending = true;

    // A pushed alert by its message type (90, 167, 181, 190, 193); true when it made a line. Any
    // alert of these types marks the list dirty.
    bool AddAlert(const CAlert2Msg& alert);
    // The cache's records for the symbol set: blanking drops every line first; a market code
    // replaces only that market's record lines. Then the display binding and the time sort.
    void Rebuild(const std::vector<const CMdxInfo*>& records, bool blank, const std::string& market);
    // The first kShown lines that pass the display filter (all lines when forced).
    void AssignRows(bool force);
    void Sort(int column, bool ascending);
    // The 2-second tick: true when something changed and the list needs repainting.
    bool OnTick();
    // A heading clicked: the same column again reverses, another starts ascending.
    void ClickHeading(int column);

    const std::vector<const CMdxRow*>& Shown() const { return m_Shown; }
    std::size_t LineCount() const { return m_Lines.size(); }
    bool Dirty() const { return m_bDirty; }

    static MdxTotals Totals(const std::vector<const CMdxInfo*>& records, const std::set<std::string>& symbols);

private:
    struct Line {
        CMdxRow Row;
        bool FromRecord = false;
    };
    bool IsEntitled(int id) const { return id == 127 || !Entitled || Entitled(id); }

    std::deque<Line> m_Lines;
    std::vector<const CMdxRow*> m_Shown;
    bool m_bDirty = false;
};

} // namespace tvl::marketinfo
