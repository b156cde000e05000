// The news window's headline list without a widget: which headlines are taken (entitlement, the
// window's symbols, the services list, duplicates), 500 rows newest first, and the texts a row shows.
#pragma once
#include "msg/marketdata/news/NewsFields.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tvl::news {

constexpr std::size_t kMaxNewsRows = 500;

// One headline of the list.
struct NewsRow {
    bool Hot = false;
    std::string Service, Date, StoryNo, Time, Headline;
    std::vector<std::string> Symbols;
    std::string SymbolsText; // the non-empty symbols joined by ", ", at most 250 characters

    static NewsRow From(const tvl::msg::news::NewsHeadlineData& h);
};

// The services list and how it applies.
struct NewsServiceFilter {
    bool Enabled = true;
    int HideServices = 1;          // 1: listed services are hidden; 0: only they are shown
    std::vector<std::string> Services; // upper-case
    bool Passes(const std::string& service) const;
};

class CNewsHeadlineList {
public:
    NewsServiceFilter Filter;
    bool MultiSym = false;
    // The symbol of the last request; "***" until the first, so that it is never taken for a repeat.
    std::string CurrentSymbol = "***";
    // The symbols of multi-symbol mode, in the order they were added.
    std::vector<std::string> SymbolMap;
    // The trader's entitlement to a quote-entitlement id (127 always passes).
    std::function<bool(int)> Entitled = [](int id) { return id == 127; };

    // A pushed headline: symbol test, entitlement, a non-empty text; enters at the top.
    bool AddPushed(const tvl::msg::news::NewsHeadlineData& h, int entitlement);
    // A reply for key: items appended in order, then newest first and cut to 500. False when the
    // reply is for another symbol than the current one (single-symbol mode).
    bool AddReply(const std::string& key, const std::vector<std::pair<tvl::msg::news::NewsHeadlineData, int>>& items);
    // The rows and the duplicate map emptied (a new single-symbol request, the settings).
    void Clear();
    // Multi-symbol mode: the rows that only the removed symbol needed go, and their story numbers
    // may come back.
    void RemoveSymbolRows(const std::string& symbol);
    bool InSymbolMap(const std::string& symbol) const;
    void AddToSymbolMap(const std::string& symbol);
    bool RemoveFromSymbolMap(const std::string& symbol);

    const std::vector<NewsRow>& Rows() const { return m_Rows; }
    // Column 0: the date, a blank, and hours and minutes of the time.
    static std::string TimeColumnText(const std::string& time);

private:
    bool AddRow(NewsRow row, bool append);
    std::vector<NewsRow> m_Rows; // top to bottom
    std::set<std::string> m_Seen;
};

// "SymbolList": each symbol before a comma at position 1 or later; text after the last comma is
// dropped, and a comma at the very start ends the reading.
std::vector<std::string> ParseNewsSymbolList(const std::string& text);
std::vector<std::string> SplitServices(const std::string& text);

} // namespace tvl::news
