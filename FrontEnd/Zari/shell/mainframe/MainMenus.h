// The main window's menu bar and toolbars as data: every item names its command and the text of
// the language library that shows it; the window menu's trimming by the station's permissions.
#pragma once
#include <vector>

namespace tvl::shell {

struct MenuItem {
    unsigned TextId = 0;  // 0 with Command 0: a separator
    unsigned Command = 0; // 0 with TextId set: a submenu
    std::vector<MenuItem> Items;
    bool Checkable = false;
};

// The five top menus in order: file, settings, windows, admin (position 3), help.
const std::vector<MenuItem>& MainMenuBar();
constexpr int kAdminMenuPosition = 3;
constexpr int kWindowsMenuPosition = 2;

// What the window menu keeps.
struct WindowMenuRights {
    bool QuoteServerSwitch = false;
    bool Desk = false;
    bool AlgoHotkeys = false;
    bool Locate = false;
    bool Options = false;
    bool Futures = false;
    bool Book = false; // the station's region flag for the book window
};
// The windows submenu with the items the rights do not allow taken out (the options submenu at
// position 9 first, then the futures one at position 8); the popup form appends the customise item.
std::vector<MenuItem> WindowMenu(const WindowMenuRights& rights, bool popup = true);

// One button of the toolbars: its command and its picture in strip 683 (command 0: a separator).
struct ToolButton {
    unsigned Command;
    int Image;
};
// The buttons of toolbar 128 as loaded, before the hidden and deleted ones are taken out.
const std::vector<ToolButton>& ToolbarButtons();
// The buttons both toolbars show: the commands that stay on the menus only are hidden and the
// buttons at positions 26, 22 and 20 are deleted.
std::vector<ToolButton> ShownToolbarButtons();
// The buttons once the trader's rights are applied: the hidden ones he may use are shown again,
// with separators between the groups.
std::vector<ToolButton> PermittedToolbarButtons(const WindowMenuRights& rights);
constexpr int kToolbarImages = 31;

} // namespace tvl::shell
