// The price-style transforms: each walks the bars once and yields the boxes its style draws.
#include "FrontEnd/Zari/chart/control/PriceStyles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tvl::chart {
namespace {

// A runaway parameter (a box far below the price moves) must not build millions of boxes.
constexpr std::size_t kMaxBoxes = 100000;

// Volume is left out of the test, so a bar with prices but no volume still gets its box.
bool Complete(const PriceBar& b) {
    return std::isfinite(b.open) && std::isfinite(b.high) && std::isfinite(b.low) && std::isfinite(b.close);
}

// The search runs backwards past bars that lack a price or close at 0 or below. A result of 0
// means no usable close, and StepOf then yields no step.
double LastClose(const std::vector<PriceBar>& bars) {
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
        if (Complete(*it) && it->close > 0.0)
            return it->close;
    return 0.0;
}

// A step in price units from a percent parameter of the last close (0 or below: 1 %).
double StepOf(const std::vector<PriceBar>& bars, double percent) {
    // Written as a negation so that NaN also falls back to 1; a plain test for 0 or below would
    // let NaN through.
    if (!(percent > 0.0))
        percent = 1.0;
    // With a last close of 250 and 2 percent the step is 5. The one step serves every bar, so a
    // new last close can shift boxes over the whole history.
    const double step = LastClose(bars) * percent / 100.0;
    return step > 0.0 ? step : 0.0;
}

// One box per complete bar, with the prices unchanged. The largest volume is found first because
// each width is a share of it.
std::vector<StyledBox> Standard(const std::vector<PriceBar>& bars, bool volumeWidth) {
    std::vector<StyledBox> out;
    double maxVolume = 0.0;
    for (const auto& b : bars)
        if (std::isfinite(b.volume))
            maxVolume = std::max(maxVolume, b.volume);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const PriceBar& b = bars[i];
        if (!Complete(b))
            continue;
        // Vector index i is record i + 1. A bar that closes where it opened counts as up.
        StyledBox box{b.open, b.high, b.low, b.close, static_cast<int>(i) + 1, static_cast<int>(i) + 1, 1.0, b.close >= b.open};
        // With a largest volume of 2000, a bar of 500 gets width 0.25, and a bar of 50 gets 0.1
        // instead of 0.025 so that it stays visible. A bar without volume, or a series whose
        // volumes are all 0, gets width 1.
        if (volumeWidth)
            box.width = maxVolume > 0.0 && std::isfinite(b.volume) ? std::max(0.1, b.volume / maxVolume) : 1.0;
        out.push_back(box);
    }
    return out;
}

// Each box depends on the one before it, so the bars must be walked in order; an incomplete bar is
// passed over and the chain continues from the last box.
std::vector<StyledBox> HeikinAshi(const std::vector<PriceBar>& bars) {
    std::vector<StyledBox> out;
    bool have = false;
    double haOpen = 0.0, haClose = 0.0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const PriceBar& b = bars[i];
        if (!Complete(b))
            continue;
        const double close = (b.open + b.high + b.low + b.close) / 4.0;
        // The open is the middle of the previous smoothed body, or of the bar's own body at the
        // start. A first bar of 10, 14, 8, 12 (open, high, low, close) gives open 11 and close 11.
        const double open = have ? (haOpen + haClose) / 2.0 : (b.open + b.close) / 2.0;
        haOpen = open;
        haClose = close;
        have = true;
        const int r = static_cast<int>(i) + 1;
        // The smoothed open can lie outside the bar's own range after a gap, so high and low are
        // widened to enclose the body.
        out.push_back({open, std::max({b.high, open, close}), std::min({b.low, open, close}), close, r, r, 1.0, close >= open});
    }
    return out;
}

