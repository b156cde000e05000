// The message connection against a peer served by the test: frames split and joined across reads,
// the body-length limits, ping echo, the send queue and its limit, and closing.
#include "tests/FrontEnd/Zari/comms/CommsTestSupport.h"

#include <QThread>
#include <gtest/gtest.h>

#include "FrontEnd/Zari/comms/DataSocket.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <typeinfo>

using namespace commstest;
using namespace tvl::comms;

namespace {

struct DataSocketFixture : ::testing::Test {
    Recorder owner;
    Peer peer;
    std::unique_ptr<CDataSocket> sock;

    void Open(bool echoPing = false) {
        sock = std::make_unique<CDataSocket>(&owner, false, echoPing);
        ASSERT_TRUE(sock->Create());
        ASSERT_TRUE(sock->Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
        ASSERT_EQ(owner.posted.back().lParam, 0);
        EXPECT_EQ(sock->PeerPort, peer.Port());
        EXPECT_EQ(sock->LocalIp, "127.0.0.1");
    }
    void SetUp() override { Open(); }
    std::size_t Msgs() const { return owner.msgs.size(); }
};

// The classes a connection may make its frames into as it cuts them: the quote request alone here.
CBaseMsg* MakeQuoteRqst(int type) {
    return type == static_cast<int>(MsgTypes::QuoteRqstMsg) ? new CQuoteRqstMsg(nullptr) : nullptr;
}
bool DecodeQuoteRqst(CBaseMsg& m) {
    auto* r = dynamic_cast<CQuoteRqstMsg*>(&m);
    return r != nullptr && r->TvlDecode(nullptr);
}

std::string QuoteRqstFrame(int rqstId) {
    CQuoteRqstMsg sent;
    sent.RqstId = rqstId;
    sent.Id = "abc";
    std::string frame;
    EXPECT_TRUE(sent.TvlEncode(frame));
    return frame;
}

}  // namespace

TEST_F(DataSocketFixture, HeaderAndBodySplitAcrossReads) {
    std::string f = TextFrameOfBodyLen(13, "IBM", 40);
    peer.Write(f.substr(0, 10));
    Pump(50);
    peer.Write(f.substr(10, 20));
    Pump(50);
    EXPECT_EQ(Msgs(), 0u);
    EXPECT_EQ(owner.Count(kMsgError), 0);
    peer.Write(f.substr(30));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 1; }));
    EXPECT_EQ(owner.msgs[0]->MsgType, 13);
    EXPECT_EQ(owner.msgs[0]->Object, "IBM");
    EXPECT_EQ(owner.msgs[0]->RawView(), f);
    EXPECT_EQ(owner.posted.back().wParam, reinterpret_cast<std::uintptr_t>(sock.get()));
}

TEST_F(DataSocketFixture, TwoFramesAndAHeadInOneRead) {
    std::string a = TextFrameOfBodyLen(13, "A", 30), b = CompactFrame(20, std::string("\x03\xc0\xc2", 3));
    std::string c = TextFrameOfBodyLen(15, "C", 50);
    peer.Write(a + b + c.substr(0, 25));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 2; }));
    EXPECT_EQ(owner.msgs[0]->Object, "A");
    EXPECT_EQ(owner.msgs[1]->MsgType, 20);
    EXPECT_EQ(owner.msgs[1]->Object, "B");
    EXPECT_EQ(owner.msgs[1]->Encoding, '2');
    peer.Write(c.substr(25));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 3; }));
    EXPECT_EQ(owner.msgs[2]->Object, "C");
    EXPECT_EQ(sock->FramesReceived, 3);
}

TEST(DataSocketOwner, AMessageStillQueuedWhenItsOwnerGoesIsFreed) {
    // The owner goes (a window closing, the program shutting down) with a received message still
    // queued for it: the message must not outlive its event (the leak check of the sanitizer build
    // fails this program otherwise). The owner lives on a thread that never runs, so the message
    // stays queued however the events here are processed.
    QThread idle;
    auto owner = std::make_unique<Recorder>();
    owner->moveToThread(&idle);
    Peer peer;
    CDataSocket sock(owner.get(), false, false);
    ASSERT_TRUE(sock.Create());
    ASSERT_TRUE(sock.Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(peer.Accept());
    peer.Write(TextFrameOfBodyLen(13, "LATE", 40));
    ASSERT_TRUE(PumpUntil([&] { return sock.FramesReceived == 1; }));
    EXPECT_TRUE(owner->msgs.empty());
    owner.reset();
}

TEST_F(DataSocketFixture, LargestBodyIsAccepted) {
    std::string f = TextFrameOfBodyLen(13, "BIG", 999999);
    ASSERT_EQ(f.size(), 1000015u);
    peer.Write(f + TextFrameOfBodyLen(13, "NEXT", 20));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 2; }, 10000));
    EXPECT_EQ(owner.msgs[0]->MsgBodyLen, 999999);
    EXPECT_EQ(owner.msgs[1]->Object, "NEXT");
    EXPECT_EQ(owner.Count(kMsgError), 0);
}

