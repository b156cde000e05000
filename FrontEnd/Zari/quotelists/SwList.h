// CSwList: the stock watch list without its widget: the rows in display order, the key maps that take
// a pushed message to its rows, the repaint set, countdowns, entry within MaxStocks, and sorting.
#pragma once
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class CAlert2Msg;
class CQuoteMsg;
class CQuoteRplyMsg;
class CQuoteRqstMsg;

namespace tvl::quotelists {

// What the list needs of the program: its quote requests and the cache's records.
class IStockWatchHost {
public:
    virtual ~IStockWatchHost() = default;
    // A built quote request, to go out through the window list (the second flag passed on).
    virtual void RequestQuote(CQuoteRqstMsg& rqst, bool second) = 0;
    virtual void SubscribeSpreads(const std::vector<std::string>& names, bool on) {}
    // The cache's quote record of root and class, the imbalance record of a key, the position
    // record of "root-instrument"; null when none.
    virtual CQuoteInfo* FindQuote(const std::string& root, char cls) { return nullptr; }
    virtual const CMdxInfo* FindMdx(const std::string& key) { return nullptr; }
    virtual CPositionItemEx* FindPosition(const std::string& key) { return nullptr; }
    virtual bool IsSpread(const std::string& name) const { return false; }
    // The station's test of a market-data permission id (127 always passes): the first result
    // and, through second, the second.
    virtual bool IsPermitted(int id, bool& second) const
    {
        second = true;
        return true;
    }
    // "IBM.N" -> "IBM", "N"; "IBM" -> "IBM", "*".
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const;
    virtual std::string JoinSymbol(const std::string& root, char cls) const;
    // The listing exchange text of a quote record (the key of its imbalance record).
    virtual std::string QuoteExchange(const CQuoteInfo& q) const;
    // The application's special-instruction setting of quote requests (tag 336).
    virtual bool SpecialInstruction() const { return false; } // by design: no setting names it yet
    // [General] "Precision", the default price decimals.
    virtual int AppPrecision() const { return 2; }
    // [General] "MinPrecision": change texts lose their trailing zeros down to the decimals.
    virtual bool MinPrecision() const { return false; }
    // [General] "PrePostTrades": a trade reported outside regular hours (quote flag 0x40, with its
    // second size) counts as a trade.
    virtual bool ExtendedTrades() const { return false; }
    virtual bool ManagerMode() const { return false; }
    // [General] "RowHilite": 0 paints the selected row in the system's selection colours, 1 keeps
    // its colours and frames it twice.
    virtual int RowHilite() const { return 0; }
    // [General] "SizeHundreds" and the money "Decimals" flag, as the cells show sizes and amounts.
    virtual SwCellFormat CellFormat() const { return {}; }
};

// [SpecialValues] "MaxStocks" of $TvlValues.ini, read anew at every call (default 250).
int SwReadMaxStocks();

class CSwList {
public:
    CSwList(IStockWatchHost& host, CSwSettings& settings) : m_Host(host), m_S(settings) {}
    const IStockWatchHost& Host() const { return m_Host; }

    int Count() const { return int(m_Rows.size()); }
    CSwRow* Row(int i) { return i >= 0 && i < Count() ? m_Rows[i].get() : nullptr; }
    const CSwRow* Row(int i) const { return i >= 0 && i < Count() ? m_Rows[i].get() : nullptr; }
    // Distinct symbols of the list (the size of the symbol-to-rows map).
    int GetSymbolCount() const;
    bool Changed() const { return m_bChanged; }
    void SetChanged(bool on) { m_bChanged = on; }

    // A copy of the template at index (-1: the end); renumbers with renumber.
    CSwRow* InsertRow(const CSwRow& templ, bool renumber, int index = -1);
    // A blank row when the list holds fewer than MaxStocks symbols; -1 at the limit.
    int InsertBlankRow(int index);
    bool BelowLimit() const { return GetSymbolCount() < SwReadMaxStocks(); }
    // An edited symbol (trimmed, non-empty, different from the row's): the old symbol released,
    // the row reset to the text, the new symbol requested. False for a text holding '~' or a
    // control character (typed entries refuse them; nothing changes).
    enum class EditResult { Unchanged, Applied, Refused };
    EditResult OnSymbolEdited(int index, const std::string& text);
    // A spread row of the name before index (-1: at the end), subscribed; -1 at the MaxStocks limit.
    int InsertSpreadRow(const std::string& name, int index);
    // Drops the row's symbol subscription when no other row shows it; with deleteRow the row goes.
    void RemoveSymbol(int index, bool deleteRow);
    void Clear(bool cancelSubscriptions);

    // Every quote and spread row's subscription in one request (subscribe or cancel).
    void RequestQuotes(bool subscribe, bool second);
    // One symbol's request or cancellation.
    void RequestSymbol(const std::string& symbol, bool registering);

