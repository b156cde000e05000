// The frame list: broadcast order, list maintenance, gates and the keyboard order.
#include "FrameFixture.h"

#include "msg/trades/TradeListMsgs.h"

#include <QCoreApplication>
#include <ctime>
#include <functional>

using namespace tvltest;

namespace {
// Two satellites of kinds 118 and 120 and two windows, a of kind 101 and b of kind 162, stand
// ready for each test. The expected logs below depend on this order: satellites first, then
// windows as they were opened.
struct FrameListTest : FrameFixture {
    void SetUp() override
    {
        Satellite(118);
        Satellite(120);
        Open("a", 101);
        Open("b", 162);
        // Take() returns the log and empties it, so whatever the setup logged does not show up in
        // a test's first comparison.
        Take();
    }
};
} // namespace

// The whole log is compared for each call, so a missing, extra or reordered receiver fails the
// case. Some calls do not reach everyone: chart data and the risk view are logged by b alone, even
// though the risk view case passes window a, and minimising tells only the satellites.
TEST_F(FrameListTest, BroadcastsTellSatellitesFirstThenWindowsInOrderAndTheMainWindowWhereMarked)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        Log expected;
    } cases[] = {
        {"blink", [&] { frames.BroadcastBlink(); }, {"a:Blink", "b:Blink"}},
        {"cache rebuilt", [&] { frames.BroadcastCacheRebuilt(); }, {"a:CacheRebuilt", "b:CacheRebuilt", "main:CacheRebuilt"}},
        {"logged in", [&] { frames.BroadcastLoggedIn(); }, {"a:LoggedIn", "b:LoggedIn", "main:LoggedIn"}},
        {"settings", [&] { frames.BroadcastSettingsChanged(1, 2); }, {"s118:82", "s120:82", "a:Settings", "b:Settings"}},
        {"price alert", [&] { frames.BroadcastPriceAlert(nullptr, "IBM > 100"); },
         {"s118:41 IBM > 100", "s120:41 IBM > 100", "a:PriceAlert", "b:PriceAlert"}},
        {"quote description", [&] { frames.BroadcastQuoteDescription(nullptr, "IBM", 'N'); },
         {"register IBM@N", "s118:78 IBM", "s120:78 IBM", "a:QuoteDescription", "b:QuoteDescription"}},
        {"reconnect", [&] { frames.ResetAfterReconnect(); }, {"s118:5", "s120:5", "a:Reset", "b:Reset"}},
        {"quotes up", [&] { frames.OnQuoteServersUp(); }, {"s118:4", "s120:4", "a:Resubscribe", "b:Resubscribe"}},
        {"90016", [&] { frames.BroadcastGeneralCode90016("-5"); }, {"s118:90016 -5", "s120:90016 -5", "a:90016", "b:90016"}},
        {"90000", [&] { frames.BroadcastGeneralCode90000("09:31:00"); },
         {"s118:90000 09:31:00", "s120:90000 09:31:00", "a:90000", "b:90000"}},
        {"close dialogs", [&] { frames.CloseAllDialogs(); }, {"a:CloseDialogs", "b:CloseDialogs", "main:CloseDialogs"}},
        {"chart data", [&] { frames.BroadcastChartDataChanged(nullptr, nullptr); }, {"b:Chart"}},
        {"risk view", [&] { frames.BroadcastOptionsRiskViewChanged(host.m_Open[0]); }, {"b:RiskView"}},
        {"minimise", [&] { frames.MinimizeAllWindows(); }, {"s118:11", "s120:11"}},
    };
    // Take() empties the log after each case, so a case sees only its own calls. The host's state
    // is not reset between cases, which the two checks after the loop rely on.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
    // The 90016 case also stored its text in the host. That leaves no line in the log, so it is
    // checked here.
    EXPECT_EQ(host.m_strConversionHours, "-5");
    // The offset comes from the 90000 case, which passed the time text "09:31:00".
    EXPECT_EQ(host.m_nServerClockOffset, 60);
}

