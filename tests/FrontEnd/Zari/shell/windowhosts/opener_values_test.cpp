// The Level 1 opener's values as the window takes them, from the open operation's own argument
// order: a plain menu open gives none, other windows' opens give the side, account, quantity,
// TIF, price, count, destination and the centre-mouse flag in their places.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneHost.h"

#include "tests/FrontEnd/Zari/shell/windows/FakeWindowHost.h"

#include <gtest/gtest.h>

namespace {

struct Opened {
    CL1Opener Opener;
    bool Given = false;
};

// Opens through the real open operation and reads what it handed to the window.
template <class Open>
Opened OpenWith(Open open)
{
    tvltest::FakeWindowHost host;
    tvl::windows::CWindowOpener opener(host);
    open(opener);
    EXPECT_EQ(host.Store.size(), 1u);
    Opened o;
    if (!host.Store.empty())
        o.Opener = tvl::windowhosts::LevelOneOpener(host.Store.back().Args, o.Given);
    return o;
}

} // namespace

TEST(LevelOneOpenerValues, MenuOpenGivesNoneAndOtherWindowsGiveTheirValuesInPlace)
{
    // The main window's command with nothing linked.
    const Opened menu = OpenWith([](tvl::windows::CWindowOpener& o) {
        o.OpenLevelOne(false, "", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
    });
    EXPECT_FALSE(menu.Given);

    // A linked symbol alone.
    const Opened linked = OpenWith([](tvl::windows::CWindowOpener& o) {
        o.OpenLevelOne(false, "MSFT", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
    });
    EXPECT_TRUE(linked.Given);
    EXPECT_EQ(linked.Opener.Symbol, "MSFT");
    EXPECT_EQ(linked.Opener.Count, 1);

    // Every value of another window's open.
    const Opened full = OpenWith([](tvl::windows::CWindowOpener& o) {
        o.OpenLevelOne(false, "IBM", "SELL", 0, 0, "DEMO-MARGIN", 300, 0, 0, 0, true, "DAY", "125.5", nullptr, 0, 3,
                       "NSDQ", true);
    });
    ASSERT_TRUE(full.Given);
    const CL1Opener& f = full.Opener;
    EXPECT_EQ(f.Symbol, "IBM");
    EXPECT_EQ(f.Side, "SELL");
    EXPECT_EQ(f.Acct, "DEMO-MARGIN");
    EXPECT_EQ(f.Qty, 300);
    EXPECT_TRUE(f.Flag);
    EXPECT_EQ(f.Tif, "DAY");
    EXPECT_EQ(f.Price, "125.5");
    EXPECT_EQ(f.Count, 3);
    EXPECT_EQ(f.Dest, "NSDQ");
    EXPECT_TRUE(f.CentreMouse);
}
