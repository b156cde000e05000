// What a book cell shows, without Qt: the colour pair a line takes (selection, specific ECN, ECN,
// special line, own order, band) and the texts of its price, size, time and maker cells.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "FrontEnd/Zari/book/L2BookModel.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"

namespace tvl::level2 {

// The facts of an own order that the cells read (from the window's order map).
struct L2OrderFacts {
    unsigned flags = 0;  // order flags: 0x4 set and 0x8 clear is a server-held stop
    double stopPrice = 0;
    int status = 0;      // 1 pending cancel
    std::string destination;
};

struct L2CellContext {
    const CLevelTwoSettings* settings = nullptr;
    ColorPair ecnPair;
    ColorPair selectedPair{0x800000, 0xFFFFFF};
    ColorPair specialPair{0x00C0C0, 0x000000};
    std::string markerOpen = "(", markerClose = ")";
    std::string marketText;  // the market-order marker text
    bool roundLots = false, roundDown = false;
    // The own order of an id, null when the window's order map does not hold it.
    std::function<const L2OrderFacts*(int)> findOrder;
};

// The first rule that applies; nullopt for a cell without a line.
std::optional<ColorPair> CellColors(const CBidAskRow* row, const L2CellContext& ctx);
std::string MakerText(const CBidAskRow& row, const L2CellContext& ctx);
// By the line's own decimals (exactly 100 for two), with at least `precision` decimals shown.
std::string PriceText(const CBidAskRow& row, int precision, const L2CellContext& ctx);
std::string SizeText(int size, bool roundLots, bool roundDown);
// "HHMMSS" as "HH:MM:SS" ("HH:MM" without seconds); the account of an own order as it is.
std::string TimeText(const CBidAskRow& row, bool showSeconds, bool displayAcct);

} // namespace tvl::level2
