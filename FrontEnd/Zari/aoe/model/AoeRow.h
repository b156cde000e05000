// CAoeRow: one staged row as the grid shows it (the cell texts, which cells the trader may edit,
// their colours and option lists), filled from a staged order and read back into one.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/OrderRowData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tvl::aoe {

struct CAoeRow {
    bool Checked = false;
    std::array<std::string, kAoeColumns> Text;
    std::array<bool, kAoeColumns> Editable{};
    std::array<bool, kAoeColumns> CanEnable{};
    std::array<std::uint32_t, kAoeColumns> Colour{};
    std::array<std::vector<std::string>, kAoeColumns> Options;
    COrderRowData Data;
    int SideColour = kOtherSideColour;
    bool Finished = false;    // the row's order has nothing left to work (leaves below 1)
};

// What the rows need of the running program: texts by id, real destinations, the locate option.
struct CAoeRowContext {
    std::function<std::string(unsigned)> Text;
    // The real destination of an equity destination name; empty for one the shell does not know.
    std::function<std::string(const std::string&)> RealDest;
    bool LocateOption = false;    // the station's locate bit: short rows take a locate broker
    std::string DecimalSeparator = ".";   // the user's, set by the shell at start-up
    std::string T(unsigned id) const { return Text ? Text(id) : std::string(); }
};

// The side colour of a side text: buy when it holds text 2709, else sell when it holds 2710.
std::uint32_t SideColourOf(const std::string& side, const CAoeRowContext& ctx);
// The quantity of a list-template row: total x percent / 100, rounded half up.
int TemplateQty(int total, double listPct);

// The row of a staged order; with an override the side, symbol, price, destination and strategy
// come from it and the quantity is its share of the override's total. The rules are not run.
struct CStageOverride {
    std::string SideText, Sym, PriceText, Dest, Strategy;
    int TotalQty = 0;
};
CAoeRow RowFromStaged(const CStagedOrder& order, const CStageOverride* ov, const CAoeRowContext& ctx);
// The staged order of a row; ListPct is the row's share of listTotal (0 below a total of 1).
CStagedOrder StagedFromRow(const CAoeRow& row, int listTotal);

// The four row rules, in the order the views run them.
void FillStrategyChoices(CAoeRow& row, const CAoeRowContext& ctx);
void ApplyStrategyRules(CAoeRow& row, const CAoeRowContext& ctx);
void ApplySlicingRules(CAoeRow& row);
void ApplyPriceRule(CAoeRow& row, const CAoeRowContext& ctx);
void ApplyAllRules(CAoeRow& row, const CAoeRowContext& ctx);

// The time-in-force list of a row: "DAY" alone in market mode 'L', else each time in force the
// trader is offered, in the window's own order.
std::vector<std::string> TifChoicesOf(char marketMode, const std::vector<std::string>& offered);

// The time cell's text of a time ("HH:MM:SS"; midnight for the zero time) and back.
std::string TimeCellText(CTime t);
CTime TimeOfCell(const std::string& text);

} // namespace tvl::aoe