// The first complete close only sets the base and draws nothing. After that the base is the end of
// the newest brick, and a turn needs just one full step back from it.
std::vector<StyledBox> Renko(const std::vector<PriceBar>& bars, double percent) {
    std::vector<StyledBox> out;
    const double step = StepOf(bars, percent);
    if (step <= 0.0)
        return out;
    bool started = false;
    double base = 0.0;
    for (std::size_t i = 0; i < bars.size() && out.size() < kMaxBoxes; ++i) {
        if (!Complete(bars[i]))
            continue;
        const double c = bars[i].close;
        const int r = static_cast<int>(i) + 1;
        if (!started) {
            base = c;
            started = true;
            continue;
        }
        // One close can yield several bricks, all on the same record. With step 2 and base 100, a
        // close of 105 adds 100-102 and 102-104 and leaves the base at 104. The limit is tested
        // here too, since a single bar could pass it.
        while (c >= base + step && out.size() < kMaxBoxes) {
            out.push_back({base, base + step, base, base + step, r, r, 1.0, true});
            base += step;
        }
        while (c <= base - step && out.size() < kMaxBoxes) {
            out.push_back({base, base, base - step, base - step, r, r, 1.0, false});
            base -= step;
        }
    }
    return out;
}

// Columns grow from highs and lows, not closes, and their edges lie on multiples of the box size.
std::vector<StyledBox> PointFigure(const std::vector<PriceBar>& bars, double percent, double reversal) {
    std::vector<StyledBox> out;
    const double box = StepOf(bars, percent);
    if (box <= 0.0)
        return out;
    // A fraction is cut off, so 2.9 means 2 boxes; NaN or a value outside 1 to 100 means 3.
    const int boxes = reversal >= 1.0 && reversal <= 100.0 ? static_cast<int>(reversal) : 3;
    StyledBox col;
    bool started = false;
    for (std::size_t i = 0; i < bars.size() && out.size() < kMaxBoxes; ++i) {
        const PriceBar& b = bars[i];
        if (!Complete(b))
            continue;
        const int r = static_cast<int>(i) + 1;
        if (!started) {
            // The first column is always an up column one box tall. With box 2 and a close of 101
            // it spans 100 to 102.
            const double level = std::floor(b.close / box) * box;
            col = {level, level + box, level, level + box, r, r, 1.0, true};
            started = true;
            continue;
        }
        if (col.up) {
            // Growth is tested before reversal, so a wide bar that would satisfy both only extends
            // the column.
            if (b.high >= col.high + box) {
                col.high = std::floor(b.high / box) * box;
                col.close = col.high;
                col.last = r;
            } else if (b.low <= col.high - boxes * box) {
                // With box 2, 3 boxes and a column top of 110, a low of 103.5 reaches the limit of
                // 104. The new column starts one box below the old top, at 108, and runs down to
                // 104, the low rounded up to a full box.
                out.push_back(col);
                const double top = col.high - box;
                const double low = std::ceil(b.low / box) * box;
                col = {top, top, low, low, r, r, 1.0, false};
            }
        } else {
            if (b.low <= col.low - box) {
                col.low = std::ceil(b.low / box) * box;
                col.close = col.low;
                col.last = r;
            } else if (b.high >= col.low + boxes * box) {
                out.push_back(col);
                const double bottom = col.low + box;
                const double high = std::floor(b.high / box) * box;
                col = {bottom, high, bottom, high, r, r, 1.0, true};
            }
        }
    }
    // The column still growing has not been stored by the loop, so it is added here.
    if (started)
        out.push_back(col);
    return out;
}

