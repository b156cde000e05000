// Each of the first five levels takes its share of the half width (truncated); the sixth strip
// always runs to the border, so rounding never leaves a gap at the edge.
#include "FrontEnd/Zari/level2/model/L2DepthHistogram.h"

namespace tvl::level2 {

std::vector<DepthStrip> DepthHistogram(int width, const std::array<std::int64_t, 6>& bid,
                                       const std::array<std::int64_t, 6>& ask) {
    std::vector<DepthStrip> out;
    const int half = width / 2;
    auto total = [](const std::array<std::int64_t, 6>& s) {
        std::int64_t t = 0;
        for (auto v : s)
            t += v;
        return t;
    };
    if (const std::int64_t t = total(bid); t > 0) {
        int right = half - 1;
        for (int i = 0; i < 5; ++i) {
            const int left = right - static_cast<int>(static_cast<double>(bid[i]) / static_cast<double>(t) * (half - 1));
            out.push_back({left, right, i});
            right = left;
        }
        out.push_back({0, right, 5});
    }
    if (const std::int64_t t = total(ask); t > 0) {
        int left = half + 1;
        for (int i = 0; i < 5; ++i) {
            const int right = left + static_cast<int>(static_cast<double>(ask[i]) / static_cast<double>(t) * (half - 1));
            out.push_back({left, right, i});
            left = right;
        }
        out.push_back({left, width, 5});
    }
    return out;
}

} // namespace tvl::level2
