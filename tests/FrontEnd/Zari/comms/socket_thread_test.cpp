// The quote connection thread against a peer served by the test: frames into the queue with one
// wake-up, header errors, close and refusal, ping echo, the compression switch, the send-queue
// limit, feed connections taken from a listener, and destruction while the worker waits.
#include "tests/FrontEnd/Zari/comms/CommsTestSupport.h"

#include <gtest/gtest.h>

#include "FrontEnd/Zari/comms/BaseSocket.h"
#include "FrontEnd/Zari/comms/ConnectionLog.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "platform/core/Clock.h"
#include "platform/net/Resolve.h"

#include <future>
#include <mutex>

using namespace commstest;
using namespace tvl::comms;

namespace {

const std::string kPing = "1=000000~2=0001~";
const std::string kCompressOn = TextFrame(170, "12=1~543=1~");

struct SocketThreadFixture : ::testing::Test {
    Recorder owner;
    Peer peer;
    CReceivedMsgQueue queue;
    std::unique_ptr<CSocketThread> conn;

    void SetUp() override {
        conn = std::make_unique<CSocketThread>(&owner, queue);
        ASSERT_TRUE(conn->Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
        EXPECT_EQ(owner.posted.back().lParam, 0);
        EXPECT_EQ(conn->GetState(), SocketStates::Connected);
        EXPECT_EQ(conn->m_LocalIp, "127.0.0.1");
    }
    // Takes every queued pair's object names, in order.
    std::vector<std::string> Drain() {
        std::vector<std::string> names;
        while (auto p = queue.TakeHead()) {
            EXPECT_EQ(p->Socket, conn.get());
            names.push_back(p->Msg->Object);
        }
        return names;
    }
    bool WaitQueued(std::size_t n, int ms = 3000) {
        return PumpUntil([&] { return queue.Count() >= n; }, ms);
    }
};

}  // namespace

TEST_F(SocketThreadFixture, FramesReachTheQueueWithOneWakeUp) {
    std::string a = TextFrameOfBodyLen(13, "A", 40), b = TextFrameOfBodyLen(13, "B", 40);
    std::string c = TextFrameOfBodyLen(13, "C", 40);
    peer.Write(a + b + c.substr(0, 7));
    ASSERT_TRUE(WaitQueued(2));
    peer.Write(c.substr(7));
    ASSERT_TRUE(WaitQueued(3));
    Pump(30);
    EXPECT_EQ(owner.Count(kMsgReceived), 1);
    EXPECT_EQ(owner.posted.back().lParam, 0);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"A", "B", "C"}));
    // The queue went empty: the next pair wakes the UI thread again.
    peer.Write(TextFrameOfBodyLen(13, "D", 40));
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgReceived) == 2; }));
}

TEST_F(SocketThreadFixture, PingIsEchoedAndQueued) {
    peer.Write(kPing);
    EXPECT_EQ(peer.Read(16), kPing);
    ASSERT_TRUE(WaitQueued(1));
    EXPECT_NE(conn->GetLastRecvTime(), 0);
    auto p = queue.TakeHead();
    EXPECT_EQ(p->Msg->MsgType, 1);
}

TEST_F(SocketThreadFixture, CompressionSwitchFollowedByCompressedBytesInOneRead) {
    Deflater deflate;
    std::string plain;
    for (int i = 0; i < 5; ++i) plain += TextFrameOfBodyLen(13, "Z" + std::to_string(i), 60);
    peer.Write(TextFrameOfBodyLen(13, "before", 30) + kCompressOn + deflate(plain));
    ASSERT_TRUE(WaitQueued(6));
    auto names = Drain();
    EXPECT_EQ(names, (std::vector<std::string>{"before", "Z0", "Z1", "Z2", "Z3", "Z4"}));
    // More than the frame buffer inflates from one read: every frame still comes out.
    std::string lots;
    int n = 0;
    while (lots.size() < 3 * 1048576) lots += TextFrameOfBodyLen(13, std::to_string(n++), 997);
    std::string z = deflate(lots);
    peer.Write(z.substr(0, z.size() / 3));
    peer.Write(z.substr(z.size() / 3));
    ASSERT_TRUE(WaitQueued(static_cast<std::size_t>(n), 20000)) << queue.Count() << " of " << n;
    names = Drain();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(names.back(), std::to_string(n - 1));
    EXPECT_EQ(owner.Count(kMsgError), 0);
}

