// The Level 2 step the live tests share: a new Level 2 window from the main window's menu, on a
// symbol typed into its symbol box, once its quote and book have come.
#pragma once

class CGlobal;
class CMainFrame;

namespace tvl::level2 {
class CLevelTwoFrame;
}

namespace tvltest {

// The main window's Level 2 command.
constexpr unsigned kLevelTwoCommand = 32797;

// Clicks the Level 2 command in the main window's menus, types the symbol into the new window's
// symbol box and presses Return, as a trader does, and waits until the window shows the symbol with
// a bid and an ask and both sides of its book; null, with the test failed, when the window, the
// quote or the book does not come.
tvl::level2::CLevelTwoFrame* OpenLevelTwoQuoting(CMainFrame* frame, CGlobal& global, const char* symbol);

} // namespace tvltest
