// The window subscription table: return rules of Register and Unregister, dispatch order, removal of
// one type, and what a closing window sends upstream.
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/base/BaseMsg.h"
#include "tests/FrontEnd/Zari/subscriptions/SubsFakes.h"

#include <gtest/gtest.h>

#include <map>

using namespace substest;
using M = MsgTypes;

namespace {

// Builds the smallest message Dispatch can route. The type matters as much as the key: a news
// message sent under a key that has only quote and book entries reaches nobody.
CBaseMsg Msg(M type, const std::string& object = "")
{
    CBaseMsg m(type);
    m.MsgType = static_cast<int>(type);
    m.Object = object;
    return m;
}

// Ties a window table to a satellite registry, an automation table and a recording upstream. The
// three windows write their names into one shared list, so the order of calls across windows can
// be checked.
struct RegTableTest : ::testing::Test {
    RegTableTest()
    {
        table.SetSatelliteRegistry(&satellites);
        table.SetAutomationTable(&ax);
        table.SetUpstream(&upstream);
        satellites.SetWindowTable(&table);
    }

    // Declared ahead of the windows, which keep a pointer to it, so that it outlives them.
    std::vector<std::string> calls;
    FakeWindow a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
    CRegTable table;
    COldRegistration satellites;
    FakeAx ax;
    FakeUpstream upstream;
    FakeConnection satellite;
};

// The result is true when a key and type get their first window, which is when an upstream
// subscription is needed. A second window, or the same one again, gives false.
TEST_F(RegTableTest, RegisterTellsOnlyTheFirstSubscriberOfAKeyAndType)
{
    EXPECT_TRUE(table.Register("IBM@E", M::QuoteMsg, &a));
    EXPECT_FALSE(table.Register("IBM@E", M::QuoteMsg, &b));
    EXPECT_FALSE(table.Register("IBM@E", M::QuoteMsg, &a));  // the same window twice is kept once
    EXPECT_EQ(table.CountWindows("IBM@E", M::QuoteMsg), 2);
    EXPECT_EQ(a.m_RegList.size(), 1u);
    // A second type under the same key is an entry of its own.
    EXPECT_TRUE(table.Register("IBM@E", M::L2QuoteSnapUpdateMsg, &a));
    EXPECT_EQ(a.m_RegList.size(), 2u);
    // Orders and basket orders are never registered upstream, even for a new key.
    EXPECT_FALSE(table.Register("ACCT1", M::OrderMsg, &a));
    EXPECT_FALSE(table.Register("ACCT2", M::BasketOrderMsg, &a));
    // The false result for orders concerns only the upstream side; the key is in the table and its
    // window can be reached.
    EXPECT_TRUE(table.ContainsKey("ACCT1"));
}

// True means that nobody is left for that key and type, and an unknown key counts as that too. A
// missing type, a window that was not subscribed or a remaining subscriber gives false.
TEST_F(RegTableTest, UnregisterReturnRules)
{
    EXPECT_TRUE(table.Unregister("NOPE@E", M::QuoteMsg, &a));  // unknown key
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("IBM@E", M::QuoteMsg, &b);
    table.Register("IBM@E", M::BookUpdateMsg, &a);
    EXPECT_FALSE(table.Unregister("IBM@E", M::NewsHeadlineMsg, &a));  // type not under the key
    EXPECT_FALSE(table.Unregister("IBM@E", M::QuoteMsg, &c));         // window not subscribed
    EXPECT_FALSE(table.Unregister("IBM@E", M::QuoteMsg, &a));         // b remains
    EXPECT_TRUE(table.Unregister("IBM@E", M::QuoteMsg, &b));          // last of the entry
    EXPECT_TRUE(table.ContainsKey("IBM@E"));                          // the book entry holds the key
    EXPECT_TRUE(table.Unregister("IBM@E", M::BookUpdateMsg, &a));
    EXPECT_FALSE(table.ContainsKey("IBM@E"));
    // Each window's own list shrinks together with the table, so neither side keeps an entry the
    // other has dropped.
    EXPECT_TRUE(a.m_RegList.empty());
    EXPECT_TRUE(b.m_RegList.empty());
}

TEST_F(RegTableTest, DispatchCallsTheWindowsOfTheTypeInSubscriptionOrder)
{
    // Registered as b, a, c so that subscription order cannot be mistaken for order by name.
    // Window c also has a book entry, yet a quote calls it once.
    table.Register("IBM@E", M::QuoteMsg, &b);
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("IBM@E", M::QuoteMsg, &c);
    table.Register("IBM@E", M::BookUpdateMsg, &c);
    int record = 0;
    auto quote = Msg(M::QuoteMsg, "IBM@E");
    EXPECT_EQ(table.Dispatch(&quote, "IBM@E", &record), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
    // The item pointer reaches the windows as it was given to Dispatch.
    EXPECT_EQ(a.lastItem, &record);
    EXPECT_EQ(table.Dispatch(&quote, "MSFT@E", nullptr), 0);
    auto news = Msg(M::NewsHeadlineMsg);
    EXPECT_EQ(table.Dispatch(&news, "IBM@E", nullptr), 0);
}

TEST_F(RegTableTest, AWindowMayUnsubscribeItselfWhileItIsCalled)
{
    // Logs the call first and then takes itself out of the entry being walked. The table pointer
    // is set after construction because the inherited constructor takes only the name and the log.
    struct Leaving : FakeWindow {
        using FakeWindow::FakeWindow;
        void OnSubscribedData(CBaseMsg* msg, void* item) override
        {
            FakeWindow::OnSubscribedData(msg, item);
            table->Unregister("IBM@E", M::QuoteMsg, this);
        }
        CRegTable* table = nullptr;
    } leaving{"leaving", &calls};
    leaving.table = &table;
    table.Register("IBM@E", M::QuoteMsg, &leaving);
    table.Register("IBM@E", M::QuoteMsg, &a);
    auto quote = Msg(M::QuoteMsg);
    // The first dispatch must still reach the window behind the one that left, so it counts 2; the
    // second finds only that window.
    EXPECT_EQ(table.Dispatch(&quote, "IBM@E", nullptr), 2);
    EXPECT_EQ(table.Dispatch(&quote, "IBM@E", nullptr), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "a", "a"}));
}

