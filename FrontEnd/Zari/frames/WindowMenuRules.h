// Which of the base's window commands a window kind's menu offers, in menu order: the frame
// commands every window has, the link-group commands of the kinds that pass symbols, the focus flag.
#pragma once
#include <vector>

namespace tvl::frames {

struct WindowMenuEntry {
    unsigned Command = 0;   // 0: a separator
    bool Checkable = false; // a toggle, ticked while its flag is set
};

// Kinds that show no symbol (logs, mail, clock, alerts) take no part in link groups.
bool KindTakesPartInLinking(int kind);
// The order-entry kinds, which come to the front when their group passes them a symbol.
bool KindOffersFocusWindow(int kind);

// The entries for a window of the kind; the main window has its own menus and gets none.
std::vector<WindowMenuEntry> BaseWindowMenu(int kind);

} // namespace tvl::frames
