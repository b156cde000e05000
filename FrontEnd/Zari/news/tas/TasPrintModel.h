// CTasPrintModel: the rules of the time and sales grid without a widget. It filters pushed prints
// and quotes, works out ticks, keeps the best bid and offer per market centre, formats the rows and
// colours their cells, lays them onto 150 recycled grid rows, and pages through stored history.
#pragma once
#include "FrontEnd/Zari/news/tas/TasContext.h"
#include "FrontEnd/Zari/news/tas/TasTypes.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tvl::tas {

// The window's symbol as the model matches messages against it.
struct TasWindowSymbol {
    std::string RootSymbol;
    char MarketSuffix = 0; // '*' when the symbol has none, 0 when there is no symbol
    std::string RequestedSymbol;
};

// A request the model asks the window to send for more history.
struct HistoryAsk {
    int LongTime = 0;
    char Direction = '<';
    int Count = 0;
    std::string Id;
};

// A small map in insertion order: what it holds is saved and listed in the order it was added.
template <class V>
class OrderedMap {
public:
    V* Find(const std::string& key)
    {
        for (auto& [k, v] : m_Items)
            if (k == key)
                return &v;
        return nullptr;
    }
    const V* Find(const std::string& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    V& operator[](const std::string& key)
    {
        if (V* v = Find(key))
            return *v;
        return m_Items.emplace_back(key, V{}).second;
    }
    void Erase(const std::string& key)
    {
        std::erase_if(m_Items, [&](const auto& p) { return p.first == key; });
    }
    void Clear() { m_Items.clear(); }
    bool Empty() const { return m_Items.empty(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<std::pair<std::string, V>> m_Items;
};

class CTasPrintModel {
public:
    explicit CTasPrintModel(const ITasContext& context);
    ~CTasPrintModel();

    TasSettings Settings;
    TasWindowSymbol Window;
    bool HistoryMode = false;
    // The description text of the symbol (from the description reply or a history reply).
    std::string Description;

    // ---- live mode ----
    // Filters, ticks and queues one pushed message; true when a row was queued.
    bool AddQuote(TasPrint msg);
    // Lays the queued rows onto the grid rows from the newest position; older ones are recycled.
    void FlushRows();
    void PreallocateRows();
    void ClearRows();
    // The snapshot reply after subscribing; false when it is not for the window's symbol.
    bool OnQuoteReply(const std::vector<TasPrint>& items);
    void ReformatRows();
    // The broker names of every shown row looked up again (the broker list changed).
    void RefreshBrokerNames();
    void RecomputeRows();
    // The grid's body rows, top to bottom (live rows, or the history page in history mode).
    std::vector<const CTasRow*> ShownRows() const;
    std::size_t FreeRowCount() const { return m_FreeRows.size(); }
    std::size_t QueuedRowCount() const { return m_Rows.size(); }
    const CTasRow* NextFreeRow() const { return m_FreeRows.empty() ? nullptr : m_FreeRows.back(); }

    // ---- history mode ----
    // Adds a reply's items (false when it is empty or for another symbol). direction is the
    // reply's request type, requested the number of records it says were asked for.
    bool StoreHistory(const std::vector<TasPrint>& items, char direction, int requested);
    void ShowHistoryPage(int pageRows);
    // The next page older or newer, or what the window must ask the server for; nothing while a
    // request is outstanding.
    std::optional<HistoryAsk> PageOlder(int pageRows, bool pending);
    std::optional<HistoryAsk> PageNewer(int pageRows, bool pending);
    void ClearHistory();
    std::size_t HistoryCount() const { return m_History.size(); }
    const TasPrint* FirstShown() const { return m_FirstShown; }
    const TasPrint* LastShown() const { return m_LastShown; }

    // ---- symbol-list mode ----
    void AddSymbol(const std::string& symbol, const std::string& fullSymbol);
    // True when the root has no market suffix left (the window then unsubscribes it).
    bool RemoveSymbol(const std::string& symbol, const std::string& fullSymbol);
    void ClearSymbolMaps();
    const OrderedMap<std::string>& ListedMarkets() const { return m_ListedMarkets; }
    const OrderedMap<std::string>& DisplayMarkets() const { return m_DisplayMarkets; }
    // The full symbols of the list, JoinSymbol(root, letter) of every root and letter.
    std::vector<std::string> ListedSymbols() const;

    // ---- drawing and copying ----
    std::uint32_t CellColor(const CTasRow& row, int type) const;
    // The shown rows as text: per row the texts of the columns whose width is at least 1, each
    // after a tab but the first grid column's; rows joined by "\r\n".
    std::string CopyText(const std::vector<TasColumn>& gridColumns) const;

    void FormatRow(CTasRow& row) const;
    // The tick rule on one print against a state.
    static void WorkOutTick(TasPrint& p, TickState& s);
    const BboRecord* FindBbo(const std::string& key) const { return m_Bbo.Find(key); }

private:
    bool PassesMarket(const TasPrint& m) const;
    bool PassesKind(const TasPrint& m) const;
    bool PassesFilters(const TasPrint& m) const; // irregular, size, mixed lots
    void UpdateBbo(const TasPrint& m);
    std::string ListedLetters(const std::string& root) const;
    bool NationalPasses(char market, const TasPrint& row) const;
    bool HasStar(const TasPrint& row) const;
    CTasRow* TakeRow();
    void Assign(CTasRow& row, const TasPrint& item) const;
    bool ItemPassesSnapshot(const TasPrint& item) const;

    const ITasContext& m_Context;
    std::vector<std::unique_ptr<CTasRow>> m_Pool;
    std::list<CTasRow*> m_Rows;  // newest first
    std::vector<CTasRow*> m_FreeRows;
    std::vector<CTasRow*> m_GridRows; // top to bottom
    std::list<TasPrint> m_History;    // newest first
    const TasPrint* m_FirstShown = nullptr;
    const TasPrint* m_LastShown = nullptr;
    const TasPrint* m_PrevFirstShown = nullptr;
    std::vector<std::unique_ptr<CTasRow>> m_HistoryRows; // top to bottom
    TickState m_CurrentTick;
    OrderedMap<TickState> m_SymbolTicks;
    OrderedMap<std::string> m_ListedMarkets, m_DisplayMarkets, m_DisplayRoot;
    OrderedMap<BboRecord> m_Bbo;
};

} // namespace tvl::tas
