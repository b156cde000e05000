// The message connection among its neighbours: connections handed over by the listeners, the
// subscription registry sending through it, its owner withdrawing its subscriptions when it closes,
// and the compression switch read through the compression message class.
#include "tests/FrontEnd/Zari/comms/CommsTestSupport.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <QCoreApplication>

#include "FrontEnd/Zari/comms/CompressionSwitch.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/net/Resolve.h"
#include "platform/ui/WindowMessage.h"
#include "utility/registry/Registration.h"
#include "utility/socket/ListenSocket.h"
#include "utility/socket/qt/WindowListenSocket.h"

using namespace commstest;
using namespace tvl::comms;

namespace {

// The client end of one loopback connection to a listener.
class Client {
public:
    explicit Client(unsigned port) {
        s.CreateTcp();
        connected = s.StartConnect(*tvl::net::ResolveIpv4("127.0.0.1", static_cast<int>(port)));
    }
    void Write(const std::string& bytes) {
        ASSERT_EQ(s.Write(bytes.data(), bytes.size()).n, static_cast<long>(bytes.size()));
    }
    // What arrives within ms, stopping once want bytes are there or the peer closed.
    std::string Read(std::size_t want, int ms = 3000) {
        std::string got;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (got.size() < want && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            pollfd p{s.Fd(), POLLIN, 0};
            if (::poll(&p, 1, 5) != 1) continue;
            char buf[4096];
            auto r = s.Read(buf, sizeof buf);
            if (r.n <= 0) {
                closed = r.n == 0;
                break;
            }
            got.append(buf, static_cast<std::size_t>(r.n));
        }
        return got;
    }
    tvl::net::Socket s;
    bool connected = false;
    bool closed = false;
};

bool WaitReadable(int fd, int ms = 3000) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

unsigned PortOf(const CListenSocket& l) {
    std::string address;
    unsigned port = 0;
    l.GetSockName(address, port);
    return port;
}

struct Counted : CDataSocketUserData {
    explicit Counted(int& d) : deleted(d) {}
    ~Counted() override { ++deleted; }
    int& deleted;
};

// A listener with no owner window: the test calls Accept itself, as an owner's handler would.
struct AcceptFixture : ::testing::Test {
    Recorder owner;
    CListenSocket listener;
    void SetUp() override {
        ASSERT_TRUE(listener.Create(0));
        ASSERT_TRUE(listener.Listen());
    }
    // Connects a client and accepts it into a new connection.
    std::unique_ptr<CDataSocket> AcceptOne(Client& client) {
        EXPECT_TRUE(client.connected);
        EXPECT_TRUE(WaitReadable(listener.GetSocket()));
        auto sock = std::make_unique<CDataSocket>(&owner);
        sockaddr_in from{};
        socklen_t len = sizeof from;
        EXPECT_NE(listener.Accept(*sock, reinterpret_cast<sockaddr*>(&from), &len), 0);
        EXPECT_EQ(tvl::net::ToEndpoint(from).port, sock->PeerPort);
        return sock;
    }
};

}  // namespace

TEST_F(AcceptFixture, AcceptedConnectionReceivesFrames) {
    Client client(PortOf(listener));
    auto sock = AcceptOne(client);
    EXPECT_EQ(sock->PeerIp, "127.0.0.1");
    EXPECT_EQ(static_cast<unsigned>(sock->LocalPort), PortOf(listener));
    std::string f = TextFrameOfBodyLen(13, "IBM@X", 40);
    client.Write(f);
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 1; }));
    EXPECT_EQ(owner.msgs[0]->Object, "IBM@X");
    EXPECT_EQ(owner.msgs[0]->RawView(), f);
    EXPECT_EQ(owner.posted.back().wParam, reinterpret_cast<std::uintptr_t>(sock.get()));

    // An object that already carries a connection refuses a second one; the listener closes it.
    Client second(PortOf(listener));
    ASSERT_TRUE(WaitReadable(listener.GetSocket()));
    EXPECT_EQ(listener.Accept(*sock), 0);
    second.Read(1, 1000);
    EXPECT_TRUE(second.closed);
    client.Write(TextFrameOfBodyLen(13, "MSFT@X", 40));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 2; }));
    EXPECT_EQ(owner.msgs[1]->Object, "MSFT@X");
}

TEST_F(AcceptFixture, WithoutSelectOnAcceptNothingIsReadUntilAsyncSelect) {
    listener.m_bSelectOnAccept = false;
    Client client(PortOf(listener));
    auto sock = AcceptOne(client);
    client.Write(TextFrameOfBodyLen(13, "A", 30));
    Pump(60);
    EXPECT_TRUE(owner.msgs.empty());
    ASSERT_TRUE(sock->AsyncSelect(kAcceptedSocketEvents));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 1; }));
    // A mask of 0 stops the notifications again.
    ASSERT_TRUE(sock->AsyncSelect(0));
    client.Write(TextFrameOfBodyLen(13, "B", 30));
    Pump(60);
    EXPECT_EQ(owner.msgs.size(), 1u);
    ASSERT_TRUE(sock->AsyncSelect(kAcceptedSocketEvents));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 2; }));
    EXPECT_EQ(owner.msgs[1]->Object, "B");
}

