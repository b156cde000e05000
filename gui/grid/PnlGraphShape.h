// The stylised payoff picture of an option strategy as plain coordinates: which curve a strategy id
// draws over a rectangle, free of any painter so that the shapes can be checked point by point.
#pragma once
#include <vector>

namespace tvl::pnl {

struct Pt {
    int x = 0, y = 0;
    bool operator==(const Pt&) const = default;
};

// A polyline lists its points; a Bezier curve lists start, then (control 1, control 2, end) per piece.
struct Curve {
    bool bezier = false;
    std::vector<Pt> pts;
};

// The levels every picture is laid out on; right and bottom are exclusive edges.
struct Frame {
    int left, top, right, bottom;
    int W, X, Z, A, P, N;
    Frame(int l, int t, int r, int b);
    int L(int k, int n) const { return left + (k * W) / n; }
    int R(int k, int n) const { return right - (k * W) / n; }
};

// Strategy ids of the options chain: buy and sell id of each strategy.
enum : int {
    kCalendarBuy = 40902, kCalendarSell = 40916, kBackspreadBuy = 40904, kBackspreadSell = 40914,
    kButterflyBuy = 40905, kButterflySell = 40915, kCollarBuy = 40906, kCollarSell = 40917,
    kCondorBuy = 40907, kCondorSell = 40918, kCoveredCallBuy = 40908, kCoveredCallSell = 40919,
    kDiagonalBuy = 40909, kDiagonalSell = 40920, kIronCondorBuy = 40910, kIronCondorSell = 40921,
    kStraddleBuy = 40911, kStraddleSell = 40922, kStrangleBuy = 40912, kStrangleSell = 40923,
    kVerticalBuy = 40913, kVerticalSell = 40924, kCustomBuy = 40936, kCustomSell = 40937,
};

// The curve of a strategy over a frame; an empty curve means the background only (unknown ids,
// 0 and the custom strategy).
Curve CurveFor(int spreadType, bool put, const Frame& f);

} // namespace tvl::pnl
