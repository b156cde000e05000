// The main window's command table before login, during a layout change and once the session is
// ready; permissions; linked symbols; and the caption and connection-pane rules.
#include "FrontEnd/Zari/shell/mainframe/MainCaption.h"
#include "FrontEnd/Zari/shell/mainframe/MainCommands.h"
#include "FrontEnd/Zari/shell/mainframe/MainMenus.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>

using namespace tvl::shell;

namespace {

CommandState Ready(std::set<Permission> allowed = {})
{
    CommandState s;
    s.SessionState = 1;
    s.SessionReady = true;
    s.Allowed = [allowed](Permission p) { return allowed.count(p) > 0; };
    return s;
}

} // namespace

TEST(MainCommands, EnablingFollowsLoginLayoutAndReadiness)
{
    struct Case {
        unsigned id;
        bool beforeLogin, duringLayout, ready;
    };
    const Case cases[] = {
        {32771, true, true, true},    // login
        {32779, false, false, true},  // a window command, rule B
        {32784, false, false, true},
        {32826, false, false, true},  // layout open: logged in is enough
        {32827, false, false, true},
        {32830, true, false, true},   // close all: only the layout matters
        {32832, true, true, true},    // settings backup
        {32857, true, true, true},    // account values: always
        {57664, true, true, true},
        {32809, true, true, true},    // the maintenance dialogs stay enabled before login
        {33443, true, true, true},
        {32810, true, true, true},    // the subscription tables: always
        {1, true, true, true},        // no state handler
    };
    CommandState before;
    CommandState layout = Ready();
    layout.LayoutBusy = true;
    const CommandState ready = Ready();
    for (const Case& c : cases) {
        EXPECT_EQ(IsMainCommandEnabled(c.id, before), c.beforeLogin) << c.id;
        EXPECT_EQ(IsMainCommandEnabled(c.id, layout), c.duringLayout) << c.id;
        EXPECT_EQ(IsMainCommandEnabled(c.id, ready), c.ready) << c.id;
    }
    CommandState loggedNotReady = ready;
    loggedNotReady.SessionReady = false;
    EXPECT_FALSE(IsMainCommandEnabled(32779, loggedNotReady));
    EXPECT_TRUE(IsMainCommandEnabled(32826, loggedNotReady));
}

TEST(MainCommands, PermissionsAndStationBits)
{
    EXPECT_FALSE(IsMainCommandEnabled(32775, Ready()));
    EXPECT_TRUE(IsMainCommandEnabled(32775, Ready({Permission::LevelOne})));
    EXPECT_FALSE(IsMainCommandEnabled(33167, Ready({Permission::LevelOne})));
    EXPECT_TRUE(IsMainCommandEnabled(33167, Ready({Permission::Options})));
    CommandState s = Ready();
    s.Allowed = nullptr; // no permission source: nothing that needs one
    EXPECT_FALSE(IsMainCommandEnabled(32931, s));
    EXPECT_FALSE(IsMainCommandEnabled(33135, s));
    s.TradeMaintFeature = true;
    EXPECT_TRUE(IsMainCommandEnabled(33135, s));
    s.LayoutBusy = true;
    EXPECT_FALSE(IsMainCommandEnabled(33141, s));

    // The spreadsheet link: logged in, ready, no layout operation and the station's bit 2.
    CommandState dde = Ready();
    EXPECT_FALSE(IsMainCommandEnabled(32829, dde));
    dde.DdeFeature = true;
    EXPECT_TRUE(IsMainCommandEnabled(32829, dde));
    dde.LayoutBusy = true;
    EXPECT_FALSE(IsMainCommandEnabled(32829, dde));
    EXPECT_FALSE(IsMainCommandEnabled(32829, CommandState{}));
}

TEST(MainCommands, LayoutsBarCommands)
{
    CommandState s;
    s.LayoutButtons = 11;
    EXPECT_TRUE(IsMainCommandEnabled(44002, s));
    s.LayoutButtons = 12;
    EXPECT_FALSE(IsMainCommandEnabled(44002, s));
    EXPECT_FALSE(IsMainCommandEnabled(44004, s));
    s.LayoutSelected = true;
    EXPECT_TRUE(IsMainCommandEnabled(44003, s));
    EXPECT_FALSE(IsMainCommandEnabled(44005, s));
    s.LeadingLayouts = 1;
    EXPECT_TRUE(IsMainCommandEnabled(44005, s));
}