// A call that unsubscribes the next window, or closes every window of the entry, leaves the walk
// nothing freed to read: the windows it took off are not called.
TEST_F(RegTableTest, AWindowMayUnsubscribeOthersWhileItIsCalled)
{
    // When called, removes the listed windows and then itself, so that both the current place in
    // the walk and the places after it vanish during the dispatch.
    struct Clearing : FakeWindow {
        using FakeWindow::FakeWindow;
        void OnSubscribedData(CBaseMsg* msg, void* item) override
        {
            FakeWindow::OnSubscribedData(msg, item);
            for (CRegBase* w : others)
                table->RemoveWindow(w);
            table->RemoveWindow(this);
        }
        CRegTable* table = nullptr;
        std::vector<CRegBase*> others;
    } clearing{"clearing", &calls};
    clearing.table = &table;
    clearing.others = {&a, &b};
    table.Register("IBM@E", M::QuoteMsg, &clearing);
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("IBM@E", M::QuoteMsg, &b);
    table.Register("IBM@E", M::QuoteMsg, &c);
    auto quote = Msg(M::QuoteMsg);
    // Of four subscribers, a and b are gone before their turn and are neither called nor counted.
    // That leaves the clearing window itself and c, and only c stays in the table.
    EXPECT_EQ(table.Dispatch(&quote, "IBM@E", nullptr), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"clearing", "c"}));
    EXPECT_EQ(table.CountWindows("IBM@E", M::QuoteMsg), 1);
}

// Drops the window's two quote entries and leaves its book entry. Nothing goes upstream, even for
// IBM@E, whose quotes have lost their last window; RemoveWindow, by contrast, sends the
// unsubscription.
TEST_F(RegTableTest, RemoveWindowTypeDropsOneTypeAndSendsNothing)
{
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("MSFT@E", M::QuoteMsg, &a);
    table.Register("IBM@E", M::BookUpdateMsg, &a);
    table.Register("MSFT@E", M::QuoteMsg, &b);
    EXPECT_FALSE(table.RemoveWindowType(M::QuoteMsg, &a));
    EXPECT_EQ(a.m_RegList.size(), 1u);
    EXPECT_EQ(table.CountWindows("IBM@E", M::QuoteMsg), 0);
    EXPECT_EQ(table.CountWindows("MSFT@E", M::QuoteMsg), 1);
    EXPECT_EQ(table.CountWindows("IBM@E", M::BookUpdateMsg), 1);
    EXPECT_TRUE(upstream.log.empty());
}

