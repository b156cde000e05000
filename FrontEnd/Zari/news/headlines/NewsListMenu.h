// The headline list's right-click menu without a widget: which commands it offers, in which order,
// and which of them the window's state enables or checks.
#pragma once
#include <vector>

namespace tvl::news {

// What the menu depends on: the list's selection and the window's mode and bars.
struct NewsListMenuState {
    int SelectedRows = 0;
    bool MultiSym = false;
    bool SymbolBarShown = true;
    bool MenuBarShown = true;
};

// One entry; Id 0 is a separator.
struct NewsListMenuEntry {
    unsigned Id = 0;
    bool Enabled = true;
    bool Checkable = false;
    bool Checked = false;
};

std::vector<NewsListMenuEntry> NewsListMenu(const NewsListMenuState& state);

} // namespace tvl::news
