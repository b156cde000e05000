// CLoeList: the rows of the prepared-order list and the rules of its entry bar: what each entry
// writes into all rows or the selected ones, the arrow steps, the default rules of the list's side,
// live prices, and the rows a quote or alert marks for the next slow tick.
#pragma once
#include "FrontEnd/Zari/staging/StagedOrder.h"
#include "FrontEnd/Zari/desk/loe/model/LoeDefaults.h"
#include "FrontEnd/Zari/desk/loe/model/LoePriceCell.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvl::loe {

struct CLoeRow {
    std::string Sym;
    std::string QtyText;
    bool Checked = true;
    bool Selected = false; // the row's symbol cell is selected in the grid
    CLoePriceCell Cell;
};

// What the entry bar shows after a reset or a price step.
struct CLoeEntryShow {
    std::string PriceText, TypeText, AuxText;
};

class CLoeList {
public:
    CLoePriceContext Prices;
    CLoeDefaultSettings Defaults;
    CLoeLookups Lookups;
    std::string m_sideText;   // the side as last read from the side box
    std::string m_keptSide;   // the side and symbols the window was opened with
    std::vector<std::string> m_keptSymbols;
    bool m_anySelected = false;   // some cell of the grid is selected (a symbol cell or another)

    std::vector<CLoeRow>& Rows() { return m_rows; }
    const std::vector<CLoeRow>& Rows() const { return m_rows; }
    bool Buying() const { return m_sideText.find(Prices.Texts.Buy) != std::string::npos; }

    void Clear();
    // A row of a symbol with fresh defaults (ticked, the side's default rule).
    int AddSymbolRow(const std::string& sym);
    // The rows of the kept symbols, replacing every row.
    void LoadRowsFromList();
    // A row read back from its stored record; it has no quote until a quote reply attaches one.
    int AddOrderRow(const CStagedOrder& o);
    void RowToStagedOrder(const CLoeRow& row, CStagedOrder& o) const;

    // The rows the entry bar acts on: the selected ones, or all when none is selected.
    // A selection of other cells only chooses no row: the bar never reaches rows the trader did not pick.
    std::vector<int> ChosenRows() const;
    void ClearSelection();

    // The entry bar.
    void SetQuantityText(const std::string& text);
    void SetAuxPrice(double v);
    void SetPriceEntry(const std::string& text);
    void SetTypeText(const std::string& text);
    void SetDestination(const std::string& text);
    void SetAccount(const std::string& text);
    void SetTif(const std::string& text);
    void NudgeQuantity(int step);
    // The price step; the entry bar's new texts when every stepped row has the same rule.
    bool NudgePrice(double step, CLoeEntryShow& show);

    void InitRowPrice(CLoePriceCell& cell) const;
    // The entry bar's price and type for the list's side (PriceDef off: an empty price).
    CLoeEntryShow DefaultEntry() const;
    bool MostRowsHaveOpen() const;

    // Live prices on: rows follow their quotes again and return to the side's default rule; off:
    // they let go of their quotes, and with PriceAsNum a quote rule keeps its last number as fixed.
    void SetLive(bool on);
    void AttachQuote(int row, bool bidAskPermitted, bool quotePermitted);
    void RecomputePrices();

    // The rows in the order of a column (0 symbol, 1 quantity by number, 2 price by number where
    // both are numbers, else by text, 3 ticked first); equal rows keep their order. The symbol
    // maps follow and marks for the slow tick are dropped (they name rows by place).
    void SortRows(int columnId, bool ascending);

    // Marks for the slow tick: a quote by its full symbol, an alert by its root.
    void RebuildSymbolMaps();
    void MarkSymbol(const std::string& sym);
    void MarkRoot(const std::string& root);
    // The marked rows, forgotten as they are handed out.
    std::vector<int> TakeDirtyRows();

    static CLoeEntryShow ShowOf(const CLoePriceCell& c, const CLoeTexts& t);

private:
    std::vector<CLoeRow> m_rows;
    std::unordered_map<std::string, std::vector<int>> m_rowsBySymbol, m_rowsByRoot;
    std::set<int> m_dirtyRows;
};

} // namespace tvl::loe
