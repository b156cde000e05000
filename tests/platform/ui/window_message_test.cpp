// Tests of window messages: posting from other threads, parameter transport, one event type per
// message, named message registration and dispatch through a message map or filter.
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowMessage.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Handlers are passed the two parameters but not the message id, so a handler that fills this has
// to supply the id itself.
struct Received {
    unsigned msg;
    WPARAM wParam;
    LPARAM lParam;
};

// A receiver written the way windows will be: its event() override hands events to its map.
class Receiver : public QObject {
public:
    MessageMap map;
    // Dispatch goes first and ends the handling when it returns true; events without a handler in
    // the map still get QObject's normal treatment.
    bool event(QEvent* e) override { return map.Dispatch(e) || QObject::event(e); }
};

} // namespace

TEST(WindowMessage, PostedFromManyThreadsArriveOnTheReceiversThreadInOrderPerSender) {
    Receiver receiver;
    std::vector<Received> got;
    Qt::HANDLE uiThread = QThread::currentThreadId();
    bool allOnUiThread = true;
    for (unsigned msg : {WM_APP + 1, WM_APP + 2}) {
        // The id is captured by value because the loop variable is gone by the time the handler
        // runs.
        receiver.map.On(msg, [&, msg](WPARAM w, LPARAM l) {
            // The flag and the vector need no lock as long as handlers run on the test's own
            // thread, which is what the flag checks.
            allOnUiThread &= QThread::currentThreadId() == uiThread;
            got.push_back({msg, w, l});
        });
    }
    constexpr int kPerThread = 200;
    std::thread a([&] {
        // The sign of lParam marks the sender: for i = 3 this thread posts (3, -3) and the other
        // one (3, 3).
        for (int i = 0; i < kPerThread; ++i)
            PostMessage(&receiver, WM_APP + 1, static_cast<WPARAM>(i), -i);
    });
    std::thread b([&] {
        for (int i = 0; i < kPerThread; ++i)
            PostMessage(&receiver, WM_APP + 2, static_cast<WPARAM>(i), i);
    });
    // No event loop runs here during the joins, so a PostMessage that waited for its handler would
    // hang the test.
    a.join();
    b.join();
    QTRY_COMPARE(got.size(), std::size_t(2 * kPerThread));
    EXPECT_TRUE(allOnUiThread);
    // The two senders may interleave freely, so each has its own counter: a0 b0 b1 a1 passes,
    // while a1 before a0 fails because next1 is still 0.
    WPARAM next1 = 0, next2 = 0;
    for (const Received& r : got) {
        WPARAM& next = r.msg == WM_APP + 1 ? next1 : next2;
        EXPECT_EQ(r.wParam, next++);
        EXPECT_EQ(r.lParam, r.msg == WM_APP + 1 ? -static_cast<LPARAM>(r.wParam) : static_cast<LPARAM>(r.wParam));
    }
}

TEST(WindowMessage, ParametersKeepTheirFullWidthAndSign) {
    Receiver receiver;
    Received got{};
    receiver.map.On(WM_APP + 3, [&](WPARAM w, LPARAM l) { got = {WM_APP + 3, w, l}; });
    int object = 0;
    // A real address and the most negative LPARAM would both come back changed if a parameter were
    // narrowed on the way.
    PostMessage(&receiver, WM_APP + 3, reinterpret_cast<WPARAM>(&object), std::numeric_limits<LPARAM>::min());
    QTRY_COMPARE(got.msg, WM_APP + 3);
    EXPECT_EQ(reinterpret_cast<int*>(got.wParam), &object);
    EXPECT_EQ(got.lParam, std::numeric_limits<LPARAM>::min());
}

TEST(WindowMessage, EachMessageHasItsOwnEventType) {
    QEvent::Type a = WindowMessageEvent::TypeFor(WM_APP + 10);
    QEvent::Type b = WindowMessageEvent::TypeFor(WM_APP + 11);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, WindowMessageEvent::TypeFor(WM_APP + 10));
    EXPECT_GE(static_cast<int>(a), static_cast<int>(QEvent::User));
    WindowMessageEvent event(WM_APP + 10, 1, 2);
    EXPECT_EQ(event.type(), a);
    ASSERT_NE(WindowMessageEvent::From(&event), nullptr);
    // An event in the user range is not enough for From: it must be a window message, and anything
    // else, null included, gives null.
    QEvent plain(QEvent::User);
    EXPECT_EQ(WindowMessageEvent::From(&plain), nullptr);
    EXPECT_EQ(WindowMessageEvent::From(nullptr), nullptr);
}

TEST(WindowMessage, NullTargetIsRefused) {
    EXPECT_FALSE(PostMessage(nullptr, WM_APP));
    EXPECT_FALSE(SendMessage(nullptr, WM_APP));
}

TEST(WindowMessage, PendingMessagesOfADeletedReceiverAreDropped) {
    auto* receiver = new Receiver;
    int handled = 0;
    receiver->map.On(WM_APP + 4, [&](WPARAM, LPARAM) { ++handled; });
    PostMessage(receiver, WM_APP + 4);
    delete receiver;
    // Gives a message that outlived its receiver the chance to run, which would raise the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, 0);
}

