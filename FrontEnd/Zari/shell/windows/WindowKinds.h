// The window kinds the workstation opens: for each window-type id its template, frame class,
// settings section, opening rule, permission test and the tick lists it joins (free of Qt).
#pragma once
#include <string>
#include <vector>

namespace tvl::windows {

// What happens when windows of the kind are already open.
enum class OpenRule { Single, Limit, ChartLimit, PassOn, AlwaysNew };

// The test that must pass before a window of the kind opens.
enum class Permission {
    None, LevelOne, LevelTwo, MiniOe, StockWatch, Tas, Charts, ImbMon, Mdx, Basket, PriceLadder, Options,
    Desk, Algo, Locate, OrderMaint, CardedTe, TradeMaint, PreparedOrders,
};

// The tick lists a window joins besides the list of open windows.
enum TickLists : unsigned { NoTicks = 0, FastTicks = 1, SlowTicks = 2 };

struct WindowKind {
    int Id = 0;            // the window-type id
    int Template = 0;      // the document template's resource id
    const char* FrameClass = "";
    const char* Section = ""; // base name of the settings section (the window adds -<number>)
    OpenRule Rule = OpenRule::AlwaysNew;
    Permission Perm = Permission::None;
    unsigned Lists = NoTicks;
    int CountsAs = 0;      // the kind whose windows the limit counts and whose factory serves; 0: itself
};

// The row of a window-type id; null for an id that names no kind.
const WindowKind* FindWindowKind(int id);
const std::vector<WindowKind>& WindowKinds();
// The kind whose windows count towards the limit of `id` (115 counts the quote lists, 104).
int CountedKind(int id);
// The text id of the name the trader knows the kind by where its document template has none: the
// main window's command that opens it, whose menu text that is; 0 for none.
int WindowNameText(int id);

// Window-type ids of the satellite programs.
constexpr int kChartProgram = 118;
constexpr int kDdeProgram = 119;

} // namespace tvl::windows
