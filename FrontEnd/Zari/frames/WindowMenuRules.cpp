// The per-kind list of the base's window commands.
#include "FrontEnd/Zari/frames/WindowMenuRules.h"

#include <algorithm>
#include <array>

namespace tvl::frames {

namespace {
constexpr int kMainWindow = 130;
constexpr std::array kNoLinking{107, 108, 116, 123, 143};
constexpr std::array kOrderEntry{101, 102, 124, 132, 135, 136, 141};

// A template because the two lists are std::arrays of different sizes and therefore different
// types.
template <class A>
bool In(const A& kinds, int kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Command ids of the language library's window menus.
enum : unsigned {
    kMinimizeAll = 32815, kRestoreAll = 32816, kTitleBar = 32877, kCloseWindow = 32893, kTopmost = 32921,
    kFollowAll = 59157, kSnapParent = 59158, kFocusWindow = 32932, kTabStop = 33118, kStartLinking = 32886,
    kCancelLinking = 32887, kAddToGroup = 32888, kLeaveGroup = 32889,
};
} // namespace

// Works by exclusion: a kind in neither list gets the link-group commands but not the focus
// toggle, so a new kind without symbols has to be added to kNoLinking.
bool KindTakesPartInLinking(int kind) { return kind != kMainWindow && !In(kNoLinking, kind); }

bool KindOffersFocusWindow(int kind) { return In(kOrderEntry, kind); }

// The order of the pushes is the menu order. Kind 101 gets 16 entries: four toggles, the focus
// toggle, a separator with five linking entries, and five closing entries including two
// separators. Kind 107 gets neither optional part and ends with 9.
std::vector<WindowMenuEntry> BaseWindowMenu(int kind)
{
    if (kind == kMainWindow)
        return {};
    std::vector<WindowMenuEntry> out{{kTitleBar, true}, {kTopmost, true}, {kTabStop, true}, {kSnapParent, true}};
    if (KindOffersFocusWindow(kind))
        out.push_back({kFocusWindow, true});
    if (KindTakesPartInLinking(kind)) {
        // An empty entry has Command 0, which AddBaseWindowMenu turns into a separator.
        out.push_back({});
        for (unsigned c : {kStartLinking, kCancelLinking, kAddToGroup, kLeaveGroup})
            out.push_back({c, false});
        out.push_back({kFollowAll, true});
    }
    out.push_back({});
    out.push_back({kMinimizeAll, false});
    out.push_back({kRestoreAll, false});
    out.push_back({});
    out.push_back({kCloseWindow, false});
    return out;
}

} // namespace tvl::frames
