// The main window's command table and its enabling rules.
#include "FrontEnd/Zari/shell/mainframe/MainCommands.h"

#include <algorithm>

namespace tvl::shell {

namespace {

using R = EnableRule;
using P = Permission;
using L = LinkUse;

// Available is false where the dialog or program the command needs is not part of the build yet:
// they stay disabled rather than doing nothing.
const std::vector<MainCommand> kCommands = {
    {32771, R::Always, P::None, L::None, true},
    {32775, R::Ready, P::LevelOne, L::SecondForOptions, true},
    {32779, R::Ready, P::None, L::None, true},
    {32781, R::Ready, P::StockWatch, L::None, true},
    {32782, R::Ready, P::None, L::None, true},
    {32784, R::Ready, P::None, L::None, true},
    {32786, R::Ready, P::None, L::None, true},
    {32797, R::Ready, P::LevelTwo, L::SecondForOptions, true},
    {32807, R::Always, P::None, L::None, true},
    {32808, R::Ready, P::Tas, L::SecondForOptions, true},
    {32809, R::Always, P::None, L::None, true},
    {32810, R::Always, P::None, L::None, true},
    {32812, R::Ready, P::None, L::None, true},
    {32813, R::Always, P::None, L::None, true},
    {32814, R::Always, P::None, L::None, true},
    {32817, R::Ready, P::Chart, L::SecondForOptions, true},
    {32826, R::LayoutFile, P::None, L::None, true},
    {32827, R::LayoutFile, P::None, L::None, true},
    {32828, R::LayoutFile, P::None, L::None, true},
    {32829, R::Dde, P::None, L::None, true},
    {32830, R::LayoutIdle, P::None, L::None, true},
    {32832, R::Always, P::None, L::None, true},
    {32833, R::Always, P::None, L::None, true},
    {32835, R::Always, P::None, L::None, true},
    {32836, R::Ready, P::None, L::None, true},
    {32839, R::Ready, P::Mdx, L::None, true},
    {32842, R::Ready, P::None, L::None, true},
    {32844, R::Ready, P::None, L::None, true},
    {32845, R::Ready, P::MiniOe, L::SecondForOptions, true},
    {32853, R::Always, P::None, L::None, true},
    {32854, R::Ready, P::None, L::None, true},
    {32857, R::Always, P::None, L::None, true},
    {32858, R::Always, P::None, L::None, true},
    {32859, R::Ready, P::None, L::None, true},
    {32876, R::Ready, P::Basket, L::None, true},
    {32922, R::Always, P::None, L::None, true},
    {32923, R::Always, P::None, L::None, true},
    {32931, R::Ready, P::Futures, L::First, true},
    {32941, R::Ready, P::Desk, L::None, true},
    {33103, R::Ready, P::PreparedOrders, L::None, true},
    {33109, R::Ready, P::AlgoHotkeys, L::None, true},
    {33134, R::Always, P::None, L::None, true},
    {33135, R::TradeMaint, P::None, L::None, true},
    {33140, R::Always, P::None, L::None, true},
    {33141, R::TradeMaint, P::None, L::None, true},
    {33167, R::Ready, P::Options, L::First, true},
    {33169, R::Ready, P::Options, L::First, true},
    {33208, R::Ready, P::AlgoHotkeys, L::None, true},
    {33222, R::Ready, P::None, L::None, true},
    {33237, R::Always, P::None, L::None, true},
    {33239, R::Ready, P::Basket, L::None, true},
    {33259, R::Ready, P::Options, L::None, true},
    {33281, R::Always, P::None, L::None, true},
    {33313, R::Always, P::None, L::None, true},
    {33329, R::Ready, P::Locate, L::None, true},
    {33346, R::Always, P::None, L::None, true},
    {33359, R::Ready, P::Bob, L::None, true},
    {33360, R::Always, P::None, L::None, true},
    {33361, R::Always, P::None, L::None, true},
    {33369, R::Ready, P::None, L::None, true},
    {33393, R::Always, P::None, L::None, true},
    {33394, R::Ready, P::StockChart, L::SecondForOptions, true},
    {33395, R::Ready, P::None, L::None, true},
    {33442, R::Always, P::None, L::None, true},
    {33443, R::Always, P::None, L::None, true},
    {33444, R::Always, P::None, L::None, true},
    {33471, R::Ready, P::ImbMon, L::None, true},
    {33473, R::Always, P::None, L::None, true},
    {33475, R::Ready, P::None, L::None, true},
    {44002, R::LayoutsBarAdd, P::None, L::None, true},
    {44003, R::LayoutsBarSelected, P::None, L::None, true},
    {44004, R::LayoutsBarSelected, P::None, L::None, true},
    {44005, R::LayoutsBarOrder, P::None, L::None, true},
    {57664, R::Always, P::None, L::None, true},
    {63215, R::Ready, P::None, L::None, true},
};

// Looks at the session and layout state alone; the permission and the availability of a command
// are tested by the caller.
bool RuleHolds(EnableRule rule, const CommandState& s)
{
    switch (rule) {
    case R::Always: return true;
    // All three conditions must hold: a session that is up but not yet ready, or a layout
    // operation under way, keeps these commands disabled.
    case R::Ready: return s.SessionState != 0 && !s.LayoutBusy && s.SessionReady;
    // Like Ready but without waiting for SessionReady, so the layout file commands can come on
    // earlier than the window commands.
    case R::LayoutFile: return s.SessionState != 0 && !s.LayoutBusy;
    case R::LayoutIdle: return !s.LayoutBusy;
    // SessionState is not looked at here, unlike in Ready; the station's feature bit is what sets
    // this rule apart.
    case R::TradeMaint: return !s.LayoutBusy && s.SessionReady && s.TradeMaintFeature;
    case R::Dde: return s.SessionState != 0 && !s.LayoutBusy && s.SessionReady && s.DdeFeature;
    // Twelve is the number of button commands, 1868 to 1879: with 11 buttons one more may be
    // added, with 12 none. Raising the limit means widening that id range too.
    case R::LayoutsBarAdd: return s.LayoutButtons < 12;
    case R::LayoutsBarSelected: return s.LayoutSelected;
    // Counts the filled slots from the front, so one filled slot at the start is enough.
    case R::LayoutsBarOrder: return s.LeadingLayouts > 0;
    }
    // Reached only by a value outside the enumeration; a new rule without its own case therefore
    // leaves its commands disabled.
    return false;
}

} // namespace

const std::vector<MainCommand>& MainCommandTable() { return kCommands; }

// The pointer leads into the constant table, so it stays valid while the program runs and must not
// be freed. Null means the id is not listed.
const MainCommand* FindMainCommand(unsigned id)
{
    // A plain scan from the top: the table need not be sorted, and the first row would win if an
    // id were listed twice.
    auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const MainCommand& c) { return c.Id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

bool IsMainCommandEnabled(unsigned id, const CommandState& state)
{
    const MainCommand* c = FindMainCommand(id);
    // The exit command 57665, for example, has no row in the table and so stays enabled in every
    // state.
    if (!c)
        return true;
    // These tests come before the permission, so the callback is asked only about commands that
    // the state already allows.
    if (!c->Available || !RuleHolds(c->Rule, state))
        return false;
    // A command without a permission needs no callback. For the others a missing callback counts
    // as a refusal, and testing it first matters because calling an empty std::function throws.
    // Command 32775, for example, passes Ready with session state 1, no layout operation and a
    // ready session, and then depends on the answer for LevelOne.
    return c->Perm == P::None || (state.Allowed && state.Allowed(c->Perm));
}

std::string LinkedSymbol(LinkUse use, bool linking, const std::string& first, const std::string& second)
{
    // An empty result covers both a command that takes no symbol and linking switched off; the
    // caller cannot tell them apart.
    if (use == L::None || !linking)
        return std::string();
    // The mark is looked for anywhere in the text, not just at its end. With first "XYZ.O" and
    // second "XYZ" these commands get "XYZ", while a command with First gets "XYZ.O". The second
    // text is returned even when it is empty.
    if (use == L::SecondForOptions && first.find(".O") != std::string::npos)
        return second;
    return first;
}

} // namespace tvl::shell
