// The staged view's 58 logical columns: the staged-order field each shows, its heading text, how
// its cell reads and writes, and the cells the strategy rules govern.
#pragma once
#include "FrontEnd/Zari/staging/StagedOrder.h"

#include <array>
#include <cstdint>

namespace tvl::aoe {

enum AoeCol : int {
    ColSel, ColSide, ColSym, ColDest, ColStrategy, ColQty, ColAgg, ColRefresh, ColPing, ColPctSlice, ColMinVol,
    ColMaxVol, ColPrice, ColAcct, ColDisplay, ColStart, ColEnd, ColDuration, ColPremium, ColRatio, ColCash,
    ColPairId, ColPeg, ColPriceTol, ColIgnSize, ColIgnPct, ColTilt, ColQtyTolSize, ColMktStruct, ColOrderCompl,
    ColAuction, ColTargetVol, ColTargetPrice, ColEspPriceType, ColReactPrice, ColQtyTolPct, ColSor, ColMaxHighDev,
    ColMaxLowDev, ColExecPriceLmt, ColAvgPriceLmt, ColMoo, ColMoc, ColOpportunistic, ColTakeLiq, ColSizeLow,
    ColSizeMax, ColLocateBroker, ColRcvdTime, ColRisk, ColLocateQty, ColLocateTime, ColPriceType, ColTif, ColMinQty,
    ColUser, ColPegDiff, ColDiscretion, kAoeColumns
};

enum class CellKind : std::uint8_t { Check, Text, Int, Dbl2, Dbl4, Time };

struct AoeColumn {
    unsigned Title = 0;   // heading text id
    CellKind Kind = CellKind::Text;
    bool Right = false;   // right-aligned
    int CStagedOrder::*I = nullptr;
    double CStagedOrder::*D = nullptr;
    std::string CStagedOrder::*S = nullptr;
    CTime CStagedOrder::*T = nullptr;
};
const AoeColumn& ColumnOf(int col);

// The 44 parameter cells the strategy rules open and close.
const std::array<int, 44>& ParameterColumns();
// The column a parameter bit of the strategy table opens (-1 for none).
int ColumnOfParam(std::uint64_t bit);

// Widths of a fresh layout: the columns a new window shows.
std::array<int, kAoeColumns> DefaultWidths();

// Colours of the grid's cells and sides (0xRRGGBB).
constexpr std::uint32_t kEditableColour = 0xE6E6E6, kReadOnlyColour = 0x606060;
constexpr std::uint32_t kBuyColour = 0x58B8FE, kSellColour = 0xFF4848, kOtherSideColour = 0xFF50FF;

} // namespace tvl::aoe
