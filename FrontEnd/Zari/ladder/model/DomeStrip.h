// The values of the ladder's quote strip (last, bid, ask and sizes, coloured by tick direction)
// and of its position bar (bought, sold, averages, net position, realized result).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "FrontEnd/Zari/ladder/model/DomeOrders.h"

namespace tvl::ladder {

enum class StripColour { Normal, Up, Down, NoOpen };
struct StripLabel {
    std::string text;
    StripColour colour = StripColour::Normal;
};
// Labels in strip order.
enum StripItem { kStripLast, kStripBid, kStripAsk, kStripBidSize, kStripAskSize, kStripItems };

struct StripOptions {
    int decimals = 2;
    bool tickSign = false;       // "- " / "+ " before the last
    // BboHilite items: 1 ask size, 2 ask, 3 last, 4 bid, 5 bid size (index 0 unused).
    std::array<bool, 6> hilite{false, true, true, true, true, true};
};

class CQuoteStrip {
public:
    std::array<StripLabel, kStripItems> labels;
    int prevBidSize = 0, prevAskSize = 0;

    void Update(const DomeQuote& q, bool showLast, bool showBook, const StripOptions& o);
    // Labels whose item is switched off lose their up or down colours at once; the last keeps
    // its no-open mark, which no item switches.
    void Recolour(const StripOptions& o);
    void Reset();
};

struct PositionFacts {
    std::string sym, acct;
    int opening = 0, bought = 0, sold = 0;
    double avgBuy = 0, avgSell = 0, realized = 0;
};

struct PositionBarValues {
    std::string bought = "0", avgBuy, sold = "0", avgSell, position = "0", realized;
    std::uint32_t positionColour = 0, realizedColour = 0;
};

// The bar for a record; nullopt-like: returns false (and leaves out alone) for a record of another
// symbol or account. The realized result is written as money (the windows' money format: grouped,
// a loss in parentheses) by `money` of the amount and the cents choice.
using MoneyText = std::function<std::string(double amount, bool cents)>;
bool FillPositionBar(const PositionFacts* p, const std::string& sym, const std::string& acct, int priceDecimals,
                     bool cents, std::uint32_t zeroColour, const MoneyText& money, PositionBarValues& out);

// The bar's six figures from left to right (bought, average buy, sold, average sell, position,
// realized): each with its control id, its text and its text's colour.
inline constexpr int kPositionFigures = 6;
inline constexpr std::array<int, kPositionFigures> kPositionFigureIds = {1211, 1212, 1213, 1215, 1214, 1216};
struct PositionFigure {
    std::string text;
    std::uint32_t colour = 0;
    bool operator==(const PositionFigure&) const = default;
};
std::array<PositionFigure, kPositionFigures> PositionFiguresOf(const PositionBarValues& v);

} // namespace tvl::ladder