// Payloads handed over in lParam: whoever reads the message owns it; one nobody reads is released
// exactly once, whether its receiver went first, the application ended first or nobody was there.
namespace {
// The release callback receives nothing but the payload, so it records into this shared list,
// which the test has to clear first.
std::vector<LPARAM> g_released;
void Release(LPARAM l) { g_released.push_back(l); }
} // namespace

// Payload 11 loses its receiver while queued, 12 is read, 13 reaches an object that ignores it and
// 14 has no target; the list must end as 11, 13, 14.
TEST(WindowMessage, OwnedPayloadIsReleasedOnlyWhenNobodyReadsIt) {
    g_released.clear();
    auto* gone = new Receiver;
    gone->map.On(WM_APP + 9, [](WPARAM, LPARAM) {});
    EXPECT_TRUE(PostOwnedMessage(gone, WM_APP + 9, 0, 11, Release));
    delete gone;  // still queued: released with its event
    EXPECT_EQ(g_released, (std::vector<LPARAM>{11}));

    Receiver reader;
    std::vector<LPARAM> read;
    reader.map.On(WM_APP + 9, [&](WPARAM, LPARAM l) { read.push_back(l); });
    EXPECT_TRUE(PostOwnedMessage(&reader, WM_APP + 9, 0, 12, Release));
    QTRY_COMPARE(read.size(), std::size_t{1});
    // Reading hands ownership to the handler, so 12 must not appear among the released payloads.
    EXPECT_EQ(read.front(), 12);

    {
        QObject plain;  // delivered, but never read as a window message
        PostOwnedMessage(&plain, WM_APP + 9, 0, 13, Release);
        // Delivers the queued event at once; it is then destroyed unread, which releases 13.
        QCoreApplication::sendPostedEvents(&plain);
    }
    // The post fails but the payload is released all the same, so a caller must not free it again
    // after a false result.
    EXPECT_FALSE(PostOwnedMessage(nullptr, WM_APP + 9, 0, 14, Release));
    EXPECT_EQ(g_released, (std::vector<LPARAM>{11, 13, 14}));
}

TEST(RegisterWindowMessage, SameNameSameIdIgnoringCase) {
    unsigned shutdown = RegisterWindowMessage("TvlAppShutdown");
    EXPECT_GE(shutdown, kFirstRegisteredMessage);
    EXPECT_LE(shutdown, kLastRegisteredMessage);
    EXPECT_EQ(RegisterWindowMessage("tvlappshutdown"), shutdown);
    unsigned other = RegisterWindowMessage("TvlSomethingElse");
    EXPECT_NE(other, shutdown);
    EXPECT_GE(other, kFirstRegisteredMessage);
    // An empty name is refused with 0, which lies outside the range of registered ids.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(RegisterWindowMessage, ConcurrentRegistrationsAgree) {
    // Sized before the threads start, so each one writes its own element without a lock and
    // nothing is reallocated.
    std::vector<unsigned> ids(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < ids.size(); ++i)
        threads.emplace_back([&, i] { ids[i] = RegisterWindowMessage("TvlRaceName"); });
    for (auto& t : threads)
        t.join();
    for (unsigned id : ids)
        EXPECT_EQ(id, ids.front());
}

TEST(WindowMessageFilter, HandlesItsMessagesAndPassesTheRestOn) {
    // The target counts what reaches its own event(): only messages the filter does not handle.
    class Counting : public QObject {
    public:
        int reached = 0;
        bool event(QEvent* e) override {
            if (WindowMessageEvent::From(e))
                ++reached;
            return QObject::event(e);
        }
    } target;
    auto* filter = new WindowMessageFilter(&target);
    std::vector<LPARAM> handled;
    filter->On(WM_APP + 5, [&](WPARAM, LPARAM l) { handled.push_back(l); });
    PostMessage(&target, WM_APP + 5, 0, 7);
    PostMessage(&target, WM_APP + 6, 0, 8);
    // SendMessage runs the handler before it returns and so overtakes the queued 7, hence the
    // expected order 9, 7.
    SendMessage(&target, WM_APP + 5, 0, 9);
    // Message 8 was posted after 7, so once it has reached the target, 7 has been through the
    // filter too.
    QTRY_COMPARE(target.reached, 1);
    EXPECT_EQ(handled, (std::vector<LPARAM>{9, 7}));
}

TEST(MessageMap, AHandlerMayReplaceItselfWhileRunning) {
    MessageMap map;
    int first = 0, second = 0;
    // The handler replaces its own map entry while still executing, so Dispatch must keep the
    // running function alive until it returns; the replacement takes effect from the next
    // dispatch.
    map.On(WM_APP + 7, [&](WPARAM, LPARAM) {
        ++first;
        map.On(WM_APP + 7, [&](WPARAM, LPARAM) { ++second; });
    });
    WindowMessageEvent e(WM_APP + 7, 0, 0);
    EXPECT_TRUE(map.Dispatch(&e));
    EXPECT_TRUE(map.Dispatch(&e));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    map.Remove(WM_APP + 7);
    EXPECT_FALSE(map.Dispatch(&e));
}