TEST_F(SocketThreadFixture, HeaderErrorIsOneErrorAndNoStall) {
    peer.Write("1=1000000~2=013~" + TextFrameOfBodyLen(13, "lost", 20));
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgError) == 1; }));
    EXPECT_EQ(conn->GetState(), SocketStates::Bad);
    Pump(150);
    EXPECT_EQ(owner.Count(kMsgError), 1);
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(SocketThreadFixture, PeerCloseGivesExactlyOneClosed) {
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgClosed) == 1; }));
    Pump(250);
    EXPECT_EQ(owner.Count(kMsgClosed), 1);
    EXPECT_EQ(owner.Count(kMsgError), 0);
    EXPECT_FALSE(conn->SendRaw(kPing.data(), 16));
}

TEST_F(SocketThreadFixture, SendsGoOutAndAFullQueueIsAnError) {
    CBaseMsg msg(MsgTypes::QuoteRqstMsg);
    msg.Object = "IBM";
    conn->SetSourceInfo(msg);
    EXPECT_EQ(msg.SourcePort, conn->m_LocalPort);
    ASSERT_TRUE(conn->Send(msg));
    std::string got = peer.Read(20);
    EXPECT_NE(got.find("3=IBM~"), std::string::npos);
    // The peer stops reading: the queue grows to its limit and the send then fails, reported.
    const std::string chunk(1 << 20, 'q');
    bool refused = false;
    for (int i = 0; i < 64 && !refused; ++i) refused = !conn->SendRaw(chunk.data(), static_cast<int>(chunk.size()));
    EXPECT_TRUE(refused);
    EXPECT_EQ(conn->GetState(), SocketStates::Bad);
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgError) == 1; }));
}

TEST(BaseSocketQueue, LimitAtItsBoundary) {
    CBaseSocket sock(nullptr);
    const std::string chunk(kSendBufSize, 'q');
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(sock.QueueMsg(chunk.data(), chunk.size()));
    EXPECT_TRUE(sock.QueueMsg(chunk.data(), chunk.size()));  // 200 held: accepted
    EXPECT_EQ(sock.QueuedBuffers(), 201u);
    EXPECT_FALSE(sock.QueueMsg("x", 1));  // 201 held: refused
    EXPECT_EQ(sock.QueuedBuffers(), 201u);
}

TEST(SocketThread, RefusedConnectPostsMinusOne) {
    Recorder owner;
    CReceivedMsgQueue queue;
    int port;
    { Peer gone; port = gone.Port(); }
    CSocketThread conn(&owner, queue);
    if (!conn.Connect("127.0.0.1", port)) return;  // refused at once
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
    EXPECT_EQ(owner.posted.back().lParam, -1);
    EXPECT_EQ(conn.GetState(), SocketStates::Bad);
}

