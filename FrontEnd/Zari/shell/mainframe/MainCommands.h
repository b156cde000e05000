// The main window's commands as one table: each id with its enabling rule, the permission it needs,
// whether it takes the linked symbol, and whether its handler is part of the program yet. The
// command-state pass asks it; menus, toolbars and the window menu only show its answers.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tvl::shell {

enum class EnableRule {
    Always,
    Ready,        // logged in, no layout operation, session ready
    LayoutFile,   // logged in, no layout operation
    LayoutIdle,   // no layout operation
    TradeMaint,   // no layout operation, session ready and the station's trade-maintenance bit
    Dde,          // as Ready, and the station's spreadsheet-link bit
    LayoutsBarAdd,
    LayoutsBarSelected,
    LayoutsBarOrder,
};

enum class Permission {
    None, LevelOne, LevelTwo, StockWatch, Tas, Chart, Mdx, MiniOe, Basket, Futures, Desk, AlgoHotkeys,
    Options, StockChart, ImbMon, Locate, Bob, PreparedOrders,
};

// How a linked command picks its symbol in linking mode.
enum class LinkUse { None, First, SecondForOptions };

struct MainCommand {
    unsigned Id;
    EnableRule Rule;
    Permission Perm;
    LinkUse Link;
    bool Available; // false while the dialog or program it needs is not part of the build
};

// What the enabling rules look at, gathered once per command-state pass.
struct CommandState {
    int SessionState = 0;
    bool LayoutBusy = false;
    bool SessionReady = false;
    bool TradeMaintFeature = false;
    bool DdeFeature = false;
    int LayoutButtons = 0;     // buttons on the layouts bar
    bool LayoutSelected = false;
    int LeadingLayouts = 0;    // leading filled button slots
    std::function<bool(Permission)> Allowed;
};

const std::vector<MainCommand>& MainCommandTable();
const MainCommand* FindMainCommand(unsigned id);
// Unknown ids are enabled (a command without a state handler); unavailable ones never are.
bool IsMainCommandEnabled(unsigned id, const CommandState& state);

// The symbol a linked command passes: none outside linking mode, else the first linking text, or the
// second one for the commands that prefer it when the first names an option (".O").
std::string LinkedSymbol(LinkUse use, bool linking, const std::string& first, const std::string& second);

// The layouts-bar buttons' commands: 1868 + n loads the layout of button n + 1.
constexpr unsigned kFirstLayoutButton = 1868, kLastLayoutButton = 1879;

} // namespace tvl::shell