TEST_F(DataSocketFixture, PingEchoAndNotify) {
    const std::string ping = "1=000000~2=0001~";
    // Echo off, notify off: consumed silently.
    peer.Write(ping + TextFrameOfBodyLen(13, "X", 20));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 1; }));
    EXPECT_EQ(owner.msgs[0]->Object, "X");
    EXPECT_EQ(peer.Read(1, 100), "");
    // Notify on: the ping reaches the owner too.
    sock->NotifyPing(true);
    peer.Write(ping);
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 2; }));
    EXPECT_EQ(owner.msgs[1]->MsgType, 1);
}

TEST(DataSocketPing, EchoSendsTheExactBytesBack) {
    Recorder owner;
    Peer peer;
    CDataSocket sock(&owner, false, true);
    ASSERT_TRUE(sock.Create());
    ASSERT_TRUE(sock.Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
    const std::string ping = "1=000000~2=0001~";
    const std::string compactPing("2\x00\x01", 3);
    peer.Write(ping + compactPing + ping);
    EXPECT_EQ(peer.Read(35), ping + compactPing + ping);
    Pump(30);
    EXPECT_TRUE(owner.msgs.empty());
}

TEST_F(DataSocketFixture, HeaderErrorsCloseWithOneError) {
    const char* bad[] = {"1=1000000~2=013~", "1=-00001~2=0013~", "Z=000000~2=0013~"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        owner.posted.clear();
        Open();
        peer.Write(std::string(b) + TextFrameOfBodyLen(13, "AFTER", 20));
        ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgError) == 1; }));
        EXPECT_STREQ(reinterpret_cast<const char*>(owner.posted.back().lParam), "Msg header decode error");
        EXPECT_EQ(sock->State, SocketStates::Bad);
        Pump(30);
        EXPECT_EQ(owner.Count(kMsgError), 1);
        EXPECT_TRUE(owner.msgs.empty());
    }
}

TEST_F(DataSocketFixture, PeerCloseGivesExactlyOneClosed) {
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgClosed) == 1; }));
    EXPECT_EQ(owner.posted.back().lParam, 0);
    EXPECT_EQ(sock->State, SocketStates::Bad);
    Pump(50);
    EXPECT_EQ(owner.Count(kMsgClosed), 1);
    EXPECT_EQ(owner.Count(kMsgError), 0);
    // A failed connection says so instead of claiming a send.
    EXPECT_FALSE(sock->Send("1=000000~2=0001~", 16));
    CBaseMsg ping(MsgTypes::PingMsg);
    EXPECT_FALSE(sock->Send(ping));
}

TEST_F(DataSocketFixture, QueueLimitAtItsBoundary) {
    const std::string chunk(kSendBufSize, 'q');
    for (int i = 0; i < 320; ++i) ASSERT_TRUE(sock->QueueMsg(chunk.data(), chunk.size()));
    EXPECT_EQ(sock->SendQueueCount(), 320u);
    EXPECT_TRUE(sock->QueueMsg(chunk.data(), chunk.size()));  // 320 held: still accepted
    EXPECT_EQ(sock->SendQueueCount(), 321u);
    EXPECT_FALSE(sock->QueueMsg("x", 1));  // 321 held: refused, queue unchanged
    EXPECT_EQ(sock->SendQueueCount(), 321u);
    EXPECT_FALSE(sock->Send("x", 1));
    EXPECT_EQ(sock->State, SocketStates::Bad);
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgError) == 1; }));
    EXPECT_STREQ(reinterpret_cast<const char*>(owner.posted.back().lParam), "Msg queue too long");
}

TEST_F(DataSocketFixture, BacklogIsFlushedInOrder) {
    std::string big;
    for (int i = 0; big.size() < 6'000'000; ++i) big += TextFrameOfBodyLen(13, std::to_string(i), 1000);
    ASSERT_TRUE(sock->Send(big.data(), static_cast<int>(big.size())));
    EXPECT_GT(sock->SendQueueCount(), 0u);  // the loopback cannot take 6 MB at once
    EXPECT_EQ(peer.Read(big.size(), 10000), big);
    EXPECT_TRUE(PumpUntil([&] { return sock->SendQueueCount() == 0; }));
    CBaseMsg msg(MsgTypes::QuoteRqstMsg);
    msg.Object = "MSFT";
    sock->SetSourceInfo(msg);
    EXPECT_EQ(msg.SourceIp, "127.0.0.1");
    EXPECT_NE(msg.SourceThreadId, 0);
    ASSERT_TRUE(sock->Send(msg));
    std::string got = peer.Read(16);
    EXPECT_EQ(got.substr(0, 2), "1=");
    EXPECT_NE(got.find("3=MSFT~"), std::string::npos);
}

