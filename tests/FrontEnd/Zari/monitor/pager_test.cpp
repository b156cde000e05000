// Prior-date paging with a recording request sink: page sizes, class order, the one-second pacing
// of order pages, and the runs that stop (list left, new date, stuck record id).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "FrontEnd/Zari/monitor/PriorPager.h"

namespace {

using tvl::monitor::CPriorPager;
using Sent = std::tuple<std::string, int, char>;

// The function Fn returns holds this, so a sink must stay in place and outlive its pager. Each
// test declares the sink first, which destroys it last.
struct Sink {
    std::vector<Sent> sent;
    auto Fn() {
        return [this](const std::string& d, int id, char c) { sent.emplace_back(d, id, c); };
    }
};

TEST(PriorPager, SixHundredEquityOrdersComeInThreePagesThenFuturesOnTheNextTick) {
    Sink sink;
    CPriorPager pager(true, sink.Fn());
    ASSERT_TRUE(pager.Start("20260102"));
    ASSERT_EQ(sink.sent, (std::vector<Sent>{{"20260102", 0, 'E'}}));
    EXPECT_FALSE(pager.Start("20260102")) << "a second start of the same run sends nothing";

    // The three numbers are the rows received, the page size and the last record id. A page of 250
    // out of 250 is full, so the class may have more rows and goes on from id 250.
    auto r = pager.OnReply("20260102", 'E', 250, 250, 250);
    EXPECT_TRUE(r.load);
    EXPECT_FALSE(r.final);
    EXPECT_EQ(sink.sent.size(), 1u) << "the next order page waits for the tick";
    pager.OnTimer1s();
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 250, 'E'}));
    pager.OnReply("20260102", 'E', 250, 250, 500);
    pager.OnTimer1s();
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 500, 'E'}));
    // 100 rows of 250 is a short page, so the class ends at 250 + 250 + 100 = 600. An order run
    // reports final at the end of each class, and the next class starts again from id 0.
    r = pager.OnReply("20260102", 'E', 100, 250, 600);
    EXPECT_TRUE(r.final);
    EXPECT_EQ(sink.sent.size(), 3u);
    pager.OnTimer1s();
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 0, 'F'}));
    // The 'F' request is still unanswered, so this tick has nothing to send.
    pager.OnTimer1s();
    EXPECT_EQ(sink.sent.size(), 4u) << "one request per tick at most";

    // An empty page ends its class just as a short one does. With three requests for 'E' and one
    // each for 'F', 'O' and 'X', the run sends six.
    pager.OnReply("20260102", 'F', 0, 250, 0);
    pager.OnTimer1s();
    pager.OnReply("20260102", 'O', 3, 250, 3);
    pager.OnTimer1s();
    // The 'X' request is out but not answered, and the run counts as done only after that reply.
    EXPECT_FALSE(pager.Done());
    r = pager.OnReply("20260102", 'X', 0, 250, 0);
    EXPECT_TRUE(r.final);
    EXPECT_TRUE(pager.Done());
    EXPECT_FALSE(pager.InProgress());
    EXPECT_EQ(sink.sent.size(), 6u);
}

TEST(PriorPager, TradePagesFollowAtOnceAndOnlyTheLastClassIsFinal) {
    Sink sink;
    CPriorPager pager(false, sink.Fn());
    pager.Start("20260102");
    // A trade run sends the next request from inside OnReply, so no tick is needed here. It goes
    // on from the reply's last record id, 300, and not from the 250 rows counted.
    EXPECT_FALSE(pager.OnReply("20260102", 'E', 250, 250, 300).final);
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 300, 'E'}));
    EXPECT_FALSE(pager.OnReply("20260102", 'E', 10, 250, 320).final);
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 0, 'F'}));
    // The latest request carries id 0, so 0 is the highest id let through. Once the run is done
    // the limit is gone, and even 999 passes.
    EXPECT_TRUE(pager.Accepts(0));
    EXPECT_FALSE(pager.Accepts(1)) << "updates past the page asked for wait for the page";
    pager.OnReply("20260102", 'F', 0, 250, 0);
    pager.OnReply("20260102", 'O', 0, 250, 0);
    EXPECT_TRUE(pager.OnReply("20260102", 'X', 0, 250, 0).final);
    EXPECT_TRUE(pager.Accepts(999));
}

TEST(PriorPager, LeavingTheListOrANewDateDropsTheOldPages) {
    Sink sink;
    CPriorPager pager(true, sink.Fn());
    pager.Start("20260102");
    pager.OnReply("20260102", 'E', 250, 250, 250);
    // The page from id 250 is waiting for a tick at this point. Stop must drop it, or the tick
    // would send a second request.
    pager.Stop();  // switched away before the tick
    pager.OnTimer1s();
    EXPECT_EQ(sink.sent.size(), 1u);
    EXPECT_FALSE(pager.OnReply("20260102", 'E', 250, 250, 500).load) << "a late page of a stopped run is dropped";

    // Back on the list: the run starts over instead of staying empty.
    EXPECT_TRUE(pager.Start("20260102"));
    EXPECT_EQ(sink.sent.back(), (Sent{"20260102", 0, 'E'}));
    // A new date while paging ends the old run.
    EXPECT_TRUE(pager.Start("20251230"));
    // The new run also waits for class 'E' from id 0, so only the date tells this late page from
    // its own.
    EXPECT_FALSE(pager.OnReply("20260102", 'E', 250, 250, 250).load);
    EXPECT_TRUE(pager.OnReply("20251230", 'E', 5, 250, 5).load);
}

TEST(PriorPager, AFullPageThatDoesNotMoveTheRecordIdEndsTheRun) {
    Sink sink;
    CPriorPager pager(false, sink.Fn());
    pager.Start("20260102");
    pager.OnReply("20260102", 'E', 250, 250, 250);
    // This page was asked for from id 250 and ends at 250 again, so another request would bring
    // the same rows without end. The rows are still loaded, but the run stops after the requests
    // from 0 and 250.
    const auto r = pager.OnReply("20260102", 'E', 250, 250, 250);
    EXPECT_TRUE(r.load);
    EXPECT_TRUE(r.final);
    EXPECT_FALSE(pager.InProgress());
    EXPECT_EQ(sink.sent.size(), 2u);

    // The page cap ends a server that never stops sending full pages.
    Sink endless;
    CPriorPager capped(false, endless.Fn());
    capped.Start("20260102");
    // The ids do move on here, 250, 500 and so forth, so the stuck id rule does not apply and only
    // the cap can end the run. The loop bound keeps the test finite if it does not.
    for (int i = 1; i <= CPriorPager::kPageCap + 5 && capped.InProgress(); ++i)
        capped.OnReply("20260102", 'E', 250, 250, i * 250);
    EXPECT_FALSE(capped.InProgress());
    // The request sent by Start counts towards the cap, so the reply to the last allowed page
    // sends nothing.
    EXPECT_EQ(static_cast<int>(endless.sent.size()), CPriorPager::kPageCap);
}

} // namespace
