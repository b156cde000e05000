// The rules of the stock watch settings sheet without its widgets: theme schemes and list positions,
// the list positions of the highlight choices, and the checks that keep a page open.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tvl::quotelists {

struct SwScheme {
    std::uint32_t First, Second, Grid, Text, Pos, Neg;
};
// The six colours of a theme; false for theme 10 (own colours: the buttons keep theirs). Any
// number not in the table takes the default scheme (100).
bool SwThemeScheme(int theme, SwScheme& out);
// The theme list: 12 entries (resource ids in list order), the entry of a theme number (any other
// number shows the default's entry) and the number of an entry.
extern const std::array<int, 12> kSwThemeTextIds;
int SwThemeIndex(int theme);
int SwThemeOfIndex(int index);

// Highlight page lists: type (1, 2, 3), style (3, 2, 1), based on (2, 3, 22) by position.
int SwTypeIndex(int type);
int SwTypeOfIndex(int index);
int SwStyleIndex(int style);
int SwStyleOfIndex(int index);
int SwBasedOnIndex(int basedOn);
int SwBasedOnOfIndex(int index);

// What the highlight page holds when it is left; the message id of the first failed check (0 none),
// with the alert duration it stores when all pass.
struct SwMiscPageState {
    bool sortBox = false;
    int sortIndex = -1;      // -1: nothing selected
    int dblClkIndex = -1;
    int type = 3;
    int finiteIndex = 0;     // -1 nothing
    int shownDuration = 0;   // the duration edit's number
    int symbolsIndex = 0;    // -1 nothing
    bool alertEntry = false; // the list entry 6252 (0) is selected
    std::string alertText;
};
int SwCheckMiscPage(const SwMiscPageState& s, int& alertDuration);

} // namespace tvl::quotelists
