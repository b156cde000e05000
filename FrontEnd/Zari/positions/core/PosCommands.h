// The commands of the position list: which are enabled for the selection, tab, station and
// permissions, and what the Qt-free ones do (closes, cancels, spread closes, separators, moves,
// hiding, links, conversion reset); the window runs the ones that need a widget.
#pragma once
#include <string>

#include "FrontEnd/Zari/positions/core/PosHotkeys.h"

namespace tvl::positions {

// The command ids of the list's menus.
enum PsCommand : unsigned {
    kCloseHalf = 33121, kCloseQuarter = 43001, kCloseWhole = 33191,
    kOpenBuy = 33188, kOpenSell = 33189, kOpenShort = 33190,
    kClose100 = 33122, kClose75 = 33124, kClose50 = 33126, kClose25 = 33128, kCloseMoc = 33275, kClosePriced = 33337,
    kCloseAll = 33139, kCloseAllMoc = 33276, kCloseAllPriced = 33338, kCloseLongs = 33142, kCloseShorts = 33159,
    kCloseCalls = 33319, kClosePuts = 33320,
    kCancelAll = 33196, kCancelBuys = 33197, kCancelSells = 33198, kCancelClass3 = 33199, kCancelClass4 = 33200,
    kCancelAccount = 33453, kCancelGroup = 33377,
    kOpenMonitor = 33187, kLinkSymbol = 32904, kSymbolToAll = 32853,
    kInsertSeparator = 33194, kDeleteSeparator = 33195, kMoveUp = 33192, kMoveDown = 33193,
    kHideRows = 33204, kShowHidden = 33205, kConversionReset = 33201,
    kNewLocate = 33333, kEditLocate = 33334, kNewOpening = 33125, kEditOpening = 33123, kExercise = 33280,
    kAllocate = 33202, kFees = 33173, kSettings = 33175,
    kEditCondition = 32846, kRemoveCondition = 32847, kFilterOnCell = 33203, kClearFilter = 33177,
    kLoadFilter = 33182, kSaveFilter = 33183, kSaveFilterAs = 33184, kReloadFilter = 32875,
    kRowEntry = 32775, kRowDepth = 32797, kRowTas = 32808, kRowChart = 32817, kRowStockChart = 33394,
    kCopy = 57634, kSelectAll = 57642, kPrint = 57607, kPrintDirect = 57608, kPrintPreview = 57609,
};

// What the enabling rules read besides the list.
struct PsCommandState {
    int linkGroup = 0;
    bool managerMode = false;
    int headerColumn = -1;          // list column under the last header right click
    bool headerColumnFiltered = false;
    int clickedItem = -1, clickedColumn = -1;  // the last right-clicked cell
    bool filterHasConditions = false;
};

class CPosCommands {
public:
    CPosCommands(CPosListModel& model, CPosHotkeys& hotkeys, IPosShell& shell, IPosOrderGate& gate)
        : model_(model), hotkeys_(hotkeys), shell_(shell), gate_(gate) {}

    // The order-entry settings MultiCoverConfirm and MultiCxlConfirm.
    bool multiConfirm = false;
    bool multiCancelConfirm = false;

    bool IsEnabled(unsigned id, const PsCommandState& state) const;
    // Runs a Qt-free command; false when the id is not one of them (or it is disabled).
    bool Run(unsigned id, const PsCommandState& state);

    // The closes of 33122..33338 over the selected rows (percent, kind 19/20/21/58/59).
    void ClosePositions(int percent, int kind, bool marketOnClose, bool priced);
    // 33196..33200: side filter 59..63.
    void CancelBySide(unsigned id);
    void CancelByAccountOrGroup(bool group);
    // A spread row closed whole (2612), by half (6347) or a quarter (7484): every leg passes the
    // gate's checks first, nothing is sent unless all do, then the spread order goes through the
    // gate once. False when nothing was sent.
    bool CloseSpread(CPosRow& row, const std::string& actionText);
    // 33201: a conversion and an opening-position reset for every selected row with an opening
    // position; the number of rows sent.
    int ResetConversion();
    std::string DefaultCloseDestination(const CQuoteInfo* quote);

private:
    bool OneRowWithSymbol(bool allowSpreadContext) const;
    bool AnySelectedWithSymbol(bool excludeSpreadContext, bool excludeLegOnly) const;

    CPosListModel& model_;
    CPosHotkeys& hotkeys_;
    IPosShell& shell_;
    IPosOrderGate& gate_;
};

} // namespace tvl::positions
