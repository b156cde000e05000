// The open operations' rules, hand-over and companions, and the replay of the saved windows, over a
// host that holds windows as plain records.
#include "FakeWindowHost.h"

#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

#include <gtest/gtest.h>

using namespace tvl::windows;
using tvltest::FakeWindowHost;

namespace {

// Calls the opener's open methods and its replay, then reads the outcome from the fake host's
// records: the open windows, the log, the boxes and the wait timer. An open method returns the new
// window, or null when a limit, a permission or a failed creation stops it, so the tests tell
// these cases apart by the log and the boxes. The replay walks the saved list, pauses at a
// satellite program and goes on when the program connects or the wait ends. The opener keeps a
// reference to the host, which is therefore declared first.
class Opener : public ::testing::Test {
protected:
    FakeWindowHost host;
    CWindowOpener opener{host};
    int Opened(int kind) const { return host.CountOpen(kind); }
};

TEST_F(Opener, LimitBringsTheFirstWindowForwardAndZeroMeansNoLimit)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(opener.OpenTas(false, "IBM"), nullptr);
    EXPECT_EQ(Opened(105), 3); // a limit of 0: none

    // Three are open and the limit is three, so the fourth call opens nothing and brings a window
    // forward instead.
    host.Max = 3;
    EXPECT_EQ(opener.OpenTas(false, "IBM"), nullptr);
    EXPECT_EQ(Opened(105), 3);
    EXPECT_EQ(host.Log.back(), "front 105");

    // A quote list of the market-watch variant counts the quote lists.
    host.Max = 1;
    EXPECT_NE(opener.OpenStockWatch(false), nullptr);
    EXPECT_EQ(opener.OpenStockWatch(true), nullptr);
    EXPECT_EQ(host.Log.back(), "front 104");
}

TEST_F(Opener, ChartLimitCountsChartProgramsAndGivesNoSign)
{
    // One connected program leaves room for one more chart under a limit of 2; once that is open,
    // the next call finds the limit reached.
    host.Max = 2;
    host.Sats = {{&host, kChartProgram}};
    EXPECT_NE(opener.OpenStockChart(false, "BRK A"), nullptr);
    // A space inside the symbol is handed on as a dash.
    EXPECT_EQ(host.Store.back().Args.Symbol, "BRK-A");
    const auto logSize = host.Log.size();
    EXPECT_EQ(opener.OpenStockChart(false, "IBM"), nullptr);
    EXPECT_EQ(host.Log.size(), logSize); // nothing brought forward, nothing sent
    EXPECT_TRUE(host.Boxes.empty());

    // With the satellites gone the limit no longer stands in the way, so the null below comes from
    // the permission.
    host.Sats.clear();
    host.Refused.insert(Permission::Charts);
    EXPECT_EQ(opener.OpenStockChart(false, "IBM"), nullptr);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(Opener, SingleKeepsTheFirstWindowAndItsValues)
{
    EXPECT_NE(opener.OpenOrderMaint(5, "  IBM ", 3), nullptr);
    // The blanks around the symbol are cut off before the hand-over.
    EXPECT_EQ(host.Store.back().Args.Symbol, "IBM");
    EXPECT_EQ(opener.OpenOrderMaint(6, "MSFT", 3), nullptr);
    EXPECT_EQ(Opened(112), 1);
    EXPECT_EQ(host.Store.back().Args.Symbol, "IBM");
    EXPECT_EQ(host.Log.back(), "front 112");
}

TEST_F(Opener, BasketPassesOnOnlyWithData)
{
    // Its address is all that counts here: a pointer that is not null stands for data.
    int basket = 0;
    ASSERT_NE(opener.OpenBasket("A", &basket), nullptr);
    // With data, the call reloads the basket already open and returns null; without data, the next
    // call opens a second one.
    EXPECT_EQ(opener.OpenBasket("B", &basket), nullptr);
    EXPECT_EQ(host.Store.front().Reloads, 1);
    EXPECT_NE(opener.OpenBasket("C", nullptr), nullptr);
    EXPECT_EQ(Opened(132), 2);
}

TEST_F(Opener, AnnouncesListsAndStartsOrFailsWithTheBox)
{
    ASSERT_NE(opener.OpenLevelTwo(false, "IBM", "x", nullptr, 'B', "", "", ""), nullptr);
    EXPECT_EQ(host.Log.back(), "server 80 102");
    EXPECT_TRUE(host.Store.back().Shown);

    host.Log.clear();
    EXPECT_EQ(opener.OpenNews("IBM"), nullptr); // no factory for the kind
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0], "text61700");
    EXPECT_TRUE(host.Log.empty()); // nothing announced
    EXPECT_EQ(Opened(120), 0);

    // The count of boxes stays at the one left by the failed news window.
    host.Refused.insert(Permission::TradeMaint);
    EXPECT_EQ(opener.OpenTradeMaint(1, "IBM", 0), nullptr);
    EXPECT_EQ(host.Boxes.size(), 1u); // a refused permission is silent
}

