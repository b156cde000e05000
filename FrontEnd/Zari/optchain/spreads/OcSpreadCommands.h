// The spread pane's context-menu commands without Qt: which of them the clicked spread and leg
// allow, and what deleting, adding, locking and removing legs does to the spreads.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <cstdint>

namespace tvl::optchain::spreads {

enum SpreadCommand : unsigned {
    ID_SPREAD_SEND = 1002, ID_SPREAD_LOAD = 1645, ID_SPREAD_SAVE = 1647, ID_SPREAD_FILTER = 1025,
    ID_EXPAND_ALL = 33179, ID_COLLAPSE_ALL = 33180, ID_DELETE_SPREAD = 40925, ID_DELETE_ALL = 40927,
    ID_ADD_OPTION_LEG = 40929, ID_ADD_STOCK_LEG = 40931, ID_LOCK_STOCK_LEG = 40933, ID_DELETE_LEG = 40942,
    ID_RESET_WIDTHS = 40947, ID_PNL_GRAPH = 40949, ID_SELECT_ALL = 57642,
};
// Entitlement bit of the first word that allows complex option orders (list files too).
constexpr std::uint32_t kComplexOptionsBit = 0x8000;

// What the last right-click found: the focused spread and, inside a legs grid, the leg.
struct SpreadClick {
    int Spread = -1;
    int Leg = -1;
};

bool SpreadCommandEnabled(const COcSpreadModel& model, const SpreadClick& click, std::uint32_t entitlement1, unsigned id);

// The number of option or stock leg rows of a spread (filled or not).
int LegRows(const COcSpread& s, bool stock);
// An empty buy option leg of ratio 1 at the end of the option legs; -1 when 12 are there.
int AddOptionLeg(COcSpreadModel& model, int spread);
// A buy stock leg of ratio 1 on the underlying: its chain row when the chain shows that symbol,
// else the symbol alone; -1 when the spread has its stock leg already.
int AddStockLeg(COcSpreadModel& model, int spread, const CSwRow* underlyingRow);
// A stock leg switched off is not sent and greyed; true when the leg is a stock leg.
bool ToggleStockLock(COcSpreadModel& model, int spread, int leg);
// Removes a leg of a CUSTOM spread that keeps at least one; false when refused.
bool DeleteLeg(COcSpreadModel& model, int spread, int leg);
// Expands or collapses every spread that has legs.
void SetAllExpanded(COcSpreadModel& model, bool expanded);

} // namespace tvl::optchain::spreads
