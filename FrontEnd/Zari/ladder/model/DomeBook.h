// CDomeBook: the book behind the ladder's two side lists: book rows per side in price order,
// rows keyed by participant or level, the aggregated book of the Brazilian market, level sizes,
// and the filling of the side grids' lines with running totals and level colours.
#pragma once
#include <functional>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomePrice.h"
#include "FrontEnd/Zari/book/L2BookModel.h"

namespace tvl::ladder {

// One book update as the book takes it.
struct DomeBookEntry {
    char action = 'A';   // 'A' add, 'C' change, 'D' delete, 'X' clear
    char side = 'B';     // 'S' asks, anything else bids
    int position = -1;
    PriceInt price = -1; // negative: keep the row's own
    int size = -1;
    int bookKind = 4;
    std::string time;
    std::string maker;
    std::string brokerName;
};

class CDomeBook {
public:
    // A position this far or farther is appended, not padded up to.
    static constexpr int kMaxPadding = 10000;
    static constexpr int kGridLines = 50;

    CDomeBook();
    ~CDomeBook();
    CDomeBook(const CDomeBook&) = delete;
    CDomeBook& operator=(const CDomeBook&) = delete;

    const std::vector<CBidAskRow*>& Side(bool bid) const { return bid ? bids_ : asks_; }
    CBidAskRow* FindKey(bool bid, const std::string& key) const;

    // A book update of kind 4; true when it was used. An 'X' asks the caller to reset the grids.
    bool OnBookUpdate(const DomeBookEntry& e);
    // Adds a copy of row to a side under key (its participant code when empty).
    CBidAskRow* AddRow(bool bid, const CBidAskRow& row, const std::string& key);
    void RemoveRow(bool bid, CBidAskRow* row);
    // A depth level on the book lists: keyed by level + 1.
    void OnDepthLevel(bool bid, int level, bool present, PriceInt price, int size, const std::string& time);
    // One row of a book reply; dropped when it has neither price nor size.
    void AddReplyRow(const DomeBookEntry& e);

    // One row per price, summed, participant "BVMF".
    const std::vector<CBidAskRow*>& Aggregate(bool bid);
    // Every row of both sides takes its participant's broker name again.
    void RefreshBrokerNames(const std::function<std::string(const std::string& code)>& nameOf);
    int LevelTotal(int level, bool bid) const;

    // The level colours; a new row takes the sixth pair.
    std::array<std::uint32_t, 6> levelBack{}, levelText{};
    // Points the lines at the rows shown (the aggregated list when aggregated) with running totals
    // and level colours; lines past the rows point at none.
    void Fill(bool bid, std::vector<CL2Row>& lines, bool aggregated);
    void Clear();
    std::size_t FreeCount() const { return free_.size(); }

private:
    CBidAskRow* NewRow(const CBidAskRow& from);
    void Insert(bool bid, CBidAskRow* row);
    void InsertSorted(bool bid, CBidAskRow* row);
    void Release(CBidAskRow* row);

    std::vector<std::unique_ptr<CBidAskRow>> owned_;
    std::vector<CBidAskRow*> bids_, asks_, free_;
    std::vector<CBidAskRow*> aggBids_, aggAsks_;
    std::unordered_map<std::string, CBidAskRow*> bidKeys_, askKeys_;
    std::map<int, int> bidLevelSizes_, askLevelSizes_;
};

// Whether a book reply resets the side grids (recreating their lines) instead of clearing the
// book: in the book layout for a Brazilian symbol with FullBrazil on, or when either grid has
// grown past 51 lines.
bool BookReplyResetsGrids(bool ladderLayout, bool brazil, bool fullBrazil, std::size_t bidLines, std::size_t askLines);
// The lines a side grid needs for rows shown: every row of a Brazilian book with FullBrazil on,
// else the fixed count.
std::size_t SideGridLines(bool brazil, bool fullBrazil, std::size_t rows);

} // namespace tvl::ladder