TEST(SocketThread, FeedConnectionFromAListener) {
    Recorder owner;
    CReceivedMsgQueue queue;
    Peer listener;  // stands for the feed listener
    tvl::net::Socket feed;
    feed.CreateTcp();
    ASSERT_TRUE(feed.StartConnect(*tvl::net::ResolveIpv4("127.0.0.1", listener.Port())));
    CSocketThread conn(&owner, queue);
    ASSERT_TRUE(conn.Attach(listener.ListenFd()));
    EXPECT_EQ(conn.m_Host, "127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
    EXPECT_EQ(owner.posted.back().lParam, 0);
    std::string f = TextFrameOfBodyLen(13, "FEED", 30);
    ASSERT_EQ(feed.Write(f.data(), f.size()).n, static_cast<long>(f.size()));
    ASSERT_TRUE(PumpUntil([&] { return queue.Count() == 1; }));
}

TEST(SocketThread, DestroyedWhileTheWorkerWaits) {
    Recorder owner;
    CReceivedMsgQueue queue;
    Peer peer;
    for (int round = 0; round < 3; ++round) {
        auto conn = std::make_unique<CSocketThread>(&owner, queue);
        ASSERT_TRUE(conn->Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpUntil([&] { return conn->GetState() == SocketStates::Connected; }));
        EXPECT_TRUE(conn->WorkerRunning());
        conn.reset();  // the worker sits in poll with nothing to read
    }
    CSocketThread idle(&owner, queue);  // never connected: no worker to stop
    Pump(10);
}

namespace {
// Collects what the connections write to the log.
struct LogLines {
    std::vector<std::string> lines;
    std::mutex lock;
    LogLines() {
        SetConnectionLog([this](const std::string& s) {
            std::lock_guard g(lock);
            lines.push_back(s);
        });
    }
    ~LogLines() { SetConnectionLog(nullptr); }
    bool Has(const std::string& part) {
        std::lock_guard g(lock);
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
}  // namespace

// A small deflated input that inflates into a flood of three-byte frames while the UI takes
// nothing: the queue stops at its bound (frames and bytes), the log says so, and once the UI
// drains it every frame still arrives, in order.
TEST_F(SocketThreadFixture, DeflatedFloodIsHeldAtTheQueueBound) {
    LogLines log;
    conn->SetReceiveLimits(2000, 4000);
    constexpr int kFrames = 200000;
    std::string plain;
    for (int i = 0; i < kFrames; ++i) plain += CompactFrame(20 + i % 7, "");
    Deflater deflate;
    peer.Write(kCompressOn + deflate(plain));
    ASSERT_TRUE(WaitQueued(1000));
    Pump(300);
    EXPECT_LE(queue.Count(), 2000u);
    EXPECT_LE(queue.Queued(conn.get()).bytes, 4000u + 3);  // the bound is checked before each frame
    EXPECT_TRUE(PumpUntil([&] { return log.Has("receive queue full"); })) << "no \"receive queue full\" at the bound";
    int got = 0;
    bool inOrder = true;
    PumpUntil([&] {
        while (auto p = queue.TakeHead()) {
            inOrder = inOrder && p->Msg->MsgType == 20 + got % 7;
            ++got;
        }
        return got == kFrames;
    }, 20000);
    EXPECT_EQ(got, kFrames);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(owner.Count(kMsgError), 0);
    EXPECT_EQ(queue.Queued(conn.get()).frames, 0u);
}

// However long the UI thread keeps the queue at its bound, the connection stays: reading waits and
// everything the peer sent still arrives once the UI takes it.
TEST_F(SocketThreadFixture, ABusyUiNeverCostsTheConnection) {
    LogLines log;
    tvl::FakeClock clock;
    tvl::ScopedClock use(clock);
    conn->SetReceiveLimits(10, 1 << 20);
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += TextFrameOfBodyLen(13, "F", 20);
    peer.Write(burst);
    ASSERT_TRUE(WaitQueued(10));
    clock.Advance(std::chrono::minutes(10));
    Pump(250);
    EXPECT_EQ(owner.Count(kMsgError), 0);
    EXPECT_NE(conn->GetState(), SocketStates::Bad);
    EXPECT_FALSE(log.Has("dropped"));
    int got = 0;
    ASSERT_TRUE(PumpUntil([&] {
        while (auto p = queue.TakeHead()) ++got;
        return got == 100;
    }));
}

// While the worker is busy with received input (here held inside its log line, which it writes
// with the connection lock held), the UI thread's keep-alive still goes out at once and its state
// queries do not wait.
TEST_F(SocketThreadFixture, KeepAliveIsNotHeldBehindABusyWorker) {
    std::mutex gate;
    std::unique_lock closed(gate);
    std::atomic<bool> workerInside{false};
    SetConnectionLog([&](const std::string&) {
        workerInside = true;
        std::lock_guard wait(gate);
    });
    conn->SetReceiveLimits(1, 1 << 20);
    peer.Write(TextFrameOfBodyLen(13, "A", 20) + TextFrameOfBodyLen(13, "B", 20));
    ASSERT_TRUE(PumpUntil([&] { return workerInside.load(); }));
    auto ui = std::async(std::launch::async, [&] {
        conn->SendRaw(kPing.data(), static_cast<int>(kPing.size()));
        return conn->GetState() == SocketStates::Connected && conn->GetLastRecvTime() > 0;
    });
    const bool prompt = ui.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    closed.unlock();
    SetConnectionLog(nullptr);
    EXPECT_TRUE(prompt);
    EXPECT_TRUE(ui.get());
    EXPECT_EQ(peer.Read(kPing.size()), kPing);
}

// Plain frames past the bound: reading stops, and once the UI has drained the queue the held-back
// frames and everything the peer sends after them still arrive, in order.
TEST_F(SocketThreadFixture, ReadingResumesAfterTheQueueDrains) {
    LogLines log;
    conn->SetReceiveLimits(50, 1 << 20);
    std::string burst;
    for (int i = 0; i < 400; ++i) burst += TextFrameOfBodyLen(13, "old" + std::to_string(i), 24);
    peer.Write(burst);
    ASSERT_TRUE(WaitQueued(50));
    Pump(100);
    EXPECT_EQ(queue.Count(), 50u);
    EXPECT_TRUE(PumpUntil([&] { return log.Has("reading stopped"); })) << "no \"reading stopped\" at the bound";
    std::vector<std::string> got;
    auto drainUntil = [&](std::size_t n) {
        return PumpUntil([&] {
            for (const std::string& s : Drain()) got.push_back(s);
            return got.size() >= n;
        });
    };
    ASSERT_TRUE(drainUntil(400));
    // The connection thread writes the episode's end at its next look at the queue, which may come
    // after the UI took the last frame (it waits on the socket up to its poll time then).
    EXPECT_TRUE(PumpUntil([&] { return log.Has("reading resumed"); })) << "no \"reading resumed\" after the drain";
    peer.Write(TextFrameOfBodyLen(13, "new0", 24) + TextFrameOfBodyLen(13, "new1", 24));
    ASSERT_TRUE(drainUntil(402));
    EXPECT_EQ(got[0], "old0");
    EXPECT_EQ(got[399], "old399");
    EXPECT_EQ(got[400], "new0");
    EXPECT_EQ(got[401], "new1");
    EXPECT_EQ(owner.Count(kMsgClosed) + owner.Count(kMsgError), 0);
}

// A peer that gives the connection up while the queue is full (a server drops a reader that fell
// behind) is seen at once, not only after the UI has worked through the stale backlog: the owner
// hears of the loss and can connect again.
TEST_F(SocketThreadFixture, PeerLostWhileTheQueueIsFullIsReported) {
    LogLines log;
    conn->SetReceiveLimits(10, 1 << 20);
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += TextFrameOfBodyLen(13, "F", 20);
    peer.Write(burst);
    ASSERT_TRUE(WaitQueued(10));
    Pump(50);
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgClosed) == 1; }, 2000));
    EXPECT_EQ(conn->GetState(), SocketStates::Bad);
    EXPECT_TRUE(log.Has("lost while its receive queue was full"));
    Pump(150);
    EXPECT_EQ(owner.Count(kMsgClosed), 1);
    EXPECT_EQ(owner.Count(kMsgError), 0);
}
