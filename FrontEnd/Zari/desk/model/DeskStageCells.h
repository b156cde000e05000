// The desk stage pane's 22 columns: what a staged desk order and a live order sent from the stage
// show in each, which cells the trader edits in place, the marks of edited cells, sorting, totals.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

constexpr int kStageColumns = 22;
constexpr int kNoForwardFlag = 0x100;

// Heading text id, alignment, whether the trader may type in the cell, and the sort kind
// ('i' integer, 'd' number, 't' text, 0 none).
struct StageColumnInfo {
    unsigned Heading = 0;
    bool Right = false;
    bool ReadOnly = false;
    char Sort = 't';
};
const StageColumnInfo& StageColumn(int id);

// What the cells need beside the record: the resource texts and the shell's price description.
struct DeskStageContext {
    std::function<std::string(unsigned)> Text;
    std::function<std::string(const COrderUpdateItem&)> StatusText;
    std::function<void(const COrderUpdateItem&, std::string& price, double& number, std::string& kind)> PriceDescription;
    int PriceDecimals = 2;
    std::string T(unsigned id) const { return Text ? Text(id) : std::to_string(id); }
};

// The staged record's order terms as an order record (for the price description and the filter).
COrderUpdateItem StagedAsItem(const CDeskStageOrder& s);
// Gives a record read from the desk file (or made without them) its desk fields: the price
// description of its terms and the no-forward flag of its order flags; then its snapshot.
void FillDeskFields(CDeskStageOrder& s, const DeskStageContext& c);

std::string StageCellText(const CDeskStageOrder& s, int id, const DeskStageContext& c);
std::string LiveCellText(const COrderUpdateItem& o, int id, const DeskStageContext& c);
// A staged cell whose value differs from the record's snapshot.
bool StageCellChanged(const CDeskStageOrder& s, int id);
// A live cell whose typed text differs from what the order shows (the change a send replaces).
bool LiveCellChanged(const COrderUpdateItem& o, int id, const std::string& typed, const DeskStageContext& c);
// Ids a trader edits on a working live order.
bool IsLiveEditable(int id);

// Writes a cell typed in place into the staged record. False, changing nothing, for a read-only
// column or a text holding "~" or "|", which would end its field in the desk file and the drag.
bool ApplyStageEdit(CDeskStageOrder& s, int id, const std::string& text, const DeskStageContext& c);

// The price-type cell is open only for a price text with digits, parentheses or the decimal
// separator; the second price only for the stop-limit type (text 2712).
bool PriceTypeCellOpen(const std::string& priceText, char decimalSep = '.');
bool SecondPriceCellOpen(const std::string& typeText, const DeskStageContext& c);

// -1, 0 or 1 by the column's sort kind.
int CompareStageCells(int id, const std::string& a, const std::string& b);

bool IsBuySide(char side);
// The side code of a staged record (0 when none).
char StagedSide(const CDeskStageOrder& s);

// "HHMMSS" of a typed locate time ("09:30:00", "093000"); empty when it does not read as a time.
std::string LocateTimeOf(const std::string& typed);

} // namespace tvl::desk
