// The depth bar's picture without widgets: the strips of the two-sided histogram of the first six
// price levels, bids leftwards from the centre and asks rightwards.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tvl::level2 {

struct DepthStrip {
    int left = 0, right = 0;  // right edge exclusive
    int band = 0;             // the view's band colour 0..5
    bool operator==(const DepthStrip&) const = default;
};

// The strips for a bar of width pixels; a side whose six sizes sum to 0 gives no strip.
std::vector<DepthStrip> DepthHistogram(int width, const std::array<std::int64_t, 6>& bidSizes,
                                       const std::array<std::int64_t, 6>& askSizes);

} // namespace tvl::level2