    // Pushed data and replies; each only queues the rows it changed for the next repaint.
    void OnQuoteReply(CQuoteRplyMsg& reply);
    void OnQuote(const CQuoteMsg& msg);
    void OnNewsHeadline(const std::vector<std::string>& symbols, int permission);
    void OnPosition(const std::string& symbol, char instrument);
    void AttachPositions();
    void OnMarketAlert(const CAlert2Msg& alert);
    void OnPriceAlert(const std::string& key);
    // A spread's new value: every row of the spread shows it.
    void OnSpreadChanged(CSpreadInfo& spread);
    // The first quote row showing the symbol, or -1 (a quote description asks for it again).
    int FindQuoteRow(const std::string& symbol) const;
    void ClearPositionLinks();
    // The rows waiting for a repaint, emptied.
    std::set<int> TakeRepaint();
    const std::set<int>& PendingRepaint() const { return m_Repaint; }
    // Once a second: the running marks count down; rows whose mark ended join the repaint set.
    void CountDownHighlights();
    void ResetHilites();
    void FormatRow(CSwRow& row);
    // The texts a pushed quote's change flags touch (bits of TextGroups), and nothing else.
    enum TextGroups : unsigned {
        gLast = 1, gSize = 2, gHigh = 4, gLow = 8, gOpen = 16, gVolume = 32, gExtra = 64, gChgOpen = 128,
        gChgHigh = 256, gChgLow = 512, gLastTrade = 1024, gRange = 2048, gAll = 0xFFF
    };
    void FormatTexts(CSwRow& row, unsigned groups);
    void RefreshRows();

    // Sorting by a column id: blank rows removed, then a stable sort (ties keep their order).
    static bool IsSortable(int column);
    void SortRows(int column, bool ascending);
    void ResortNow();
    // A header click: the same column flips, another starts ascending; false for a column that
    // cannot be sorted.
    bool OnHeaderClick(int column);
    int SortColumn() const { return m_nSortCol; }
    bool SortAscending() const { return m_bSortUp; }
    // -1, 0 or 1 by the column's key (a missing record counts 0 or the empty text).
    static int CompareRows(const CSwRow& a, const CSwRow& b, int column);

    // Row commands of the view.
    // Swaps a row with its neighbour above (delta -1) or below (+1); false at the edge.
    bool MoveRow(int index, int delta);
    // Moves a dragged row to a target position (the target row's place, or the end).
    bool MoveRowTo(int from, int to);
    // Two rows change places (each takes the other's index); both are repainted.
    bool SwapRows(int a, int b);
    // A row cleared and given a symbol without asking for its quote (the caller batches requests).
    void AssignSymbol(int index, const std::string& symbol);
    // Adds the symbol to the highlight-symbol set or removes it; its rows restart their marks.
    void ToggleHiliteSymbol(int index);
    // The alert countdowns of the rows (all: every row) back to 0.
    void ClearAlerts(const std::vector<int>& rows);
    // Symbols dropped from another window: pairs of symbol and name (the name stands in for an
    // empty symbol), appended and subscribed until MaxStocks; false when the limit stopped them.
    // `added` gets each added row's text, `addedNames` the name of its pair.
    bool DropSymbols(const std::vector<std::string>& symbols, const std::vector<std::string>& names,
                     std::vector<std::string>* added = nullptr, std::vector<std::string>* addedNames = nullptr);

    void RebuildKeyMaps();
    void RenumberRows();
    // Rows for a full symbol (quote-key map) or a root (symbol map).
    const std::vector<CSwRow*>* RowsOfKey(const std::string& key) const;
    const std::vector<CSwRow*>* RowsOfRoot(const std::string& root) const;

    // The list-file lines of the rows ("~~~" blank, '*' caption, else the symbol).
    std::vector<std::string> FileLines() const;
    // Rows from list-file lines after clearing the list; symbols beyond MaxStocks are not taken
    // (the answer is false then). Every symbol and spread is subscribed.
    bool LoadLines(const std::vector<std::string>& lines);
    // [General] MinPrecision for the change texts: trailing zeros past the decimals' minimum go.
    void SetMinPrecision(bool on) { m_bMinPrecision = on; }

private:
    void Attach(CSwRow& row);
    void AttachImbalance(CSwRow& row);
    bool Gate(int permission) const;
    static char Dir(double v) { return v > 0 ? 'U' : v < 0 ? 'D' : '?'; }
    std::string Price(const CQuoteInfo& q, double v) const;
    std::string Change(const CQuoteInfo& q, double v) const;
    void FillRequest(CQuoteRqstMsg& rqst, bool subscribe) const;
    bool ShownElsewhere(const CSwRow& row) const;

    IStockWatchHost& m_Host;
    CSwSettings& m_S;
    std::vector<std::unique_ptr<CSwRow>> m_Rows;
    std::unordered_map<std::string, std::vector<CSwRow*>> m_QuoteKeys, m_Roots;
    std::vector<std::string> m_KeyOrder; // distinct symbols in display order
    std::set<int> m_Repaint;
    bool m_bChanged = false;
    bool m_bMinPrecision = false;
    int m_nSortCol = -1;
    bool m_bSortUp = true;
};

} // namespace tvl::quotelists