TEST_F(FrameListTest, AWindowClosingDuringABroadcastIsNotCalledAgainAndTheWalkGoesOn)
{
    // A window that changes the list from inside its own handler. The list is closer, a, b at that
    // moment, so back() is b: b leaves before its turn and must not be called, while a is still
    // told.
    struct Closer : TestFrame {
        Closer(Log& l, tvl::frames::CFrameList& f) : TestFrame(l, "closer", 101), list(f) {}
        void OnBlink() override
        {
            Note("Blink");
            list.RemoveFrame(this);
            list.RemoveFrame(list.Host().OpenFrames().back()); // and the next one
        }
        tvl::frames::CFrameList& list;
    };
    Closer closer(log, frames);
    // It goes in at the front so that its handler runs while a and b are still waiting for their
    // call. The host keeps a plain pointer to this local object.
    host.m_Open.insert(host.m_Open.begin(), &closer);
    frames.BroadcastBlink();
    EXPECT_EQ(Take(), (Log{"closer:Blink", "unsubscribe", "unsubscribe", "a:Blink"}));
    // The list must not hold closer once the test body ends. It already left during the broadcast,
    // and removing a window a second time does nothing.
    frames.RemoveFrame(&closer);
}

TEST_F(FrameListTest, RemoveFrameLeavesEveryListAndTheTableOnlyForOpenWindows)
{
    // Window a is entered by hand in both timer lists and as the follow-all window, so that one
    // RemoveFrame call has every reference to clear.
    CBaseFrame* a = host.m_Open[0];
    host.m_Fast = {a};
    host.m_Slow = {a};
    frames.m_pFollowAllWnd = a;
    frames.RemoveFrame(a);
    EXPECT_EQ(Take(), Log{"unsubscribe"});
    EXPECT_TRUE(host.m_Fast.empty());
    EXPECT_TRUE(host.m_Slow.empty());
    EXPECT_EQ(frames.m_pFollowAllWnd, nullptr);
    EXPECT_FALSE(frames.IsOpenFrame(a));
    // The window is no longer open, so the second call must not log another "unsubscribe".
    frames.RemoveFrame(a);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FrameListTest, ListRepliesAndPositionGroupsWaitForTheStartupWindow)
{
    // The widget is never shown: a non-null m_pStartup is enough to hold both broadcasts back.
    QWidget startup;
    host.m_pStartup = &startup;
    frames.BroadcastOrderListReply(nullptr);
    frames.BroadcastPositionGroupAdded("G", nullptr);
    EXPECT_TRUE(Take().empty());
    host.m_pStartup = nullptr;
    // The reply sent while the gate was closed is dropped, not queued: the log then holds one
    // OrderList per window, from this second call.
    frames.BroadcastOrderListReply(nullptr);
    EXPECT_EQ(Take(), (Log{"a:OrderList", "b:OrderList"}));
    // Only b is given a value here, and the broadcast hands that 7 back as its own result although
    // b is the second window.
    static_cast<TestFrame*>(host.m_Open[1])->m_nMdx = 7;
    EXPECT_EQ(frames.BroadcastMdxUpdate(nullptr), 7);
}

TEST_F(FrameListTest, TodaysTradeListComesFromTheCacheAndAnotherDaysFromTheOrderServer)
{
    // The fake host's clock stands at 1000 s after the epoch: "today" is 1970-01-01 (local time).
    const std::time_t now = 1000;
    // The date is computed, not written out, because it depends on the machine's time zone: 1000 s
    // is 00:16:40 UTC, which still falls on the previous day west of Greenwich.
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%Y%m%d", &local);
    auto& a = *static_cast<TestFrame*>(host.m_Open[0]);
    // Only class E counts as completely loaded, so the same date gives different results for E and
    // O in the cases below.
    host.m_CompleteTradeLists = "E";
    const struct {
        const char* date;
        char cls;
        // The requests differ in one point at a time: E today is answered at once, O today logs
        // nothing yet, and E for another day goes out with the identity of the asking window.
        Log expected;
    } cases[] = {
        {today, 'E', {"a:TradeList E"}},                 // complete in the cache: told at once
        {today, 'O', {}},                                 // still loading: comes with the cache's pages
        {"19000101", 'E', {"to order server " + std::to_string(a.GetIdentity())}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.date) + " " + k.cls);
        CTradeListRqstMsg rqst;
        rqst.Date = k.date;
        rqst.Instrument = k.cls;
        frames.RequestTradeList(rqst, &a);
        EXPECT_EQ(Take(), k.expected);
    }
}

// Windows a and b from the setup are open as well, so the exact log also proves that kinds 101 and
// 162 are not closed.
TEST_F(FrameListTest, CloseMaintWindowsClosesOnlyMaintenanceKinds)
{
    Open("orders", 112);
    Open("trades", 111);
    frames.CloseMaintWindows();
    EXPECT_EQ(Take(), (Log{"orders:CloseWindow", "trades:CloseWindow"}));
}

