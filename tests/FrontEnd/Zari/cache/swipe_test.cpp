// Swipe orders in the cache: slices against a two-source book within the limit, the listed
// sources and the list's order, the give-up after ten tries without a fill, and their cancels.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

class CacheSwipe : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    void SetUp() override {
        host.swipeDests["SW"] = {"D2", "D1"};
        host.swipeBooks["SW"] = {{"X1", "D1"}, {"X2", "D2"}};
    }

    CLevelTwoInfo& Book(const std::string& sym) {
        auto& slot = cache.m_mapBooks[sym];
        if (!slot) {
            slot = std::make_unique<CLevelTwoInfo>();
            slot->Sources.Set("2", "");
            slot->Sources.Set("Depth", "");
        }
        return *slot;
    }
    void Ask(const std::string& sym, const std::string& key, const std::string& name, double price) {
        CLevelTwoItem e;
        e.Name = name;
        e.Price = CLevelTwoInfo::ToBookPrice(price);
        e.Size = 100;
        Book(sym).AddAsk(e, key);
    }
    void Quote(const std::string& sym, double ask) {
        auto q = std::make_unique<CQuoteInfo>();
        q->AskPrice = ask;
        cache.m_mapQuotes.Set(sym, std::move(q));
    }
    void Swipe(const std::string& tempId, const std::string& sym, char side, int qty, double offset,
               const std::string& acct = "ACC1") {
        COrderMsg o;
        o.Instrument = 'E';
        o.Sym = sym;
        o.Side = side;
        o.Qty = qty;
        o.LmtPrice = offset;
        o.Acct = acct;
        o.TempId = tempId;
        o.ExecBroker = "SW";
        o.SourceThreadId = 7;
        cache.AddSwipeOrder(o);
    }
    void Fill(const std::string& key, int qty) { cache.UpdateSwipeOrder(key, 0, 0, qty); }
};

TEST_F(CacheSwipe, SlicesWalkListedSourcesWithinTheLimitInListOrder) {
    host.settings["OES-Misc/SwipeBox"] = "1";
    Quote("IBM", 10.00);
    Ask("IBM", "a", "X1", 10.00);
    Ask("IBM", "b", "X2", 10.00);
    Ask("IBM", "c", "X3", 10.01);  // not in the list
    Ask("IBM", "d", "X1", 10.02);
    Ask("IBM", "e", "X2", 10.03);  // beyond the limit of ask + 0.02
    Swipe("T1", "IBM", 'B', 300, 0.02);
    ASSERT_EQ(host.slices, (std::vector<std::string>{"B 300 IBM D2 10.00 T1"}));  // D2 comes first in the list
    cache.UpdateSwipeOrder("T1", 100, 0, 50);  // a slice still working is ignored
    cache.UpdateSwipeOrder("T1", 0, 0x200000, 50);
    EXPECT_EQ(host.slices.size(), 1u);
    Fill("T1", 100);
    EXPECT_EQ(host.slices.back(), "B 200 IBM D1 10.00 T1");
    Fill("T1", 100);
    EXPECT_EQ(host.slices.back(), "B 100 IBM D1 10.02 T1");
    EXPECT_TRUE(host.swipeReports.empty());
    Fill("T1", 50);
    // Nothing listed is left within the limit: the swipe ends and reports to its window.
    EXPECT_EQ(host.slices.size(), 3u);
    EXPECT_EQ(cache.FindBook("IBM"), nullptr);  // its books went with it
    EXPECT_EQ(cache.FindSwipeOrder("T1"), nullptr);
    ASSERT_EQ(host.swipeReports.size(), 1u);
    EXPECT_EQ(host.swipeReports[0].substr(0, 2), "7|");
    EXPECT_NE(host.swipeReports[0].find("B 300 IBM"), std::string::npos);
}

TEST_F(CacheSwipe, GivesUpAfterTenTriesWithoutAFill) {
    Quote("IBM", 10.00);
    for (int i = 0; i < 12; ++i)
        Ask("IBM", "k" + std::to_string(i), "X1", 10.00);
    Swipe("T1", "IBM", 'B', 100, 0.0);
    for (int i = 0; i < 12; ++i)
        Fill("T1", 0);
    EXPECT_EQ(host.slices.size(), 10u);
    EXPECT_EQ(cache.FindSwipeOrder("T1"), nullptr);
}

