// Layout rules of the ladder window.
// Pure functions of the widths and colours the view hands in.
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"

#include <algorithm>
#include <cstdlib>

#include "FrontEnd/Zari/core/TextServices.h"

namespace tvl::ladder {

// Works out column order, widths, grid splits, level colours and a sample price text from plain
// values. Columns start in kind order; once MoveColumn has run, index and kind can differ, and
// ColumnOfKind finds a column again. A scheme, built in or parsed from text, is six backs followed
// by one text colour, which ThemeColours spreads into a back and text pair per level.
std::vector<DomeColumn> DefaultLadderColumns() {
    std::vector<DomeColumn> cols;
    for (int k = 0; k < kLadderKinds; ++k)
        cols.push_back({k, kLadderDefaultWidths[static_cast<std::size_t>(k)]});
    return cols;
}

// The target counts positions after the entry is taken out: in A B C D, moving 0 to 2 gives B C A
// D. A target out of range goes to the nearest end.
void MoveColumn(std::vector<DomeColumn>& columns, int from, int to) {
    if (from < 0 || from >= static_cast<int>(columns.size()))
        return;
    const DomeColumn c = columns[static_cast<std::size_t>(from)];
    columns.erase(columns.begin() + from);
    if (to < 0)
        to = 0;
    if (to > static_cast<int>(columns.size()))
        to = static_cast<int>(columns.size());
    columns.insert(columns.begin() + to, c);
}

int ColumnOfKind(const std::vector<DomeColumn>& columns, int kind) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

std::array<int, kBookKinds> AutosizeBookWidths(const std::array<int, kBookKinds>& measured, int clientWidth,
                                               bool brokerCode, bool brokerName) {
    std::array<int, kBookKinds> w{};
    int sum = 0, last = -1;
    for (int k = 0; k < kBookKinds; ++k) {
        const bool shown = (k != kBrokerCode || brokerCode) && (k != kBrokerName || brokerName);
        // The sum is tested before this column is added, so one column may overrun. Measured
        // widths 50, 60, 70, 60, 60 in a client width of 200 sum to 50, 110, 180, 240, and the
        // fifth column gets 0.
        if (shown && sum <= clientWidth) {
            w[static_cast<std::size_t>(k)] = measured[static_cast<std::size_t>(k)];
            sum += w[static_cast<std::size_t>(k)];
            if (w[static_cast<std::size_t>(k)] > 0)
                last = k;
        }
    }
    if (last >= 0) {
        int& lw = w[static_cast<std::size_t>(last)];
        // Fills the gap or takes back the overrun: in that case the fourth column becomes 60 + 200
        // - 240 = 20.
        lw += clientWidth - sum;
        if (lw < 0)
            lw = 0;
    }
    return w;
}

// Client width 402, left 0 and a shown scroll bar of 16 give w 400 and s 8: the bid grid is 191
// wide, the ask grid starts at 193 and is 207 wide. The ask side is wider by the bar, with 2
// pixels between the grids.
BookSplit SplitBookGrids(int clientWidth, int left, int scrollBarWidth, bool showScroll) {
    const int w = clientWidth - left - 2;
    const int s = showScroll ? scrollBarWidth / 2 : 0;
    return BookSplit{w / 2 - s - 1, w / 2 - s + 1, w / 2 + s - 1};
}

// Both results are 0 until this runs and do not follow a later change of bidBack or askBack, so
// call it again after one.
void DomeColours::Derive() {
    emptyBidBack = CGlobalTexts::DarkenColor(bidBack, 60);
    emptyAskBack = CGlobalTexts::DarkenColor(askBack, 60);
}

DomeSchemes DefaultSchemes() {
    DomeSchemes s;
    s.custom = {Rgb(24, 24, 24), Rgb(24, 24, 24), Rgb(24, 24, 24), Rgb(24, 24, 24), Rgb(24, 24, 24), Rgb(24, 24, 24),
                Rgb(230, 230, 230)};
    s.classic = {Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 0), Rgb(0, 128, 255), Rgb(192, 0, 192), 0};
    s.soft = {Rgb(255, 255, 96), Rgb(96, 255, 96), Rgb(128, 255, 255), Rgb(255, 96, 96), Rgb(128, 128, 255),
              Rgb(255, 96, 255), 0};
    s.dark = {Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(128, 0, 0), Rgb(0, 0, 128), Rgb(128, 0, 128),
              Rgb(255, 255, 255)};
    s.ocean = {Rgb(255, 255, 255), Rgb(220, 237, 237), Rgb(183, 219, 219), Rgb(146, 201, 201), Rgb(112, 184, 184),
               Rgb(83, 166, 166), 0};
    s.storm = {Rgb(255, 255, 255), Rgb(222, 233, 243), Rgb(188, 208, 231), Rgb(153, 184, 219), Rgb(120, 162, 207),
               Rgb(86, 137, 194), 0};
    s.fog = {Rgb(255, 255, 255), Rgb(235, 235, 235), Rgb(215, 215, 215), Rgb(195, 195, 195), Rgb(175, 175, 175),
             Rgb(155, 155, 155), 0};
    s.copper = {Rgb(255, 255, 255), Rgb(235, 231, 222), Rgb(215, 205, 189), Rgb(196, 182, 157), Rgb(175, 156, 124),
                Rgb(156, 133, 95), 0};
    s.gold = {Rgb(255, 255, 176), Rgb(255, 255, 0), Rgb(230, 230, 0), Rgb(205, 205, 0), Rgb(180, 180, 0),
              Rgb(155, 155, 0), 0};
    s.lava = {Rgb(255, 255, 255), Rgb(255, 213, 213), Rgb(255, 171, 171), Rgb(255, 129, 129), Rgb(255, 87, 87),
              Rgb(255, 0, 0), 0};
    return s;
}

