// The events handler and its worker: one event per live object, newest first, delivered in order;
// an object's end purges only its own events; the switches chosen again at delivery; permission off
// queues only the shutdown; the shutdown reaches every object and the worker ends in time. And the
// request throttle: five a second, the rest in order once the second changes.
#include "FrontEnd/Zari/automation/AxServer.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace tvl::automation;
using namespace std::chrono_literals;

struct HandlerSession : IAxSession {
    bool api = true;
    bool IsApiEnabled() const override { return api; }
    bool CounterPartyVisible() const override { return false; }
    std::string ShortDate(const std::string& d) const override { return d; }
};

// One delivery as the sink saw it. The detail is the symbol of an order update, "IBM@4" for a link
// of IBM in group 4, the text itself for a text event, "view" for a message view, and empty for an
// event without a payload.
struct Fired {
    ObjectId target;
    std::string event;
    std::string detail;
};

struct RecordingSink : IEventSink {
    std::mutex lock;
    std::vector<Fired> fired;
    // Slept before the event is written down, so a delivery shows up in the list only after its
    // delay has passed.
    std::chrono::milliseconds delay{0};
    void Add(ObjectId t, const char* e, std::string d) {
        // The sleep comes before the lock is taken; otherwise a slow delivery would also hold up
        // Snapshot and WaitFor.
        if (delay.count())
            std::this_thread::sleep_for(delay);
        std::lock_guard<std::mutex> g(lock);
        fired.push_back({t, e, std::move(d)});
    }
    bool FireRecord(ObjectId t, const char* e, const RecordPayload& r) override {
        // A record of any type other than the two tested here is still noted, with an empty
        // detail.
        std::string d;
        if (auto* u = std::get_if<std::unique_ptr<structTVLOrderUpdate>>(&r))
            d = (*u)->bstrSymbol;
        else if (auto* l = std::get_if<std::unique_ptr<structTVLLinkedSymbol>>(&r))
            d = (*l)->bstrSymbol + "@" + std::to_string((*l)->nLinkGroup);
        Add(t, e, d);
        return true;
    }
    bool FireText(ObjectId t, const char* e, const std::string& text) override {
        Add(t, e, text);
        return true;
    }
    bool FireView(ObjectId t, const char* e, int, const CBaseMsg&) override {
        Add(t, e, "view");
        return true;
    }
    bool FireEmpty(ObjectId t, const char* e) override {
        Add(t, e, "");
        return true;
    }
    // Returns a copy made under the lock, so the caller can walk it while the worker goes on
    // adding.
    std::vector<Fired> Snapshot() {
        std::lock_guard<std::mutex> g(lock);
        return fired;
    }
    // Looks every 5 ms until at least n deliveries are noted, and gives false at the limit. More
    // than n may be there, so a test that needs an exact count sleeps a little longer and then
    // checks the size.
    bool WaitFor(std::size_t n, std::chrono::milliseconds limit = 3000ms) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (Snapshot().size() >= n)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
};

// The clock stands at 0, so a request held back would never see a new second; the second function
// switches the throttle off so that none is.
CRequestThrottle::Host NoThrottle() { return {[] { return std::int64_t{0}; }, [] { return true; }, {}}; }

COrderUpdateMsg UpdateOf(const char* sym) {
    COrderUpdateMsg u;
    u.Sym = sym;
    return u;
}

// The server is built from the session and the sink, so it is declared after them and destroyed
// before them.
struct EventsFixture : ::testing::Test {
    HandlerSession session;
    RecordingSink sink;
    CAxServer server{session, sink, NoThrottle()};
    CAXEventsEventHandler& events = server.Events();
};

TEST_F(EventsFixture, EachObjectGetsItsOwnEventsNewestFirstInOrder) {
    auto first = server.NewEventsObject(1, {});
    auto second = server.NewEventsObject(2, {});
    // Set through the first object, yet the second gets records too: the check below expects
    // OnTVLOrderUpdate for both.
    first->put_UseStructs(true);
    for (const char* s : {"AAA", "BBB", "CCC"})
        events.QueueOrderUpdateEvent(UpdateOf(s));
    // Three updates for two objects make six deliveries, and object 2, made last, comes first for
    // each update.
    ASSERT_TRUE(sink.WaitFor(6));
    const auto got = sink.Snapshot();
    const std::vector<std::pair<ObjectId, std::string>> expected{{2, "AAA"}, {1, "AAA"}, {2, "BBB"},
                                                                 {1, "BBB"}, {2, "CCC"}, {1, "CCC"}};
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].target, expected[i].first) << i;
        EXPECT_EQ(got[i].detail, expected[i].second) << i;
        EXPECT_EQ(got[i].event, "OnTVLOrderUpdate");
    }
}

