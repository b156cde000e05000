// The ladder window's layout rules: the column kinds of its three grids with their headings and
// default widths, a column drag, the autosize of the book columns, the book grids' split, the
// skin colours and the ten level-colour schemes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::ladder {

// Ladder grid column kinds.
enum LadderKind { kBidTotal, kBidSize, kPrice, kAskSize, kAskTotal, kOwnOrders, kLastSize, kLadderKinds };
// Book grid column kinds.
enum BookKind { kBookPrice, kBookSize, kBookTotal, kBrokerCode, kBrokerName, kBookKinds };

struct DomeColumn {
    int kind = 0;
    int width = 0;
};

inline constexpr std::array<int, kLadderKinds> kLadderHeadingIds{4664, 7333, 2781, 7334, 4665, 2842, 2834};
inline constexpr std::array<int, kLadderKinds> kLadderDefaultWidths{50, 40, 60, 40, 50, 40, 40};
inline constexpr std::array<int, kBookKinds> kBookHeadingIds{2781, 2609, 3755, 7429, 5721};
inline constexpr std::array<int, kBookKinds> kBookDefaultWidths{50, 50, 50, 60, 60};

std::vector<DomeColumn> DefaultLadderColumns();
// The widest text the price column shows for a contract: its prices' whole digits (at least four,
// more for the highest of the prices given), its decimals and, when the last row shows the last
// size beside the price, " / " and that size's digits (at least four). Every digit is an 8, the
// widest in a proportional font.
std::string WidestPriceText(double highestPrice, int decimals, bool withLastSize, int lastSize);
// The entry at from moves to to; nothing happens when from is outside the list.
void MoveColumn(std::vector<DomeColumn>& columns, int from, int to);
// Column index of a kind, -1 when absent.
int ColumnOfKind(const std::vector<DomeColumn>& columns, int kind);

// Widths of the five book columns from their measured widths (blank padding included): each
// column gets its width while the running sum does not exceed the client width; broker code and
// name only when shown; the last column with a width takes up the difference (never below 0).
std::array<int, kBookKinds> AutosizeBookWidths(const std::array<int, kBookKinds>& measured, int clientWidth,
                                               bool brokerCode, bool brokerName);

struct BookSplit {
    int bidWidth, askLeft, askWidth;  // askLeft from the left edge of the grids
};
// w = client width - left - 2, s = half a scroll bar's width when scroll bars are shown.
BookSplit SplitBookGrids(int clientWidth, int left, int scrollBarWidth, bool showScroll);

// COLORREF helpers (red + 256 x green + 65536 x blue).
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}
inline constexpr std::uint32_t kBuyText = Rgb(88, 184, 254);
inline constexpr std::uint32_t kSellText = Rgb(255, 72, 72);
inline constexpr std::uint32_t kOtherSideText = Rgb(255, 80, 255);

// The skin colours of the ladder grid and the two derived empty-side backs.
struct DomeColours {
    std::uint32_t gridBack1 = Rgb(24, 24, 24);
    std::uint32_t gridText = Rgb(230, 230, 230);
    std::uint32_t gridLines = Rgb(45, 45, 45);
    std::uint32_t lastBack = Rgb(68, 68, 68);
    std::uint32_t lastText = Rgb(230, 230, 230);
    std::uint32_t bidBack = Rgb(0, 0, 255);
    std::uint32_t bidText = Rgb(230, 230, 230);
    std::uint32_t askBack = Rgb(255, 0, 0);
    std::uint32_t askText = Rgb(230, 230, 230);
    std::uint32_t emptyBidBack = 0;
    std::uint32_t emptyAskBack = 0;
    // The empty-side backs: the side backs darkened by 60.
    void Derive();
};

// Seven colours: six level backs and one text colour.
using ColourScheme = std::array<std::uint32_t, 7>;
struct DomeSchemes {
    ColourScheme custom{}, classic{}, soft{}, dark{}, ocean{}, storm{}, fog{}, copper{}, gold{}, lava{};
};
struct LevelColours {
    std::array<std::uint32_t, 6> back{}, text{};
};
// The schemes' defaults (the custom scheme: six levels of (24, 24, 24), text (230, 230, 230)).
DomeSchemes DefaultSchemes();
inline constexpr int kDefaultTheme = 4;
// Theme 0 custom, 1 classic, 2 dark, 3 the built-in dark pairs, 5 fog, 6 ocean, 7 gold, 8 copper,
// 9 lava, 10 storm, 4 and every other value soft.
LevelColours ThemeColours(int theme, const DomeSchemes& schemes);

// A scheme text of seven COLORREF integers separated by commas; missing values stay 0.
ColourScheme ParseScheme(const std::string& text);

} // namespace tvl::ladder
