// Curves of the strategy pictures: every level derives from the frame's zero line and amplitude,
// and each sell curve is its buy curve mirrored about the zero line.
#include "gui/grid/PnlGraphShape.h"

namespace tvl::pnl {

// Y grows downward, so P lies above the zero line Z and N below it. Frame(0, 0, 80, 42) gives X
// 40, Z 20, A 15, P 5 and N 35. Members initialise in declaration order, so Z must stay declared
// before A, and both before P and N.
Frame::Frame(int l, int t, int r, int b)
    : left(l), top(t), right(r), bottom(b), W(r - l), X((l + r) / 2), Z((t + b) / 2 - 1),
      A(static_cast<int>(static_cast<double>(Z - t) * 0.75)), P(Z - A), N(Z + A)
{
}

namespace {

Curve Poly(std::vector<Pt> pts) { return Curve{false, std::move(pts)}; }
Curve Bez(std::vector<Pt> pts) { return Curve{true, std::move(pts)}; }
// The cast truncates: with z 20 and amp 15, k 0.9 gives 33 and k -0.9 gives 6.
int Level(int z, double k, int amp) { return static_cast<int>(static_cast<double>(z) + k * amp); }

// Flat up to 3/8 of the width, sloped to 5/8, then flat; in an 80 wide frame the slope runs from x
// 30 to 50.
Curve Vertical(const Frame& f, bool rising)
{
    const int a = rising ? f.N : f.P, b = rising ? f.P : f.N;
    return Poly({{f.left, a}, {f.L(3, 8), a}, {f.R(3, 8), b}, {f.right, b}});
}

// Two Bezier pieces share the centre point, hence seven points. The controls sit at 0.9 of the
// amplitude on the end side, so the curve stays near the end level before turning to the centre.
Curve Calendar(const Frame& f, bool buy)
{
    const int c = Level(f.Z, buy ? 0.9 : -0.9, f.A);
    const int end = buy ? f.N : f.P, mid = buy ? f.P : f.N;
    return Bez({{f.left, end}, {f.L(1, 8), c}, {f.L(2, 8), c}, {f.X, mid},
                {f.R(2, 8), c}, {f.R(1, 8), c}, {f.right, end}});
}

Curve Diagonal(const Frame& f, bool buy, bool put)
{
    // The short end sits a third of the way from Z to the top, or as far below for a sell: 6
    // pixels when that distance is 20. A put swaps the short and long ends left to right.
    const int T = (f.Z - f.top) / 3;
    const double s = buy ? -0.9 : 0.9;
    const int shortEnd = buy ? f.Z - T : f.Z + T, longEnd = buy ? f.P : f.N, mid = buy ? f.N : f.P;
    const int ct = Level(f.Z, s, T), ca = Level(f.Z, s, f.A);
    if (!put)
        return Bez({{f.left, shortEnd}, {f.L(2, 8), ct}, {f.L(3, 8), ct}, {f.X, mid},
                    {f.R(2, 8), ca}, {f.R(1, 8), ca}, {f.right, longEnd}});
    return Bez({{f.left, longEnd}, {f.L(1, 8), ca}, {f.L(2, 8), ca}, {f.X, mid},
                {f.R(3, 8), ct}, {f.R(2, 8), ct}, {f.right, shortEnd}});
}

// One wing rests on the zero line and the other runs to the level opposite the centre; a put
// places the flat wing on the right.
Curve Backspread(const Frame& f, bool buy, bool put)
{
    const int mid = buy ? f.N : f.P, far = buy ? f.P : f.N;
    if (!put)
        return Poly({{f.left, f.Z}, {f.L(1, 4), f.Z}, {f.X, mid}, {f.right, far}});
    return Poly({{f.left, far}, {f.X, mid}, {f.R(1, 4), f.Z}, {f.right, f.Z}});
}

} // namespace

Curve CurveFor(int id, bool put, const Frame& f)
{
    // hi/lo: the levels of the buy curve, swapped for the sell id.
    auto levels = [&](bool buy) { return buy ? std::pair{f.P, f.N} : std::pair{f.N, f.P}; };
    switch (id) {
    case kStraddleBuy: case kStraddleSell: {
        auto [p, n] = levels(id == kStraddleBuy);
        return Poly({{f.left, p}, {f.X, n}, {f.right, p}});
    }
    case kStrangleBuy: case kStrangleSell: {
        auto [p, n] = levels(id == kStrangleBuy);
        return Poly({{f.left, p}, {f.L(3, 8), n}, {f.R(3, 8), n}, {f.right, p}});
    }
    case kCoveredCallBuy: case kCoveredCallSell: {
        auto [p, n] = levels(id == kCoveredCallBuy);
        return Poly({{f.left, n}, {f.X, p}, {f.right, p}});
    }
    case kButterflyBuy: case kButterflySell: {
        auto [p, n] = levels(id == kButterflyBuy);
        return Poly({{f.left, n}, {f.L(1, 4), n}, {f.X, p}, {f.R(1, 4), n}, {f.right, n}});
    }
    case kCondorBuy: case kCondorSell: case kIronCondorBuy: case kIronCondorSell: {
        auto [p, n] = levels(id == kCondorBuy || id == kIronCondorBuy);
        return Poly({{f.left, n}, {f.L(1, 5), n}, {f.L(2, 5), p}, {f.R(2, 5), p}, {f.R(1, 5), n}, {f.right, n}});
    }
    case kVerticalBuy: case kVerticalSell:
        // A call buy and a put sell rise; a call sell and a put buy fall. The collar below ignores
        // put.
        return Vertical(f, (id == kVerticalBuy) != put);
    case kCollarBuy: case kCollarSell:
        return Vertical(f, id == kCollarBuy);
    case kBackspreadBuy: case kBackspreadSell:
        return Backspread(f, id == kBackspreadBuy, put);
    case kCalendarBuy: case kCalendarSell:
        return Calendar(f, id == kCalendarBuy);
    case kDiagonalBuy: case kDiagonalSell:
        return Diagonal(f, id == kDiagonalBuy, put);
    default:
        return {};
    }
}

} // namespace tvl::pnl
