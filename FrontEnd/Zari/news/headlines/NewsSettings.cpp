// The settings dialog's column rule and its colour defaults.
#include "FrontEnd/Zari/news/headlines/NewsSettings.h"

namespace tvl::news {

namespace {
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
} // namespace

std::uint32_t NewsDefaultColour(NewsColour c) {
    switch (c) {
    case kHeadlineBack: return Rgb(24, 24, 24);
    case kHotBack: return Rgb(64, 64, 0);
    case kStoryBack: return Rgb(60, 60, 60);
    default: return Rgb(230, 230, 230);
    }
}

std::array<int, kNewsColumns> ApplyColumnTicks(std::array<int, kNewsColumns> widths,
                                               const std::array<bool, kNewsColumns>& ticks) {
    for (int i = 0; i < kNewsColumns; ++i) {
        const bool shown = ticks[i] || i == kHeadlineColumn;
        if (!shown)
            widths[i] = 0;
        else if (widths[i] <= 0)
            widths[i] = kShownColumnWidth;
    }
    return widths;
}

} // namespace tvl::news
