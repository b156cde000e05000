// What each ladder cell shows, worked out from the model at the moment it is drawn: the price
// cells with the last-trade row, the size and total cells by level, the own-orders cell, the book
// cells of the side lists, and the status bar's choice of lines and colours.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "FrontEnd/Zari/core/StatusLines.h"
#include "FrontEnd/Zari/ladder/model/DomeBook.h"
#include "FrontEnd/Zari/ladder/model/DomeLadder.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"

namespace tvl::ladder {

struct CellLook {
    std::string text;
    std::optional<std::uint32_t> back;  // none: keep the cell's own
    std::optional<std::uint32_t> fore;
};

struct CellContext {
    const CDomeLadder* ladder = nullptr;
    const CDomeBook* book = nullptr;
    const DomeColours* colours = nullptr;
    int lastSzDisplay = 0;       // 1: "price / size" on the last row; 2: the size in the heading
    bool displayOrders = false;  // "%d (%d)" with more than one order
    std::uint32_t skinText = Rgb(230, 230, 230);
    std::string priceHeading;    // text 2781
};

inline constexpr std::uint32_t kDownTickBack = 0x0000FF, kUpTickBack = 0x00E000, kUnchangedBack = 0x00FFFF;

// Ladder layout.
CellLook PriceHeadingLook(const CellContext& c);
CellLook PriceCellLook(const CellContext& c, PriceInt p);
CellLook QtyCellLook(const CellContext& c, int row, int kind, PriceInt rowPrice);
CellLook MineCellLook(const CellContext& c, int row);

// Book layout: none when the line shows no row (the cell is not drawn).
std::optional<CellLook> BookCellLook(const CellContext& c, const CBidAskRow* row, int bookKind, bool bidSide);

// Status bar: the shared line rule with the ladder's trade colours on its dark skin.
inline constexpr tvl::core::TradeColours kDomeTradeColours{0xFEB858, 0x4848FF, 0xFF50FF};

} // namespace tvl::ladder