TEST(MainCommands, LinkedSymbolPrefersTheSecondTextForOptionsWhereAsked)
{
    EXPECT_EQ(LinkedSymbol(LinkUse::SecondForOptions, false, "IBM", "X"), "");
    EXPECT_EQ(LinkedSymbol(LinkUse::SecondForOptions, true, "IBM", "X"), "IBM");
    EXPECT_EQ(LinkedSymbol(LinkUse::SecondForOptions, true, "IBM.O", "IBM"), "IBM");
    EXPECT_EQ(LinkedSymbol(LinkUse::First, true, "IBM.O", "IBM"), "IBM.O");
    EXPECT_EQ(LinkedSymbol(LinkUse::None, true, "IBM", "X"), "");
    const MainCommand* dome = FindMainCommand(32931);
    ASSERT_NE(dome, nullptr);
    EXPECT_EQ(dome->Link, LinkUse::First);
    EXPECT_EQ(FindMainCommand(32775)->Link, LinkUse::SecondForOptions);
}

TEST(MainCaption, EmptyPartsLeaveNoDanglingSeparator)
{
    struct Case {
        CaptionParts parts;
        const char* caption;
    };
    const Case cases[] = {
        {{"", "", "", "", "Zari"}, "Zari"},
        {{"T1", "", "", "", "Zari"}, "T1 - Zari"},
        {{"", "Desk 4", "", "", "Zari"}, "Desk 4 - Zari"},
        {{"T1", "Desk 4", "TEST ", "DEMO ", "Zari"}, "DEMO TEST Desk 4 - T1 - Zari"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainCaption(c.parts), c.caption);
}

TEST(MainCaption, PaneLooks)
{
    EXPECT_EQ(QuotePaneLook(0, 0), PaneLook::Offline);
    EXPECT_EQ(QuotePaneLook(5, 4), PaneLook::Silent);
    EXPECT_EQ(QuotePaneLook(5, 5), PaneLook::Connected);
    EXPECT_EQ(OrderPaneLook(1), PaneLook::Connected);
    EXPECT_EQ(OrderPaneLook(2), PaneLook::Silent);
    EXPECT_EQ(OrderPaneLook(7), PaneLook::Offline);
}

// The window menu loses what the station may not use; without options the item at position 9
// goes first, then without futures the one at position 8, so the later items move up by one each.
TEST(MainMenus, WindowMenuFollowsTheRights)
{
    auto has = [](const std::vector<MenuItem>& items, unsigned command) {
        std::function<bool(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& list) {
            for (const MenuItem& m : list)
                if (m.Command == command || walk(m.Items))
                    return true;
            return false;
        };
        return walk(items);
    };
    WindowMenuRights all{true, true, true, true, true, true};
    const std::vector<MenuItem> full = WindowMenu(all);
    EXPECT_TRUE(has(full, 32931));
    EXPECT_TRUE(has(full, 33167));
    EXPECT_TRUE(has(full, 33140));
    EXPECT_FALSE(has(full, 33208)); // always taken out
    EXPECT_EQ(full.back().Command, 32923u);

    WindowMenuRights none;
    const std::vector<MenuItem> small = WindowMenu(none);
    for (unsigned c : {32931u, 33167u, 33169u, 33140u, 32941u, 33109u, 33329u})
        EXPECT_FALSE(has(small, c)) << c;
    EXPECT_EQ(small[8].Command, full[10].Command);
    EXPECT_EQ(full.size() - small.size(), 5u); // two submenus, desk, algorithms, locate

    WindowMenuRights futuresOnly = none;
    futuresOnly.Futures = true;
    const std::vector<MenuItem> fut = WindowMenu(futuresOnly);
    EXPECT_TRUE(has(fut, 32931));
    EXPECT_FALSE(has(fut, 33167));
}

// Both toolbars lose the menu-only commands and the deleted positions, and every button's picture
// lies inside the strip.
TEST(MainMenus, ToolbarButtons)
{
    const std::vector<ToolButton> shown = ShownToolbarButtons();
    for (unsigned hidden : {33274u, 33329u, 32941u, 33109u, 32931u, 33169u, 33167u, 33259u, 33359u})
        for (const ToolButton& b : shown)
            EXPECT_NE(b.Command, hidden);
    for (int pos : {20, 22, 26})
        for (const ToolButton& b : shown)
            EXPECT_NE(b.Image, pos);
    for (const ToolButton& b : ToolbarButtons())
        EXPECT_TRUE(b.Image >= 0 && b.Image < kToolbarImages);
    // Every command of the menus and buttons has its row in the table.
    std::function<void(const std::vector<MenuItem>&)> check = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& m : items) {
            if (m.Command && m.Command < 57664)
                EXPECT_NE(FindMainCommand(m.Command), nullptr) << m.Command;
            check(m.Items);
        }
    };
    check(MainMenuBar());
}

// The menu titles have texts of their own: the Help title once shared the End key's name (3813).
TEST(MainMenus, TitlesDoNotShareTheEndKeysText)
{
    const std::vector<MenuItem>& bar = MainMenuBar();
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(bar.back().TextId, 32770u);
    for (const MenuItem& m : bar)
        EXPECT_NE(m.TextId, 3813u);
}