// The current leg stays outside the result until a reversal ends it, because its end keeps moving.
std::vector<StyledBox> Kagi(const std::vector<PriceBar>& bars, double percent) {
    std::vector<StyledBox> out;
    if (!(percent > 0.0))
        percent = 1.0;
    bool started = false;
    StyledBox leg;
    for (std::size_t i = 0; i < bars.size() && out.size() < kMaxBoxes; ++i) {
        if (!Complete(bars[i]))
            continue;
        const double c = bars[i].close;
        const int r = static_cast<int>(i) + 1;
        if (!started) {
            leg = {c, c, c, c, r, r, 1.0, true};
            started = true;
            continue;
        }
        // The threshold follows the leg's current end: at 200 and 4 percent it is 8, so in an up
        // leg 193 changes nothing and 192 turns it.
        const double turn = leg.close * percent / 100.0;
        if ((leg.up && c >= leg.close) || (!leg.up && c <= leg.close)) {
            leg.close = c;
            leg.high = std::max(leg.open, c);
            leg.low = std::min(leg.open, c);
            leg.last = r;
        } else if (std::fabs(c - leg.close) >= turn) {
            out.push_back(leg);
            // The new leg starts at the old leg's end, which keeps the line unbroken.
            const double from = leg.close;
            leg = {from, std::max(from, c), std::min(from, c), c, r, r, 1.0, c > from};
        }
    }
    if (started)
        out.push_back(leg);
    return out;
}

std::vector<StyledBox> LineBreak(const std::vector<PriceBar>& bars, double linesParam) {
    std::vector<StyledBox> out;
    // A fraction is cut off; NaN or a value outside 1 to 50 means 3.
    const int lines = linesParam >= 1.0 && linesParam <= 50.0 ? static_cast<int>(linesParam) : 3;
    bool started = false;
    double lastClose = 0.0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!Complete(bars[i]))
            continue;
        const double c = bars[i].close;
        const int r = static_cast<int>(i) + 1;
        if (!started) {
            lastClose = c;
            started = true;
            continue;
        }
        // The first close that differs from the starting close sets the direction; equal closes
        // draw nothing.
        if (out.empty()) {
            if (c != lastClose)
                out.push_back({lastClose, std::max(lastClose, c), std::min(lastClose, c), c, r, r, 1.0, c > lastClose});
            continue;
        }
        const StyledBox& prev = out.back();
        double hi = prev.high, lo = prev.low;
        // With fewer boxes than `lines`, all of them are compared; the test also keeps the
        // unsigned subtraction from wrapping.
        const std::size_t from = out.size() > static_cast<std::size_t>(lines) ? out.size() - lines : 0;
        for (std::size_t k = from; k < out.size(); ++k) {
            hi = std::max(hi, out[k].high);
            lo = std::min(lo, out[k].low);
        }
        // Going on needs a close beyond the last box, turning needs one beyond the extreme of the
        // last `lines` boxes. After up boxes 10-11, 11-12 and 12-13, a close of 13.5 adds 13-13.5,
        // 10.5 adds nothing, and 9.5 adds a down box from 12 to 9.5.
        const double top = std::max(prev.open, prev.close), bottom = std::min(prev.open, prev.close);
        if (prev.up ? c > top : c > hi)
            out.push_back({top, c, top, c, r, r, 1.0, true});
        else if (prev.up ? c < lo : c < bottom)
            out.push_back({bottom, bottom, c, c, r, r, 1.0, false});
    }
    return out;
}

}  // namespace

// The range test relies on the style numbers running without a gap from kStandard to
// kEquivolumeShadow.
int EffectiveStyle(int style) { return style >= kStandard && style <= kEquivolumeShadow ? style : kStandard; }

// The array index equals the parameter number, so params[0] is not read.
std::vector<StyledBox> ApplyPriceStyle(int style, const std::vector<PriceBar>& bars, const double params[4]) {
    switch (EffectiveStyle(style)) {
    case kPointFigure:
        return PointFigure(bars, params[1], params[2]);
    case kRenko:
        return Renko(bars, params[1]);
    case kKagi:
        return Kagi(bars, params[1]);
    case kThreeLineBreak:
        return LineBreak(bars, params[1]);
    case kHeikinAshi:
        return HeikinAshi(bars);
    // The three volume styles get identical boxes; nothing in the result tells them apart.
    case kCandleVolume:
    case kEquivolume:
    case kEquivolumeShadow:
        return Standard(bars, true);
    default:
        return Standard(bars, false);
    }
}

}  // namespace tvl::chart