TEST_F(RegTableTest, RemoveWindowUnsubscribesWhatNobodyWatchesAnyMore)
{
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("MSFT@E", M::QuoteMsg, &a);
    table.Register("MSFT@E", M::QuoteMsg, &b);           // another window still watches
    table.Register("AAPL@E", M::QuoteMsg, &a);
    satellites.Register("AAPL@E", M::QuoteMsg, &satellite);  // a satellite still watches
    table.Register("GE@E", M::QuoteMsg, &a);
    ax.keys.insert("GE@E");                               // an automation object still watches
    // The part after '@' is cut at the dash for the request: "IBM@N-2" gives symbol IBM, origin N
    // and the book name "-BOOKN-".
    table.Register("IBM@N-2", M::BookUpdateMsg, &a);
    table.Register("@N", M::BookUpdateMsg, &a);           // no symbol before '@': no book request
    table.Register("IBM@Q", M::BookSnapUpdateMsg, &a);
    table.Register("-SCANNER-", M::ScannerMsg, &a);
    table.Register("-NEWS-", M::NewsHeadlineMsg, &a);
    table.Register("-ALERT-", M::Alert2Msg, &a);
    // Two alert types under one key are gathered into a single request, logged as
    // "90:-ALERT-,193:-ALERT-".
    table.Register("-ALERT-", M::ArcaAlertMsg, &a);
    table.Register("ACCT1", M::PositionMsg, &a);
    table.Register("X@Y", M::PositionMsg, &a);      // other types only for keys without '@'

    // Works through all the window's entries at once: each is taken out of the table, and a
    // request goes out only where no window, satellite or automation key is left. Which path the
    // request takes depends on the type.
    table.RemoveWindow(&a);

    EXPECT_TRUE(a.m_RegList.empty());
    // The whole log is compared, so an extra request fails the test as surely as a missing one.
    // The keys still watched elsewhere, "@N" and "X@Y" must leave no line.
    EXPECT_EQ(upstream.log, (std::vector<std::string>{
                                "quote IBM@E L1",
                                "book45 IBM N -BOOKN- r0",
                                "book184 IBM Q -BOOKQ- r0",
                                "scanner r0",
                                "quoteserver -NEWS- 76:-NEWS-",
                                "allquoteservers 90:-ALERT-,193:-ALERT-",
                                "server " + std::to_string(static_cast<int>(M::PositionMsg)) + ":ACCT1",
                            }));
    // These keys are gone whether or not they caused a request; MSFT@E alone remains, because
    // window b holds it.
    for (const char* key : {"IBM@E", "AAPL@E", "GE@E", "IBM@N-2", "@N", "IBM@Q", "-SCANNER-", "-NEWS-", "-ALERT-",
                            "ACCT1", "X@Y"})
        EXPECT_FALSE(table.ContainsKey(key)) << key;
    EXPECT_EQ(table.CountWindows("MSFT@E", M::QuoteMsg), 1);

    // Nothing reaches the removed window any more.
    auto quote = Msg(M::QuoteMsg);
    calls.clear();
    EXPECT_EQ(table.Dispatch(&quote, "MSFT@E", nullptr), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(RegTableTest, RemoveWindowLeavesTheOrderServerAloneWhenItIsNotConnected)
{
    // With a connection, removing the ACCT1 position entry would log a "server" line, as the test
    // before shows.
    upstream.serverConnected = false;
    table.Register("ACCT1", M::PositionMsg, &a);
    table.Register("-SCANNER-", M::OrderMsg, &b);
    table.RemoveWindow(&a);
    EXPECT_TRUE(upstream.log.empty());
    // The missing connection suppresses only the message; the entry is still taken out of the
    // table.
    EXPECT_FALSE(table.ContainsKey("ACCT1"));
}

} // namespace

namespace {

// The walk shows what stands in the table now: each key's types in subscription order with their
// windows, nothing of what was taken out again.
TEST_F(RegTableTest, WalkShowsEveryEntryWithItsWindowsAsTheyStand)
{
    table.Register("IBM@E", M::QuoteMsg, &a);
    table.Register("IBM@E", M::QuoteMsg, &b);
    table.Register("IBM@E", M::L2QuoteSnapUpdateMsg, &c);
    table.Register("MSFT@E", M::QuoteMsg, &c);
    table.Register("GONE@E", M::QuoteMsg, &a);
    // Takes out a key's only entry, so the walk must not show the key at all.
    table.Unregister("GONE@E", M::QuoteMsg, &a);
    // Removes the middle type of IBM@E before another is added, so the trade entry should follow
    // the quote entry directly.
    table.RemoveWindowType(M::L2QuoteSnapUpdateMsg, &c);
    table.Register("IBM@E", M::TradeUpdateMsg, &a);

    std::map<std::string, std::vector<std::string>> seen;
    table.ForEachEntry([&](const CRegEntry& e) {
        std::string line = std::to_string(static_cast<int>(e.m_nMsgType)) + ":";
        // Follows the entry's linked windows to the null end and joins their names, so "ab" means
        // a subscribed before b. The cast holds because this test registers only FakeWindow
        // objects.
        for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
            line += static_cast<const FakeWindow*>(d->m_pWindow)->name;
        seen[e.m_strKey].push_back(line);
    });
    const auto type = [](M t) { return std::to_string(static_cast<int>(t)) + ":"; };
    EXPECT_EQ(seen, (std::map<std::string, std::vector<std::string>>{
                        {"IBM@E", {type(M::QuoteMsg) + "ab", type(M::TradeUpdateMsg) + "a"}},
                        {"MSFT@E", {type(M::QuoteMsg) + "c"}}}));

    // On a table that never had an entry, the walk must not call the function.
    CRegTable empty;
    int entries = 0;
    empty.ForEachEntry([&](const CRegEntry&) { ++entries; });
    EXPECT_EQ(entries, 0);
}

} // namespace