TEST_F(FrameListTest, RestoreAllLeavesTheGivenWindowAlone)
{
    // Every window is minimised, the main window included, so that the one passed to
    // RestoreAllWindows can be told apart by staying minimised.
    for (CBaseFrame* f : host.m_Open)
        f->showMinimized();
    main->showMinimized();
    frames.RestoreAllWindows(main);
    // Lets pending window events run before the minimised states are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Take(), (Log{"s118:12", "s120:12"}));
    EXPECT_FALSE(host.m_Open[0]->isMinimized());
    EXPECT_TRUE(main->isMinimized());
}

namespace {
// Has no setup of its own: the keyboard order depends on exactly which satellites and windows
// exist, so each test builds its own set.
struct TabOrderTest : FrameFixture {};
} // namespace

TEST_F(TabOrderTest, CtrlTabWalksSatellitesWindowsAndTheMainWindow)
{
    void* chart = Satellite(118, 0, true);
    // Kind 119 is the DDE program. It is marked as a tab stop on purpose, since it must be passed
    // over even then.
    Satellite(119, 0, true);
    TestFrame& a = Open("a", 101);
    TestFrame& b = Open("b", 102);
    // Window a stays without a tab stop, so a walk over tab stops only has to choose b or
    // satellite 118.
    b.m_bTabStop = true;

    struct Case {
        const char* name;
        // A satellite is activated by message 15, a window directly. The "gone target" case passes
        // the address of the log, which matches no satellite or window, and ends at the main
        // window. Without a position window nothing is activated at all.
        std::function<void()> call;
        Log expected;
    } cases[] = {
        {"last window to main", [&] { frames.ActivateNextWindow(nullptr, &b, 0, false); }, {"activate main"}},
        {"satellite to first window", [&] { frames.ActivateNextWindow(chart, nullptr, 0, false); }, {"activate a"}},
        {"main view first", [&] { frames.ActivateFirstWindow(0, false); }, {"s118:15"}},
        {"tab stops only", [&] { frames.ActivateNextWindow(nullptr, &a, 0, true); }, {"activate b"}},
        {"tab stops wrap", [&] { frames.ActivateNextWindow(nullptr, &b, 0, true); }, {"s118:15"}},
        {"back from oldest", [&] { frames.ActivatePrevWindow(nullptr, &a); }, {"s118:15"}},
        {"back from satellite", [&] { frames.ActivatePrevWindow(chart, nullptr); }, {"activate main"}},
        {"last", [&] { frames.ActivateLastWindow(); }, {"activate b"}},
        {"satellite target", [&] { frames.ActivateWindow(chart); }, {"s118:15"}},
        {"gone target", [&] { frames.ActivateWindow(&log); }, {"activate main"}},
        {"level 1", [&] { frames.ActivateLevelOneWindow(); }, {"activate a"}},
        {"no position window", [&] { frames.ActivatePositionWindow(); }, {}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
}

TEST_F(TabOrderTest, OnlyTheDdeProgramMeansNothingToActivate)
{
    Satellite(119, 0, true);
    frames.ActivateFirstWindow(0, false);
    frames.ActivateLastWindow();
    EXPECT_TRUE(Take().empty());
    // Asks for tab stops only, because the fixture's main window is not one; without that
    // restriction the walk could end at the main window.
    frames.ActivateNextWindow(nullptr, nullptr, 0, true);
    EXPECT_TRUE(Take().empty());
}

TEST(ServerTimeText, TheServersTimeOfDayIsReadAsHoursMinutesSecondsOnTodaysDate)
{
    // The library's reading of the server's "HHMMSS", against a day that starts at base.
    Log log;
    FakeHost host{log};
    // The qualified name runs IFrameHost's own version, even where the fake host overrides it.
    auto at = [&](const char* text) { return host.IFrameHost::TimeOfDayToTime(text); };
    // Results are compared as distances from midnight, so the test does not depend on the date or
    // time zone.
    const std::int64_t midnight = at("000000");
    EXPECT_EQ(at("093100") - midnight, 9 * 3600 + 31 * 60);
    EXPECT_EQ(at("235959") - midnight, 86399);
    // A field out of range counts as 0; a text that holds no time leaves the clock where it is.
    EXPECT_EQ(at("253100"), at("003100"));
    // Only the bad field is replaced: minute 61 becomes 0 while hour 9 stays.
    EXPECT_EQ(at("096100"), at("090000"));
    // Empty, too short, with separators and with letters: each falls back to the host's current
    // time, not to midnight.
    for (const char* bad : {"", "0931", "09:31:00", "ab3100"})
        EXPECT_EQ(at(bad), host.Now()) << bad;
}