// The registry sends through the connection; when the peer goes, the owner withdraws the
// connection's subscriptions before deleting it, and the user data goes with the connection.
TEST_F(AcceptFixture, RegistryDistributionGoesOnTheWireAndCloseWithdraws) {
    Client client(PortOf(listener));
    auto sock = AcceptOne(client);
    int userDataDeleted = 0;
    sock->UserData = std::make_unique<Counted>(userDataDeleted);

    CRegistration reg;
    std::vector<std::unique_ptr<CBaseMsg>> upstream;
    reg.SetUpstreamSink([&](std::unique_ptr<CBaseMsg> m) { upstream.push_back(std::move(m)); });
    EXPECT_TRUE(reg.Register("IBM@X", MsgTypes::QuoteMsg, sock.get()));
    ASSERT_EQ(sock->RegList.size(), 1u);
    EXPECT_EQ(sock->RegList[0]->Object, "IBM@X");

    CQuoteMsg quote;
    quote.Object = "IBM@X";
    quote.BidPrice = 10.5;
    std::string expected;
    ASSERT_TRUE(CQuoteMsg(quote).TvlEncode(expected));
    EXPECT_EQ(reg.DistributeMsg(quote, nullptr), 1);
    EXPECT_EQ(client.Read(expected.size()), expected);
    EXPECT_EQ(sock->MsgsSent, 1);

    client.s.Close();
    ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgClosed) == 1; }));
    EXPECT_EQ(sock->State, SocketStates::Bad);
    // The owner's handling of the closed notice.
    EXPECT_TRUE(reg.Deregister(sock.get(), true));
    EXPECT_TRUE(sock->RegList.empty());
    EXPECT_TRUE(reg.IsEmpty());
    ASSERT_EQ(upstream.size(), 1u);
    auto* withdraw = dynamic_cast<CQuoteRqstMsg*>(upstream[0].get());
    ASSERT_NE(withdraw, nullptr);
    EXPECT_FALSE(withdraw->Registering);
    EXPECT_EQ(withdraw->SymList, (std::vector<std::string>{"IBM@X"}));
    sock.reset();
    EXPECT_EQ(userDataDeleted, 1);
}

// The window listener announces each waiting connection only after the previous one was taken
// through its Accept: both kinds of connection take theirs that way.
TEST(WindowListenerHandOver, EveryWaitingConnectionIsAnnouncedAndTaken) {
    struct Owner : QObject {
        std::function<void(CListenSocket*)> onAccept;
        int errors = 0;
        bool event(QEvent* e) override {
            const WindowMessageEvent* m = WindowMessageEvent::From(e);
            if (!m) return QObject::event(e);
            if (m->message() == kListenAcceptMessage) onAccept(reinterpret_cast<CListenSocket*>(m->wParam()));
            if (m->message() == kListenErrorMessage) ++errors;
            return true;
        }
    };
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "quote connection thread" : "message connection");
        Recorder recorder;
        CReceivedMsgQueue queue;
        std::vector<std::unique_ptr<CDataSocket>> socks;
        std::vector<std::unique_ptr<CSocketThread>> feeds;
        Owner owner;
        owner.onAccept = [&](CListenSocket* l) {
            if (threaded) {
                feeds.push_back(std::make_unique<CSocketThread>(&recorder, queue));
                EXPECT_TRUE(feeds.back()->Attach(*l));
            } else {
                socks.push_back(std::make_unique<CDataSocket>(&recorder));
                EXPECT_NE(l->Accept(*socks.back()), 0);
            }
        };
        CWindowListenSocket listener(&owner);
        ASSERT_TRUE(listener.Create(0));
        ASSERT_TRUE(listener.Listen());
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 2; ++i) {
            clients.push_back(std::make_unique<Client>(PortOf(listener)));
            std::size_t taken = static_cast<std::size_t>(i) + 1;
            ASSERT_TRUE(PumpUntil([&] { return (threaded ? feeds.size() : socks.size()) == taken; }));
            clients.back()->Write(TextFrameOfBodyLen(13, "K" + std::to_string(i), 30));
        }
        ASSERT_TRUE(PumpUntil([&] { return (threaded ? queue.Count() : recorder.msgs.size()) == 2; }));
        EXPECT_EQ(owner.errors, 0);
        if (threaded) {
            tvl::net::Endpoint client;
            ASSERT_TRUE(clients[1]->s.LocalEndpoint(client));
            EXPECT_EQ(feeds[1]->m_Host, "127.0.0.1");
            EXPECT_EQ(feeds[1]->m_Port, client.port);
        }
    }
}

TEST(CompressionSwitch, ReadThroughTheCompressionMessage) {
    struct Case {
        int type;
        std::string body;
        bool on;
    } cases[] = {
        {170, "12=1~543=1~", true},
        {170, "12=1~543=0~", false},
        {170, "12=1~543=10~", true},  // the first character decides
        {170, "12=1~", false},
        {170, "3=QS~12=1~543=1~", true},
        {13, "12=1~543=1~", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CBaseMsg msg;
        ASSERT_TRUE(BaseMsgFromFrame(TextFrame(c.type, c.body), msg));
        EXPECT_EQ(CompressionSwitchesOn(msg), c.on);
        // The caller's message keeps its frame.
        EXPECT_EQ(msg.RawView(), TextFrame(c.type, c.body));
    }
}