TEST_F(EventsFixture, AnEndedObjectsQueuedEventsGoWithItAndNoOthers) {
    sink.delay = 40ms;  // the worker is slow, so events stay queued
    auto keep = server.NewEventsObject(1, {});
    auto gone = server.NewEventsObject(2, {});
    keep->put_UseStructs(true);
    for (int i = 0; i < 5; ++i)
        events.QueueOrderUpdateEvent(UpdateOf("X"));
    // Object 2 is the newer one, so its first event heads the queue and may already be inside the
    // sink. That is the one extra delivery allowed below: 5 + 1 = 6.
    gone.reset();
    ASSERT_TRUE(sink.WaitFor(5));
    // The five found so far may include one for object 2, so the last one for object 1 can still
    // be 40 ms away. The wait also gives a wrongly kept event time to show.
    std::this_thread::sleep_for(150ms);
    int toKept = 0;
    for (const auto& f : sink.Snapshot()) {
        EXPECT_TRUE(f.target == 1 || f.target == 2);
        toKept += f.target == 1;
    }
    EXPECT_EQ(toKept, 5) << "the other object's events were purged with it";
    EXPECT_LE(sink.Snapshot().size(), 6u) << "at most the event being delivered went to the ended object";
}

TEST_F(EventsFixture, TheFormIsChosenAgainAtDelivery) {
    sink.delay = 200ms;
    auto o = server.NewEventsObject(1, {});
    o->put_UseStructs(true);
    events.QueueOrderUpdateEvent(UpdateOf("A"));  // taken at once, delivered slowly
    // Lets the worker take A, whose delivery lasts 200 ms, before the switch turns.
    std::this_thread::sleep_for(50ms);
    events.QueueOrderUpdateEvent(UpdateOf("B"));  // still queued when the switch turns
    o->put_UseStructs(false);
    events.QueueOrderUpdateEvent(UpdateOf("C"));  // a message copy, delivered as a view
    ASSERT_TRUE(sink.WaitFor(2));
    std::this_thread::sleep_for(100ms);
    const auto got = sink.Snapshot();
    // B was queued as a record but came up for delivery with views chosen, so it is dropped rather
    // than converted. A and C remain.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].detail, "A");
    EXPECT_EQ(got[1].event, "OnTVLOrderUpdateMsg");

    // Views win over XML; with records chosen, XML on gives the text.
    sink.delay = 0ms;
    // Records are still switched off here, so the first trade update must arrive as a view
    // although XML is on.
    events.SetXmlEvents(true);
    events.QueueTradeUpdateEvent(CTradeUpdateMsg{});
    ASSERT_TRUE(sink.WaitFor(3));
    o->put_UseStructs(true);
    events.QueueTradeUpdateEvent(CTradeUpdateMsg{});
    ASSERT_TRUE(sink.WaitFor(4));
    const auto more = sink.Snapshot();
    EXPECT_EQ(more[2].event, "OnTVLTradeUpdateMsg");
    EXPECT_EQ(more[3].event, "OnTVLTradeUpdateXML");
    EXPECT_NE(more[3].detail.find("<structTVLTradeUpdate>"), std::string::npos);
}

TEST_F(EventsFixture, WithoutPermissionOnlyTheShutdownIsQueued) {
    session.api = false;
    auto o = server.NewEventsObject(1, {});
    events.QueueOrderUpdateEvent(UpdateOf("A"));
    events.QueueTradeUpdateEvent(CTradeUpdateMsg{});
    events.QueueOrderEvent(COrderMsg{});
    COrderIdMsg id;
    id.MsgConfirm = 'Y';
    events.QueueOrderConfirmEvent(id);
    // Group 3 is used because group 0 gives no event even with permission, which would prove
    // nothing here.
    events.QueueLinkedSymbolEvent(3, "MSFT", "");
    events.QueueGeneralTextEvent(1, "a", "b");
    EXPECT_EQ(events.QueueLength(), 0u);
    EXPECT_TRUE(server.Shutdown().size() == 1);
    // Read without waiting: the shutdown event must have been delivered by the time Shutdown
    // returns.
    const auto got = sink.Snapshot();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].event, "OnTVLShutdown");
}

TEST_F(EventsFixture, LinkGroupZeroGivesNoEventAndLinksAreRecords) {
    // The records switch is left alone, and the link still arrives as a record.
    auto o = server.NewEventsObject(1, {});
    events.QueueLinkedSymbolEvent(0, "MSFT", "");
    events.QueueLinkedSymbolEvent(4, "IBM", "x");
    ASSERT_TRUE(sink.WaitFor(1));
    // Group 0 was queued first, but a late second event would also be wrong, so the count is taken
    // after a pause.
    std::this_thread::sleep_for(50ms);
    const auto got = sink.Snapshot();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].event, "OnTVLLinkedSymbol");
    EXPECT_EQ(got[0].detail, "IBM@4");
}

