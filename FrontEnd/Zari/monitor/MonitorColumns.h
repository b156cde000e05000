// The monitor's two column catalogues (order ids 1-49 and 200-238, trade ids 50-114) with headers,
// alignment and permission gates, the default layouts, the saved sort codes and every cell text.
#pragma once
#include <cstdint>
#include <string>

class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

class IMonitorTexts;

// The five lists of the monitor.
enum MonitorList { kAllOrders = 0, kOpenOrders = 1, kTrades = 2, kPriorTrades = 3, kPriorOrders = 4 };
inline bool IsOrderList(int list) { return list == kAllOrders || list == kOpenOrders || list == kPriorOrders; }

// Station permission words that open the gated columns: gate A is bit 0x1000000 of Features,
// gates B1 and B2 bits 0x10000 and 0x20000 of Features4.
struct MonitorGates {
    std::uint32_t Features = 0;
    std::uint32_t Features4 = 0;
    bool GateA() const { return (Features & 0x1000000u) != 0; }
    bool Open(char gate) const {
        switch (gate) {
        case 'A': return GateA();
        case '1': return (Features4 & 0x10000u) != 0;
        case '2': return (Features4 & 0x20000u) != 0;
        default: return true;
        }
    }
};

struct ColumnDef {
    int id;
    int header;           // resource string id, 0 when the header is the literal
    const char* literal;  // header written in the code, else null
    char align;           // 'L', 'R', 'C'
    char gate;            // 0, 'A', '1', '2'
};

// The catalogue entry of an id, null when the id is not in that catalogue.
const ColumnDef* FindOrderColumn(int id);
const ColumnDef* FindTradeColumn(int id);
const ColumnDef* FindColumn(int list, int id);
// Every id of both catalogues, in ascending order, and their count.
const int* AllColumnIds(int& count);
constexpr int kColumnIdLimit = 239;  // ids run below this

// The header text of a catalogue entry.
std::string HeaderText(const ColumnDef& def, const IMonitorTexts& texts);

// Column ids of a layout when its settings key is missing.
const char* DefaultColumnIds(int list);

// Saved sort codes: 2k+1 ascending and 2k+2 descending for the column of pair k; 0 or an unknown
// pair is no sort. ColumnForSortCode gives -1 for no sort.
int ColumnForSortCode(int list, int code);
// The code of a column id; columns without a pair of their own save the first column's code.
int SortCodeForColumn(int list, int id, bool ascending);

// What the cell texts need beside the row.
struct CellContext {
    const IMonitorTexts& texts;
    MonitorGates gates;
    bool abbrevSide = false;
    int avgPricePrec = 4;   // [General] AvgPricePrec
    bool decimals = true;   // [Zari] Decimals
};

// The text of one cell; empty for a row without record, an id outside the catalogue or a closed gate.
std::string OrderCellText(const CTmOrderRow& row, int id, const CellContext& ctx);
std::string TradeCellText(const CTmTradeRow& row, int id, const CellContext& ctx);

// "%b %d, %y" of a "YYYYMMDD" maturity; empty when empty.
std::string MaturityText(const std::string& maturity);
// 'B' "BID", 'F' "FAR", 'M' "MID", 'N' "NEAR", 'O' "OFFER", 'P' "MARKET", else empty.
const char* CrossLmtPriceText(char code);
// The price of an order or trade for sorting: the limit price when above 0, else the stop price
// when above 0, else 0.
double SortPrice(double lmtPrice, double stpPrice);

} // namespace tvl::monitor
