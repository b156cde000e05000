// The chart's price styles: transforms of the bar series into the boxes a style draws. Each box
// spans records first..last of the chart (one record for time-based styles, a run for the others).
//
//  style  name                 parameters (PriceStyleParam)            draws
//  0      standard             -                                       the series types as they are
//  1      point and figure     1 box size in % of the last close       X columns up, O columns down
//                              (0: 1 %), 2 reversal boxes (0: 3)
//  2      renko                1 brick size in % of the last close     a brick per full step
//                              (0: 1 %)
//  3      kagi                 1 reversal in % of the price (0: 1 %)   a line turning at reversals
//  4      three line break     1 lines to break (0: 3)                 a box per new close beyond
//  5      heikin-ashi          -                                       smoothed candles
//  6      candle volume        -                                       candles as wide as their volume
//  7      equivolume           -                                       high-low boxes as wide as volume
//  8      equivolume shadow    -                                       the same, outlined
//  any other style draws standard.
#pragma once

#include <vector>

namespace tvl::chart {

struct PriceBar {
    double open = 0.0, high = 0.0, low = 0.0, close = 0.0, volume = 0.0;
};

struct StyledBox {
    double open = 0.0, high = 0.0, low = 0.0, close = 0.0;
    int first = 0, last = 0;  // records, from 1
    double width = 1.0;       // relative width (volume styles), 1 otherwise
    bool up = true;
};

enum PriceStyle : int {
    kStandard = 0, kPointFigure = 1, kRenko = 2, kKagi = 3, kThreeLineBreak = 4,
    kHeikinAshi = 5, kCandleVolume = 6, kEquivolume = 7, kEquivolumeShadow = 8,
};

// The style that draws for a stored style number (unknown numbers draw standard).
int EffectiveStyle(int style);

// The boxes of `bars` (record i + 1 is bars[i]; bars with a missing price are skipped) in style
// `style`; params[1] and params[2] are the style's parameters 1 and 2.
std::vector<StyledBox> ApplyPriceStyle(int style, const std::vector<PriceBar>& bars, const double params[4]);

}  // namespace tvl::chart