TEST_F(EventsFixture, ShutdownReachesEveryObjectAndEndsInTime) {
    sink.delay = 20ms;
    std::vector<std::unique_ptr<CTVLEvents>> objects;
    for (ObjectId id = 1; id <= 4; ++id)
        objects.push_back(server.NewEventsObject(id, {}));
    objects[0]->put_UseStructs(true);
    events.QueueOrderUpdateEvent(UpdateOf("LAST"));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<ObjectId> toDisconnect = server.Shutdown();
    // At most eight deliveries of 20 ms are due, four updates and four shutdowns, about 160 ms in
    // all; the limit is far above that.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    EXPECT_EQ(toDisconnect.size(), 4u);
    std::set<ObjectId> told;
    for (const auto& f : sink.Snapshot())
        if (f.event == "OnTVLShutdown")
            told.insert(f.target);
    EXPECT_EQ(told, (std::set<ObjectId>{1, 2, 3, 4}));
    // After the shutdown nothing is queued any more and the objects still end cleanly.
    events.QueueOrderUpdateEvent(UpdateOf("LATE"));
    // The objects end here while the server still exists, after its worker has been shut down.
    objects.clear();
}

TEST_F(EventsFixture, StopGivesUpAfterTwoSecondsWhenTheSinkIsStuck) {
    sink.delay = 400ms;
    auto o = server.NewEventsObject(1, {});
    o->put_UseStructs(true);
    // Twenty deliveries of 400 ms would take 8 seconds, so the queue cannot drain within the two
    // seconds and Stop has to answer false.
    for (int i = 0; i < 20; ++i)
        events.QueueOrderUpdateEvent(UpdateOf("X"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(events.Stop());
    // Two seconds, plus the one delivery it was inside when it was told to end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2600ms);
}

TEST_F(EventsFixture, QueueCountsOfTheObjectAndTheWorker) {
    sink.delay = 50ms;
    auto o = server.NewEventsObject(1, {});
    o->put_UseStructs(true);
    for (int i = 0; i < 4; ++i)
        events.QueueOrderUpdateEvent(UpdateOf("X"));
    // Starts at a value no queue can have, so the range check fails if the call does not write its
    // output.
    int count = -1;
    EXPECT_EQ(o->GetQueueCount(count), 0);
    // The worker runs meanwhile and may have taken some of the four, so a range is checked instead
    // of an exact count.
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 4);
    ASSERT_TRUE(sink.WaitFor(4));
    // The fourth entry is written from inside the delivery call; the worker needs a moment to
    // return from it before the count is zero.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(events.GetQueueCount(), 0);
    EXPECT_EQ(events.GetEventsObjectCount(), 1u);
}

TEST(AutomationThrottle, SixthRequestOfASecondWaitsAndAllGoInOrder) {
    std::int64_t now = 100;
    bool off = false;
    std::vector<bool> shown;
    // The host gives the clock, the off switch and a callback told when waiting starts and ends.
    // No limit is passed, so the default of five a second applies.
    CRequestThrottle t({[&] { return now; }, [&] { return off; }, [&](bool on) { shown.push_back(on); }});
    std::vector<int> ran;
    for (int i = 1; i <= 7; ++i)
        t.Submit([&, i] { ran.push_back(i); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.WaitingCount(), 2u);
    EXPECT_TRUE(t.Poll()) << "still the same second";
    now = 101;
    // A request of the new second does not pass those that wait.
    t.Submit([&] { ran.push_back(8); });
    EXPECT_EQ(ran.size(), 5u);
    // Poll runs 6, 7 and 8, three of the five allowed in second 101, and answers false because
    // nothing is left waiting.
    EXPECT_FALSE(t.Poll());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Three requests waited, but the callback was told once at the start and once at the end.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    // With the throttle off (bit 29) nothing waits.
    off = true;
    ran.clear();
    for (int i = 0; i < 10; ++i)
        t.Submit([&, i] { ran.push_back(i); });
    // The clock still reads 101 and three requests have already run in it, so ten more can pass
    // only because the throttle is off.
    EXPECT_EQ(ran.size(), 10u);
    EXPECT_FALSE(t.Waiting());
}

TEST(AutomationThrottle, TheTwentySixthOrderOfASecondWaitsForTheNext) {
    std::int64_t now = 500;
    // The second argument replaces the default limit of five.
    CRequestThrottle orders({[&] { return now; }, [] { return false; }, {}}, 25);
    int ran = 0;
    for (int i = 0; i < 26; ++i)
        orders.Submit([&] { ++ran; });
    EXPECT_EQ(ran, 25);
    EXPECT_EQ(orders.WaitingCount(), 1u);
    now = 501;
    EXPECT_FALSE(orders.Poll());
    EXPECT_EQ(ran, 26);
}

} // namespace