TEST_F(Opener, PreparedOrderWindowIsKeptOnlyWhenItsSectionSaysKeep)
{
    // The counter picks the section that is read, so 2 leads to "Loe-2".
    opener.Counter(136) = 2;
    EXPECT_EQ(opener.OpenLoe("L", 1, 10, 20), nullptr); // "Loe-2" without Keep
    EXPECT_EQ(host.Log.back(), "destroy 136");
    // A window dropped for want of Keep is no failure, so no box appears, unlike a window that
    // could not be created.
    EXPECT_TRUE(host.Boxes.empty());
    // The position passed in is remembered although the window was destroyed.
    EXPECT_EQ(opener.LoeX(), 10);

    host.Settings["Loe-2/Keep"] = "1";
    EXPECT_NE(opener.OpenLoe("L", 1, -1, -1), nullptr);
    opener.Counter(136) = 0; // the defaults section is always kept
    EXPECT_NE(opener.OpenLoe("L", 1, -1, -1), nullptr);
}

TEST_F(Opener, CompanionsFollowAutoLinkAndOnlyForUserOpenedWindows)
{
    host.OesOn = {"OES-LevelOne/OpenTasChart", "OES-LevelOne/AutoLink"};
    void* l1 = opener.OpenLevelOne(false, "IBM", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 0, "", false);
    ASSERT_NE(l1, nullptr);
    // One switch, OpenTasChart, brings two companions, kinds 162 and 105, listed after the main
    // window.
    ASSERT_EQ(host.Open.size(), 3u);
    EXPECT_EQ(host.Open[1]->Args.Kind, 162);
    EXPECT_EQ(host.Open[2]->Args.Kind, 105);
    EXPECT_EQ(FakeWindowHost::W(l1)->LinkGroup, 7);
    EXPECT_EQ(host.Open[1]->LinkGroup, 7);
    EXPECT_EQ(host.Open[2]->LinkGroup, 7);

    // This empties the list of open windows but not the Store, so the records themselves live on.
    host.Open.clear();
    host.OesOn.erase("OES-LevelOne/AutoLink");
    opener.OpenLevelOne(false, "IBM", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 0, "", false);
    ASSERT_EQ(host.Open.size(), 3u);
    // Without AutoLink the companions still open, but no group is given.
    EXPECT_EQ(host.Open[0]->LinkGroup, 0);
    EXPECT_EQ(host.Open[1]->LinkGroup, 0);

    host.Open.clear();
    // The first argument marks a replayed window. It brings no companions, since a 105 that was
    // open at the save has an entry of its own.
    opener.OpenLevelOne(true, "IBM", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 0, "", false);
    EXPECT_EQ(host.Open.size(), 1u);

    host.Open.clear();
    host.OesOn = {"OES-Ooe/OpenTas"};
    opener.OpenOptionsOe(false, "IBM", "", 'C', 1.5, 2, "", 3, nullptr, 0, "", "", "", "");
    ASSERT_EQ(host.Open.size(), 2u);
    EXPECT_EQ(host.Open[1]->Args.Kind, 105);
}

TEST_F(Opener, ReplayGivesSectionNumbersPerKindAndUserWindowsZero)
{
    // Traced: 104 gets 1, the second 104 gets 2, 105 gets 1, 111 and 999 open nothing, and 107 is
    // the fourth window.
    host.Settings["Zari/OpenApps"] = "104 104 105 111 999 107";
    opener.RestoreOpenWindows();
    ASSERT_EQ(host.Open.size(), 4u);
    EXPECT_EQ(host.Open[0]->Args.SectionNumber, 1);
    EXPECT_EQ(host.Open[1]->Args.SectionNumber, 2);
    EXPECT_EQ(host.Open[2]->Args.Kind, 105);
    EXPECT_EQ(host.Open[2]->Args.SectionNumber, 1);
    EXPECT_TRUE(host.Open[3]->Args.Restore);
    EXPECT_EQ(host.ProgressText, 6546);
    // Entries that open nothing still count as steps: six entries, 166 each.
    EXPECT_EQ(host.ProgressStep, 1000 / 6);
    EXPECT_EQ(host.ProgressSteps, 6);
    EXPECT_FALSE(host.ProgressShown);
    EXPECT_TRUE(opener.m_bWindowsRestored);

    opener.OpenStockWatch(false);
    EXPECT_EQ(host.Open.back()->Args.SectionNumber, 0);
    opener.RestoreOpenWindows(); // done once
    EXPECT_EQ(host.Open.size(), 5u);
}