TEST_F(CacheSwipe, WaitsWithoutItsMarketData) {
    Swipe("T1", "IBM", 'B', 100, 0.0);
    EXPECT_TRUE(host.slices.empty());
    ASSERT_NE(cache.FindSwipeOrder("T1"), nullptr);
    EXPECT_TRUE(cache.FindSwipeOrder("T1")->BookSet.Contains("2"));
    EXPECT_FALSE(host.quoteRequests.empty());  // quote and book "2" asked for
}

TEST_F(CacheSwipe, TheSecondTickStopsWaitingForMissingBooks) {
    Quote("IBM", 10.00);
    Ask("IBM", "a", "X1", 10.00);
    cache.m_mapBooks.Find("IBM")->get()->Sources.Remove("Depth");  // one of its two books is in
    host.now = 100;
    Swipe("T1", "IBM", 'B', 100, 0.0);
    EXPECT_TRUE(host.slices.empty());
    host.now = 101;
    cache.OnSecondTimer();
    EXPECT_TRUE(host.slices.empty());  // within its first second it still waits
    host.now = 102;
    cache.OnSecondTimer();
    EXPECT_EQ(host.slices, (std::vector<std::string>{"B 100 IBM D1 10.00 T1"}));
    cache.OnSecondTimer();
    EXPECT_EQ(host.slices.size(), 1u);  // a slice is out: nothing more until it finishes
}

TEST_F(CacheSwipe, CancelsRemoveTheMatchingSwipesAndReleaseTheirBooks) {
    Book("IBM");
    Book("MSFT");
    Swipe("T1", "IBM", 'B', 100, 0.0);
    Swipe("T2", "IBM", 'S', 100, 0.0);
    Swipe("T3", "MSFT", 'B', 100, 0.0);
    cache.CancelOrders("IBM", 60, "", 'E', nullptr, nullptr);  // buys of IBM
    EXPECT_EQ(cache.FindSwipeOrder("T1"), nullptr);
    EXPECT_NE(cache.FindSwipeOrder("T2"), nullptr);
    EXPECT_NE(cache.FindSwipeOrder("T3"), nullptr);
    EXPECT_NE(cache.FindBook("IBM"), nullptr);  // the sell swipe still uses it

    const int window = 0;
    host.answers = {true};
    cache.CancelSwipeOrders(nullptr, &window, true);
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_TRUE(cache.m_mapSwipeOrders.empty());
    EXPECT_TRUE(cache.m_mapSwipeKeysBySym.empty());
    EXPECT_TRUE(cache.m_mapBooks.empty());
}

} // namespace

// The swipe list's own books are subscribed for the swipe (a name without a book of its own, and
// one the record already holds, ask for nothing); the first slice waits until every book of the
// swipe's set has delivered, and a reply of the symbol lets it go.
TEST_F(CacheSwipe, ListedBooksAreSubscribedAndAReplyOfTheSymbolResumesTheSwipe) {
    host.swipeBooks["SW"] = {{"Arca Book", "D1"}, {"Book A", "D2"}, {"X1", "D1"}};
    Quote("IBM", 10.00);
    Book("IBM").Sources.Set("BookA", "");
    Ask("IBM", "a", "Arca Book", 10.00);
    host.now = 1000;
    Swipe("T1", "IBM", 'B', 100, 0.02);
    ASSERT_EQ(host.bookRequests, (std::vector<std::string>{"IBM ARB -BOOKARCA- 1 1"}));
    CSwipeOrder* s = cache.FindSwipeOrder("T1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SubscriptionTime, 1000);
    EXPECT_TRUE(s->BookSet.Contains("ARB") && s->BookSet.Contains("BookA") && !s->BookSet.Contains("X1"));
    EXPECT_TRUE(host.slices.empty()) << "the ARB book has not delivered yet";

    cache.ResumeSwipeOrders("MSFT");  // another symbol's reply
    EXPECT_TRUE(host.slices.empty());
    Book("IBM").Sources.Set("ARB", "");
    cache.ResumeSwipeOrders("IBM");
    ASSERT_EQ(host.slices, (std::vector<std::string>{"B 100 IBM D1 10.00 T1"}));
    // Sent: the swipe no longer waits on the symbol's data, only on its slice.
    EXPECT_FALSE(cache.m_mapSwipeKeysBySym.Contains("IBM"));
}
