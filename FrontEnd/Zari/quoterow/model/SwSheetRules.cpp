// Theme schemes, list positions and the highlight page's checks.
#include "FrontEnd/Zari/quoterow/model/SwSheetRules.h"

#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <cstdlib>

namespace tvl::quotelists {

// Translates the settings sheet's list positions to stored numbers and back, supplies theme
// colours, and decides whether the highlight page may close. It keeps no state between calls. This
// array and kThemeOfEntry run in parallel: position 1 pairs text 3490 with theme 100, and position
// 11 pairs 2692 with theme 10, so an entry must be added or moved in both.
const std::array<int, 12> kSwThemeTextIds{2681, 3490, 2683, 2684, 2685, 2686, 2687, 2688, 2689, 2690, 2691, 2692};

namespace {

// Theme number of each list entry.
constexpr std::array<int, 12> kThemeOfEntry{0, 100, 7, 9, 1, 2, 6, 5, 8, 4, 3, 10};

// Strips spaces and tabs at both ends; a text of blanks alone comes back empty, which the duration
// check reports as missing, not as malformed.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

} // namespace

bool SwThemeScheme(int theme, SwScheme& o)
{
    const auto c = SwRgb;
    const std::uint32_t white = c(255, 255, 255), green = c(0, 255, 0), pink = c(255, 192, 192), red96 = c(255, 96, 96);
    switch (theme) {
    case 0: o = {c(0, 0, 0), c(0, 0, 0), c(80, 80, 80), white, green, red96}; return true;
    case 1: o = {c(58, 110, 165), c(35, 66, 101), 0, white, green, pink}; return true;
    case 2: o = {c(0, 0, 204), c(0, 0, 148), 0, white, green, pink}; return true;
    case 3: o = {c(88, 128, 120), c(131, 75, 131), 0, white, green, pink}; return true;
    case 4: o = {c(150, 130, 92), c(101, 87, 63), 0, white, green, pink}; return true;
    case 5: o = {c(58, 112, 58), c(33, 63, 33), 0, white, green, pink}; return true;
    case 6: o = {c(0, 64, 0), 0, c(80, 80, 80), white, green, pink}; return true;
    case 7: o = {white, c(224, 224, 224), c(192, 192, 192), 0, c(0, 128, 0), c(192, 0, 0)}; return true;
    case 8: o = {c(64, 0, 0), 0, c(80, 80, 80), white, green, red96}; return true;
    case 9: o = {c(0, 0, 64), 0, c(80, 80, 80), white, green, red96}; return true;
    case 10: return false;
    default: o = {c(24, 24, 24), c(12, 12, 12), c(45, 45, 45), c(230, 230, 230), c(64, 255, 64), c(255, 72, 72)}; return true;
    }
}

int SwThemeIndex(int theme)
{
    for (int i = 0; i < int(kThemeOfEntry.size()); ++i)
        if (kThemeOfEntry[i] == theme)
            return i;
    // Position 1 holds theme 100, the same scheme SwThemeScheme falls back to, so an unknown
    // number shows and paints alike.
    return 1;
}

int SwThemeOfIndex(int index) { return index >= 0 && index < int(kThemeOfEntry.size()) ? kThemeOfEntry[index] : 100; }

int SwTypeIndex(int type) { return type == 1 ? 0 : type == 2 ? 1 : 2; }
int SwTypeOfIndex(int index) { return index == 1 ? 2 : index == 2 ? 3 : 1; }
int SwStyleIndex(int style) { return style == 1 ? 2 : style == 2 ? 1 : 0; }
// The style list runs backwards: stored 3, 2, 1 sit at positions 0, 1, 2. An index of -1 gives 3.
int SwStyleOfIndex(int index) { return index == 2 ? 1 : index == 1 ? 2 : 3; }
int SwBasedOnIndex(int basedOn) { return basedOn == 2 ? 0 : basedOn == 22 ? 2 : 1; }
int SwBasedOnOfIndex(int index) { return index == 0 ? 2 : index == 2 ? 22 : 3; }

int SwCheckMiscPage(const SwMiscPageState& s, int& alertDuration)
{
    if (s.sortBox && s.sortIndex < 0)
        return 6496;
    if (s.dblClkIndex < 0)
        return 6259;
    // Type 1 uses no marks, so their three lists cannot hold the page open.
    if (s.type != 1) {
        if (s.finiteIndex < 0)
            return 6256;
        if (s.finiteIndex == 1 && s.shownDuration < 1)
            return 6258;
        if (s.finiteIndex == 1 && s.symbolsIndex < 0)
            return 6015;
    }
    const std::string text = Trim(s.alertText);
    if (s.alertEntry) {
        alertDuration = 0;
        return 0;
    }
    if (text.empty())
        return 6016;
    for (char ch : text)
        if (ch < '0' || ch > '9')
            return 6017;
    // Texts over five characters skip the conversion and fail the range test, so a long digit
    // string cannot overflow: "00030" gives 30, "000030" is refused with 6017.
    const long n = text.size() > 5 ? 99999 : std::atol(text.c_str());
    if (n < 1 || n > 5000)
        return 6017;
    alertDuration = int(n);
    return 0;
}

} // namespace tvl::quotelists