TEST_F(DataSocketFixture, DeletingTheConnectionInItsCallbackStopsTheCut) {
    int calls = 0;
    sock->OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        ++calls;
        delete m;
        sock.reset();
    };
    peer.Write(TextFrameOfBodyLen(13, "A", 20) + TextFrameOfBodyLen(13, "B", 20));
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    Pump(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sock);
}

TEST(DataSocketConnect, RefusedConnectIsReported) {
    Recorder owner;
    int port;
    { Peer gone; port = gone.Port(); }
    CDataSocket sock(&owner);
    ASSERT_TRUE(sock.Create());
    if (!sock.Connect("127.0.0.1", port)) return;  // refused at once
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
    EXPECT_NE(owner.posted.back().lParam, 0);
}

TEST(DataSocketConnect, SyncConnectWithinItsTimeOut) {
    Recorder owner;
    Peer peer;
    CDataSocket sock(&owner);
    ASSERT_TRUE(sock.SyncConnect("127.0.0.1", peer.Port(), 2000));
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(sock.PeerPort, peer.Port());
    peer.Write(TextFrameOfBodyLen(13, "S", 20));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 1; }));
}

// A callback that runs an event loop (a modal box does) while more frames arrive: every frame is
// delivered once, in order, and the connection stays sound.
TEST_F(DataSocketFixture, CallbackThatReadsTheSocketAgain) {
    std::vector<std::string> seen;
    int depth = 0, deepest = 0;
    sock->OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        std::unique_ptr<CBaseMsg> own(m);
        seen.push_back(m->Object);
        if (seen.size() == 1) {
            ++depth;
            deepest = std::max(deepest, depth);
            peer.Write(TextFrameOfBodyLen(13, "D", 20) + TextFrameOfBodyLen(13, "E", 20));
            PumpUntil([&] { return seen.size() >= 3; }, 2000);
            --depth;
        }
    };
    peer.Write(TextFrameOfBodyLen(13, "A", 20) + TextFrameOfBodyLen(13, "B", 20) + TextFrameOfBodyLen(13, "C", 20));
    ASSERT_TRUE(PumpUntil([&] { return seen.size() >= 5; }));
    Pump(50);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(owner.Count(kMsgError), 0);
    peer.Write(TextFrameOfBodyLen(13, "F", 20));
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 6; }));
    EXPECT_EQ(seen.back(), "F");
}

TEST_F(DataSocketFixture, FramesOfAKnownClassArriveAsItAndABodyThatDoesNotDecodeArrivesBare) {
    sock->ReceiveAsClasses = {&MakeQuoteRqst, &DecodeQuoteRqst};
    const std::string good = QuoteRqstFrame(42);
    const std::string bad = TextFrame(static_cast<int>(MsgTypes::QuoteRqstMsg), "3=X~12=1~garbage~");
    const std::string other = TextFrameOfBodyLen(13, "IBM", 40);
    peer.Write(good + bad + other);
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 3; }));
    const auto* got = dynamic_cast<const CQuoteRqstMsg*>(owner.msgs[0].get());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->RqstId, 42);
    EXPECT_EQ(got->Id, "abc");
    EXPECT_EQ(got->RawView(), good);
    // The one that does not decode keeps its frame and header, for the dispatch to report.
    const CBaseMsg& broken = *owner.msgs[1];
    EXPECT_EQ(typeid(broken), typeid(CBaseMsg));
    EXPECT_EQ(broken.MsgType, static_cast<int>(MsgTypes::QuoteRqstMsg));
    EXPECT_EQ(broken.Object, "X");
    EXPECT_EQ(broken.RawView(), bad);
    EXPECT_EQ(typeid(*owner.msgs[2]), typeid(CBaseMsg)) << "a type without a class";
    EXPECT_EQ(owner.msgs[2]->Object, "IBM");
    EXPECT_EQ(owner.Count(kMsgError), 0);
}

TEST_F(DataSocketFixture, APeerBehindItsFirstMessageGateIsShownABareMessage) {
    sock->ReceiveAsClasses = {&MakeQuoteRqst, &DecodeQuoteRqst};
    bool gateSawBare = false;
    sock->FirstMessageGate = [&](const CBaseMsg& m) {
        gateSawBare = typeid(m) == typeid(CBaseMsg);
        return true;
    };
    peer.Write(QuoteRqstFrame(1) + QuoteRqstFrame(2));
    ASSERT_TRUE(PumpUntil([&] { return Msgs() == 2; }));
    EXPECT_TRUE(gateSawBare);
    EXPECT_EQ(typeid(*owner.msgs[0]), typeid(CBaseMsg));
    const auto* second = dynamic_cast<const CQuoteRqstMsg*>(owner.msgs[1].get());
    ASSERT_NE(second, nullptr) << "once past the gate, frames become their class";
    EXPECT_EQ(second->RqstId, 2);
}
