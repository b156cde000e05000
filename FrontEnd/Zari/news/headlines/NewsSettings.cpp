// The settings dialog's column rule and its colour defaults.
#include "FrontEnd/Zari/news/headlines/NewsSettings.h"

#include <algorithm>
#include <sstream>

namespace tvl::news {

namespace {
// Red is in the low byte, then green, then blue: Rgb(64, 64, 0) is 0x004040.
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
    // Widths {120, 320, 0, 50, 0} with ticks for columns 0 and 2 only become {120, 320, 70, 0, 0}:
    // column 1 stays although unticked, and column 2 had no width to keep.
    for (int i = 0; i < kNewsColumns; ++i) {
        const bool shown = ticks[i] || i == kHeadlineColumn;
        if (!shown)
            widths[i] = 0;
        else if (widths[i] <= 0)
            widths[i] = kShownColumnWidth;
    }
    return widths;
}

namespace {
// Up to count blank-separated numbers of the text; the count read.
int ReadNumbers(const std::string& text, int* values, int count) {
    std::istringstream in(text);
    int n = 0;
    long v = 0;
    // Reading stops at the first piece that is not a number, and the remaining values keep what
    // the caller put there. The clamp turns any negative into -1, so callers can still recognise
    // it as invalid.
    while (n < count && in >> v)
        values[n++] = static_cast<int>(std::clamp<long>(v, -1, 100000));
    return n;
}
} // namespace

NewsColumnLayout ParseNewsColumns(const std::string& orderText, const std::string& widthsText) {
    static constexpr std::array<int, kNewsColumns> kDefaultWidths = {120, 320, 50, 50, 0};
    NewsColumnLayout out;
    for (int i = 0; i < kNewsColumns; ++i)
        out.Order[i] = i;
    // Starting from the natural order fills the entries the text leaves out. "2 0 1" becomes 2 0 1
    // 3 4 and is accepted; "1" becomes 1 1 2 3 4, names column 1 twice and is rejected as a whole.
    std::array<int, kNewsColumns> order = out.Order;
    ReadNumbers(orderText, order.data(), kNewsColumns);
    std::array<bool, kNewsColumns> seen{};
    bool whole = true;
    for (int c : order) {
        if (c < 0 || c >= kNewsColumns || seen[c])
            whole = false;
        else
            seen[c] = true;
    }
    if (whole)
        out.Order = order;
    out.Widths = kDefaultWidths;
    std::array<int, kNewsColumns> widths{};
    const int n = ReadNumbers(widthsText, widths.data(), kNewsColumns);
    // Only the n widths actually read may replace defaults: "100 -5 0" gives 100, 320, 0, 50, 0.
    for (int i = 0; i < n; ++i)
        if (widths[i] >= 0)
            out.Widths[i] = widths[i];
    return out;
}

std::string NewsColumnsText(const std::array<int, kNewsColumns>& values) {
    std::string out;
    for (int v : values)
        out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

} // namespace tvl::news
