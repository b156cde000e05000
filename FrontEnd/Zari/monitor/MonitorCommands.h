// The monitor's commands: their ids, what every command's enabling rule reads, and the rule itself
// as one table, so the menus, the action popup and the hotkeys agree on when a command may run.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorColumns.h"

class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

class CSingleMonitorModel;

namespace cmd {
enum : unsigned {
    FilterEditColumn = 32846, FilterRemoveColumn = 32847, ExportAll = 32848, LinkSymbol = 32853,
    FilterToggle = 32875, FilterClear = 33177, FilterOpen = 33182, FilterSave = 33183, FilterSaveAs = 33184,
    QuickFill = 33242, PriorDate = 33243, ReplaceUnchanged = 33244, FilterOnCell = 33245,
    ExportSelected = 33270, ExportAllOrders = 33271, ExportSelectedOrders = 33272, CreateOco = 33283,
    CancelOco = 33284, AdjustOrders = 33301, QuickChange = 33348, ChangeSelectedTrades = 33350,
    CancelGroupOrders = 33377, Settings = 33378, OrderHistory = 33379, ChangeOrder = 33380, RequestStatus = 33382,
    CancelAll = 33383, CancelOrder = 33384, Maintenance = 33402, CancelBuys = 33428, CancelSells = 33429,
    CancelShorts = 33430, CancelSellsAndShorts = 33431, CancelSelected = 33440, ChangeSelected = 33441,
    CancelAcctOrders = 33453, Allocate = 33454, FilePrint = 57607, FilePrintDirect = 57608,
    FilePrintPreview = 57609, EditCopy = 57634, EditSelectAll = 57642,
};
} // namespace cmd

// The permission bits the commands read.
constexpr std::uint32_t kFeatureMaint = 0x8;             // Features: adjust, trade changes, maintenance
constexpr std::uint32_t kFeatureAllocate = 0x4000;       // Features: allocation
constexpr std::uint32_t kFeature3Oco = 0x80000;          // Features3: OCO groups
constexpr std::uint32_t kFeature4Change = 0x40000000;    // Features4: replaces and changes

// What the commands read besides the list model: the station's permissions and identity, the
// settings that steer them, the filter and the last right clicks.
struct CommandEnv {
    std::uint32_t Features = 0, Features3 = 0, Features4 = 0;
    char StationType = 0;          // of the login
    std::string TraderId;
    bool OwnStationOnly = false;   // the own-station restriction
    bool MultiCxlConfirm = false, OcoPartFill = false, CxlConfirm = false, StatusConfirm = false;
    std::time_t Now = 0;           // the server's time
    int HeaderColumn = -1;         // list column under the last header right click
    int ClickedRow = -1, ClickedColumn = -1;  // the last right-clicked cell
    bool ConfirmCancelBySymbol = false;  // ask before cancelling by symbol
    bool CopyOrderIds = false;     // an order-id update copies the exchange ids into the record
    bool FilterAny = false;        // the filter has a condition
    std::function<bool(int)> FilterHasCondition;  // ... for the column id
};

// A command's menu state; text replaces the item's text when set.
struct CommandState {
    bool enabled = false;
    std::optional<std::string> text;
};

inline bool IsTradeList(int list) { return list == 2 || list == 3; }
// The order's Station passes unless the restriction is on and it differs from the trader id.
bool IsOwnStationOrder(const std::string& station, const CommandEnv& env);
// The adjustment test on OrderFlags: neither a reduce-only 0x4 without 0x8, nor 0x20000 without 0x8.
bool PassesAdjustmentTest(int orderFlags);

// Helpers over the model's selection.
const CTmOrderRow* OrderRowAt(const CSingleMonitorModel& model, int index);
const CTmTradeRow* TradeRowAt(const CSingleMonitorModel& model, int index);
// The row at the selection mark when exactly one item is selected; null otherwise.
const CTmOrderRow* SingleSelectedOrder(const CSingleMonitorModel& model);
// The selected item indices in list order.
std::vector<int> SelectedInOrder(const CSingleMonitorModel& model);
bool RowOpen(const CTmOrderRow* row);
bool RowLeg(const CTmOrderRow* row);
bool RowComplexParent(const CTmOrderRow* row);

CommandState QueryCommand(unsigned id, const CSingleMonitorModel& model, const CommandEnv& env);
// The command ids the table knows (the menus and tests walk them).
const std::vector<unsigned>& MonitorCommandIds();

// A hotkey's command id: in the first range it stands for itself, in the second for itself minus
// 2000; nullopt outside both.
std::optional<unsigned> HotkeyCommandId(unsigned id, unsigned firstLow, unsigned firstHigh, unsigned secondLow,
                                        unsigned secondHigh);

} // namespace tvl::monitor
