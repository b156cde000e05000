// A menu bar that holds its titles alone and has its popups made when a trader first reaches for it:
// a popup is a styled window of its own, and most windows' bars are never opened.
#pragma once

#include <functional>

class QMenuBar;

namespace tvlgui {

// Runs `make` at the first press, key, mnemonic or focus that reaches `bar` or its extension button
// (the titles the bar has no room for), before the bar acts on it, so that what the bar opens then
// exists; `make` gives the titles without a menu theirs. The watcher belongs to the bar.
void MakePopupsAtFirstUse(QMenuBar* bar, std::function<void()> make);

} // namespace tvlgui