TEST_F(Opener, ReplayReadsAListLongerThanAnyBuffer)
{
    std::string list;
    for (int i = 0; i < 400; ++i)
        list += "105 ";
    // The list is 1603 characters long, and the 104 at its very end is found only if all of it is
    // read.
    list += "104";
    host.Settings["Zari/OpenApps"] = list;
    opener.RestoreOpenWindows();
    EXPECT_EQ(host.CountOpen(104), 1);
    EXPECT_EQ(host.CountOpen(105), 400);
}

TEST_F(Opener, ReplayWaitsForAStartedProgramUntilItConnectsOrTheWaitEnds)
{
    host.Settings["Zari/OpenApps"] = "104 118 105 119 104";
    opener.RestoreOpenWindows();
    // The first 104 opens, then the replay stops at 118, with the rest of the list still to come.
    EXPECT_EQ(host.Open.size(), 1u);
    EXPECT_TRUE(opener.IsWaitingForProgram());
    EXPECT_EQ(host.WaitTimerMs, CWindowOpener::kProgramWaitMs);
    EXPECT_TRUE(host.ProgressShown);

    host.Log.clear();
    opener.OnProgramConnected();
    EXPECT_EQ(host.Open.size(), 2u); // the 105, then the wait for the DDE program
    EXPECT_EQ(host.Log.back(), "start 119");
    EXPECT_TRUE(opener.IsWaitingForProgram());

    opener.OnProgramWaitOver(); // it never connected
    EXPECT_EQ(host.Open.size(), 3u);
    // The count per kind lasts across both waits, so the last 104 reads section 2, not 1 again.
    EXPECT_EQ(host.Open[2]->Args.SectionNumber, 2);
    EXPECT_TRUE(opener.m_bWindowsRestored);
    opener.OnProgramConnected(); // late: nothing more
    EXPECT_EQ(host.Open.size(), 3u);

    // A new replay while one waits (a layout loaded meanwhile) starts at once.
    opener.m_bWindowsRestored = false;
    host.Settings["Zari/OpenApps"] = "118 105";
    opener.RestoreOpenWindows();
    EXPECT_TRUE(opener.IsWaitingForProgram());
    opener.m_bWindowsRestored = false;
    host.Settings["Zari/OpenApps"] = "105";
    opener.RestoreOpenWindows();
    EXPECT_FALSE(opener.IsWaitingForProgram());
    EXPECT_EQ(host.WaitTimerMs, 0);
    // Three windows were open before, and just the new list's 105 is added; the 105 left over from
    // the abandoned list never opens.
    EXPECT_EQ(host.Open.size(), 4u);
}

TEST_F(Opener, ReplayGoesOnWhenAProgramCannotStartAndAsksForTheProfile)
{
    // A program that fails to start must not hold up the list, as nothing would ever connect.
    host.ProgramsStart = false;
    host.ProfileMissing = true;
    host.Settings["Zari/OpenApps"] = "118 104";
    opener.RestoreOpenWindows();
    EXPECT_EQ(host.Open.size(), 1u);
    EXPECT_FALSE(opener.IsWaitingForProgram());
    EXPECT_EQ(host.Commands, std::vector<int>{CWindowOpener::kProfileCommand});
}

TEST_F(Opener, ReplayedMonitorsReadTheirPendingSection)
{
    host.Settings["Zari/OpenApps"] = "103 103 156";
    opener.RestoreOpenWindows();
    ASSERT_EQ(host.Open.size(), 3u);
    // The section name is built from the kind's own count, so 156 starts at 1 after two monitors
    // of kind 103.
    EXPECT_EQ(host.Open[0]->Args.SectionName, "TradingMonitor-1");
    EXPECT_EQ(host.Open[0]->Args.Code, 'E');
    EXPECT_EQ(host.Open[1]->Args.SectionName, "TradingMonitor-2");
    EXPECT_EQ(host.Open[2]->Args.SectionName, "SingleMonitor-1");
    // A name left here would be picked up by a window opened later.
    EXPECT_TRUE(opener.m_strPendingSection.empty());
}

TEST(OpenApps, IgnoresNonWindowsAndTheDdeProgram)
{
    FakeWindowHost host;
    CWindowOpener opener{host};
    // 0 and -3 are no window kinds, and 109 and 119 are left out, while 118 is kept although it is
    // a program.
    for (int id : {101, 0, -3, 109, 119, 118, 104})
        opener.AddToOpenApps(id);
    // Each entry is followed by a blank; the saved setting has none at its end.
    EXPECT_EQ(opener.SavedList(), "101 118 104 ");
}

} // namespace