LevelColours ThemeColours(int theme, const DomeSchemes& s) {
    LevelColours out;
    // Each level has its own text colour here, which a ColourScheme with its single text entry
    // cannot hold.
    if (theme == 3) {
        static constexpr std::array<std::uint32_t, 6> back{Rgb(48, 48, 0), Rgb(0, 48, 0), Rgb(0, 48, 48),
                                                           Rgb(48, 0, 0),  Rgb(0, 0, 48), Rgb(48, 0, 48)};
        static constexpr std::array<std::uint32_t, 6> text{Rgb(255, 255, 0), Rgb(0, 255, 0),   Rgb(0, 255, 255),
                                                           Rgb(255, 0, 0),   Rgb(0, 128, 255), Rgb(255, 0, 255)};
        out.back = back;
        out.text = text;
        return out;
    }
    const ColourScheme* scheme = &s.soft;
    switch (theme) {
    case 0: scheme = &s.custom; break;
    case 1: scheme = &s.classic; break;
    case 2: scheme = &s.dark; break;
    case 5: scheme = &s.fog; break;
    case 6: scheme = &s.ocean; break;
    case 7: scheme = &s.gold; break;
    case 8: scheme = &s.copper; break;
    case 9: scheme = &s.lava; break;
    case 10: scheme = &s.storm; break;
    default: break;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        out.back[i] = (*scheme)[i];
        out.text[i] = (*scheme)[6];
    }
    return out;
}

// An empty part counts as 0, so "10,,30" gives 10, 0, 30 and then zeros. Values after the seventh
// are ignored.
ColourScheme ParseScheme(const std::string& text) {
    ColourScheme c{};
    std::size_t i = 0, pos = 0;
    while (i < c.size() && pos <= text.size()) {
        const auto comma = text.find(',', pos);
        const std::string part = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        c[i++] = static_cast<std::uint32_t>(std::strtoul(part.c_str(), nullptr, 10));
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return c;
}

// A highest price of 12345.5 with 2 decimals and a last size of 250 gives "88888.88 / 8888": five
// whole digits, and the minimum of four for the size. Without a positive price the whole part is
// four digits, and decimals stop at 10.
std::string WidestPriceText(double highestPrice, int decimals, bool withLastSize, int lastSize) {
    auto digits = [](long long v) {
        int n = 1;
        for (v = v < 0 ? -v : v; v >= 10; v /= 10)
            ++n;
        return n;
    };
    const int whole = std::max(4, highestPrice > 0 ? digits(static_cast<long long>(highestPrice)) : 0);
    std::string text(static_cast<std::size_t>(whole), '8');
    if (decimals > 0)
        text += "." + std::string(static_cast<std::size_t>(std::min(decimals, 10)), '8');
    if (withLastSize)
        text += " / " + std::string(static_cast<std::size_t>(std::max(4, digits(lastSize))), '8');
    return text;
}

} // namespace tvl::ladder
