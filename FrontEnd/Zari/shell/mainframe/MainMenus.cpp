// The main window's menus and toolbar buttons, and the window menu's trimming.
#include "FrontEnd/Zari/shell/mainframe/MainMenus.h"

#include <algorithm>

namespace tvl::shell {

namespace {

// The command's id doubles as the id of its text; items whose text differs are written out in full
// instead.
MenuItem Cmd(unsigned id, bool checkable = false) { return {id, id, {}, checkable}; }
MenuItem Sep() { return {}; }
// A submenu carries command 0, so removing a real command never takes the submenu itself, only
// entries inside it.
MenuItem Sub(unsigned textId, std::vector<MenuItem> items) { return {textId, 0, std::move(items)}; }

constexpr unsigned kFile = 32764, kWindows = 32765, kAdmin = 32766, kFutures = 32767, kOptions = 32768,
                   kPrograms = 32769, kSettings = 2614, kHelp = 32770, kCustomize = 3461, kLocateText = 633;
constexpr unsigned kAbout = 57664, kAboutText = 2924, kExit = 57665, kExitText = 2617, kCustomizeCommand = 32923;

// The numbers beside the submenus are their positions from zero, and the trimming in WindowMenu
// addresses them by these. An entry added or taken out ahead of one of them shifts it, and the
// numbers there must follow.
std::vector<MenuItem> WindowsItems()
{
    return {
        Cmd(32775), Cmd(32797), Cmd(32808), Cmd(32781), Cmd(32779), Cmd(33394), Cmd(32839), Cmd(32845),
        Sub(kFutures, {Cmd(32931)}),                            // 8
        Sub(kOptions, {Cmd(33167), Cmd(33169), Cmd(33259)}),    // 9
        Cmd(32784), Cmd(32859), Cmd(32857), Cmd(32786), Cmd(33222), Cmd(32782), Cmd(32842), Cmd(32812),
        Cmd(32836), Cmd(32844), Cmd(32854), Cmd(33475), Cmd(33471), Cmd(33369), Cmd(33395),
        Sub(kPrograms, {Cmd(32817), Cmd(32876), Cmd(33140), Cmd(32829)}), // 25
        Cmd(32941), Cmd(33109), Cmd(33208), Cmd(33329), Cmd(33239), Cmd(33103), Cmd(33135), Cmd(33141),
        Cmd(33359), Cmd(63215),
    };
}

// Built once at program start with the full, untrimmed window list; WindowMenu trims a list of its
// own and leaves this one alone.
const std::vector<MenuItem> kMenuBar = {
    Sub(kFile, {Cmd(32771), Cmd(33360), Cmd(33393), Sep(), Cmd(32826), Cmd(32827), Cmd(32828), Cmd(32830), Sep(),
                {kExitText, kExit, {}}}),
    // The profile on request is 33443, which the trader may cancel; 33442 is the form the program
    // itself posts after log-in while a profile value is missing, and stays out of the menus.
    Sub(kSettings, {Cmd(32807), Cmd(33444, true), Sep(), Cmd(33473), Cmd(32922), Cmd(33361), Cmd(33443), Sep(),
                    Cmd(32832), Cmd(32833)}),
    Sub(kWindows, WindowsItems()),
    Sub(kAdmin, {Cmd(32809), Cmd(32810), Cmd(32813), Cmd(32814), Cmd(32835), Sep(), Cmd(33281), Cmd(33237),
                 Cmd(33313), Cmd(33346, true)}),
    Sub(kHelp, {{kAboutText, kAbout, {}}}),
};

// Takes out each item with this command at any depth; a command that is not there changes nothing.
void Remove(std::vector<MenuItem>& items, unsigned command)
{
    for (auto it = items.begin(); it != items.end();) {
        if (it->Command == command) {
            // The erase already yields the next item, so the loop must not step forward as well or
            // it would skip one.
            it = items.erase(it);
            continue;
        }
        Remove(it->Items, command);
        ++it;
    }
}

const std::vector<ToolButton> kButtons = [] {
    // Toolbar 128: the window commands in picture order; the picture of a button is its index.
    const unsigned commands[kToolbarImages] = {
        32775, 32797, 32808, 32781, 32779, 32845, 32784, 32786, 32782, 32842, 32812, 32836, 32839, 32844,
        32854, 32857, 32859, 33394, 33274, 33329, 32817, 32941, 33222, 33109, 32931, 33169, 33475, 33167,
        33259, 33359, 33369,
    };
    std::vector<ToolButton> b;
    // The picture index is stored in the button here, so it stays right when buttons are later
    // deleted or hidden.
    for (int i = 0; i < kToolbarImages; ++i)
        b.push_back({commands[i], i});
    return b;
}();

} // namespace

const std::vector<MenuItem>& MainMenuBar() { return kMenuBar; }

std::vector<MenuItem> WindowMenu(const WindowMenuRights& r, bool popup)
{
    std::vector<MenuItem> items = WindowsItems();
    // Position 25 is the programs submenu. It is reached by position, so this must come before
    // anything ahead of it is erased.
    if (!r.QuoteServerSwitch && items.size() > 25)
        Remove(items[25].Items, 33140);
    if (!r.Desk)
        Remove(items, 32941);
    if (!r.AlgoHotkeys)
        Remove(items, 33109);
    // Removed whatever the rights are.
    Remove(items, 33208);
    if (!r.Book)
        Remove(items, 33359);
    // With the right, the entry keeps its command but gets another text; without it, the entry
    // goes.
    if (r.Locate) {
        for (MenuItem& m : items)
            if (m.Command == 33329)
                m.TextId = kLocateText;
    } else {
        Remove(items, 33329);
    }
    // The removals by command above touch only top-level entries behind position 25, so 9 and 8
    // still name the options and futures submenus. Options must go first: erasing 8 before it
    // would move options down to 8.
    if (!r.Options && items.size() > 9)
        items.erase(items.begin() + 9);
    if (!r.Futures && items.size() > 8)
        items.erase(items.begin() + 8);
    if (popup) {
        items.push_back(Sep());
        items.push_back({kCustomize, kCustomizeCommand, {}});
    }
    return items;
}

const std::vector<ToolButton>& ToolbarButtons() { return kButtons; }

namespace {

// Pairs a button with its hidden state, so that positions can be counted with the hidden ones
// included.
struct Slot {
    ToolButton Button;
    bool Hidden;
};

// The toolbar as created: three buttons deleted, the menu-only commands hidden (they keep their
// positions, as hidden buttons do).
std::vector<Slot> CreatedSlots()
{
    // A copy, so the full list that ToolbarButtons returns keeps its deleted buttons.
    std::vector<ToolButton> b = kButtons;
    // Highest position first, so that each erase leaves the lower positions unmoved: 26 is 33475,
    // 22 is 33222 and 20 is 32817. Command 32941 then moves from position 21 to 20 but keeps
    // picture 21.
    for (int pos : {26, 22, 20})
        if (pos < static_cast<int>(b.size()))
            b.erase(b.begin() + pos);
    // The rights in PermittedToolbarButtons bring these back, except 33274, which none of them
    // reveals.
    constexpr unsigned kHidden[] = {33274, 33329, 32941, 33109, 32931, 33169, 33167, 33259, 33359};
    std::vector<Slot> slots;
    for (const ToolButton& t : b)
        slots.push_back({t, std::find(std::begin(kHidden), std::end(kHidden), t.Command) != std::end(kHidden)});
    return slots;
}

std::vector<ToolButton> Visible(const std::vector<Slot>& slots)
{
    std::vector<ToolButton> b;
    for (const Slot& s : slots)
        if (!s.Hidden)
            b.push_back(s.Button);
    return b;
}

} // namespace

std::vector<ToolButton> ShownToolbarButtons() { return Visible(CreatedSlots()); }

// Starts from the toolbar as created on each call, so a right that was withdrawn leaves nothing
// behind from an earlier result.
std::vector<ToolButton> PermittedToolbarButtons(const WindowMenuRights& r)
{
    std::vector<Slot> slots = CreatedSlots();
    // Reveals a button in place and tells whether it exists, so a separator is not added for a
    // button that is missing.
    auto show = [&](unsigned command) {
        bool found = false;
        for (Slot& s : slots)
            if (s.Button.Command == command) {
                s.Hidden = false;
                found = true;
            }
        return found;
    };
    auto separator = [&](int at) {
        // Positions count hidden slots too, and one beyond the end is cut back to the end.
        at = std::min(at, static_cast<int>(slots.size()));
        // A separator is a slot with command 0 and picture -1, never hidden, so it passes through
        // to the result.
        slots.insert(slots.begin() + at, Slot{{0, -1}, false});
    };
    bool shown = false;
    if (r.AlgoHotkeys)
        shown |= show(33109);
    if (r.Desk)
        shown |= show(32941);
    if (r.Locate) {
        show(33329);
        separator(24);
    } else if (shown) {
        // Without the locate right, the separator is added only if one of the two buttons above
        // was revealed; either way there is at most one at 24.
        separator(24);
    }
    if (r.Options) {
        show(33169);
        show(33167);
        show(33259);
        // The separators go in from back to front, 24, then 21, then 20, so an earlier insertion
        // does not shift the place of a later one.
        separator(21);
    }
    if (r.Futures) {
        show(32931);
        separator(20);
    }
    if (r.Book)
        show(33359);
    return Visible(slots);
}

} // namespace tvl::shell
