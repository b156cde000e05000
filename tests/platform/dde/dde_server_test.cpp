// Tests of the spreadsheet-link service over D-Bus: topics accepted and refused, requests with and
// without data, hot and warm links with their change signals, pokes, executes and a client leaving.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <unistd.h>
#include <map>
#include <memory>

#include "platform/dde/DdeClient.h"
#include "platform/dde/DdeServer.h"

using namespace tvl::dde;

namespace {

// Server, engine and clients share one process and talk over the session bus, so signals and the
// end of a connection are noticed only while the event loop runs. The fake engine answers from a
// map of values and writes down the callbacks it gets, which the tests then compare with what the
// clients saw. The fixture registers the server before each test and gathers the change signals of
// its clients in one list. A client connects to a topic before it requests, pokes, executes or
// links on it.
class FakeEngine : public DdeServerHandler {
public:
    // P is the refused topic of these tests. The whole T family is accepted so that the limit
    // tests can open as many conversations as they need.
    bool OnConnect(const std::string& topic) override { return topic == "Q" || topic == "R" || topic.rfind("T", 0) == 0; }
    void OnConnectConfirm(Conv conv, const std::string& topic) override { confirmed.push_back(conv); }
    void OnDisconnect(Conv conv) override { disconnected.push_back(conv); }
    // Only Q takes links, which makes R a topic with a conversation but no links.
    bool OnAdviseStart(Conv, const std::string& topic, const std::string& item, unsigned) override {
        return topic == "Q";
    }
    std::optional<std::string> OnAdviseRequest(Conv, const std::string&, const std::string& item, unsigned) override {
        auto it = values.find(item);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void OnAdviseStop(Conv, const std::string&, const std::string& item) override { stopped.push_back(item); }
    std::optional<std::string> OnRequest(Conv, const std::string& topic, const std::string& item, unsigned) override {
        if (item == "WAIT") {
            // A nested loop while the request waits, as the record request does.
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return std::string("late");
        }
        auto it = values.find(item);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    // The poke is recorded before the topic is judged, so a refused one shows up in pokes too.
    unsigned OnPoke(Conv, const std::string& topic, const std::string& item, const std::string& data) override {
        pokes.push_back(item + "=" + data);
        return topic == "Q" ? kDdeFack : 0;
    }
    unsigned OnExecute(Conv, const std::string&, const std::string& command) override {
        executes.push_back(command);
        return kDdeFack;
    }
    std::map<std::string, std::string> values;
    std::vector<Conv> confirmed, disconnected;
    std::vector<std::string> stopped, pokes, executes;
};

// One change signal as a client handed it on, copied so that it can be checked after the event
// loop has returned.
struct Received {
    QString topic, item;
    uint format;
    QByteArray value;
};

class DdeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        server = std::make_unique<DdeServer>("TVLTEST", engine);
        std::string err;
        ASSERT_TRUE(server->Register(&err)) << err;
    }
    // A connection opened under its own name has its own unique name on the bus, so the server
    // sees each client name as a separate caller. Asking again for a name that is still open gives
    // the same connection.
    std::unique_ptr<DdeClient> NewClient(const char* name) {
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        auto c = std::make_unique<DdeClient>("TVLTEST", bus);
        // The clients of a test write into the same got list, so tests tell the signals apart by
        // item.
        QObject::connect(c.get(), &DdeClient::ItemChanged,
                         [this](const QString& t, const QString& i, uint f, const QByteArray& v) {
                             got.push_back({t, i, f, v});
                         });
        return c;
    }
    // The server goes before the connections, so their closing is no longer handled by it. Closing
    // c1 and c2 by name lets a later test open new ones under these names.
    void TearDown() override {
        server.reset();
        QDBusConnection::disconnectFromBus("c1");
        QDBusConnection::disconnectFromBus("c2");
    }
    // Runs for the full time even when nothing arrives, so a test can also show that a signal did
    // not come.
    void Pump(int ms = 150) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Declared before the server, and so destroyed after it, because the server calls into it.
    FakeEngine engine;
    std::unique_ptr<DdeServer> server;
    std::vector<Received> got;
};

// A service name has to fit into one element of the bus name. A dot would split it in two, and an
// element of a well-known name may not begin with a digit, so 9X gets an underscore in front.
TEST(DdeNames, ServiceBecomesBusName) {
    EXPECT_EQ(BusNameOf("TVLDDE"), "org.tarvelle.dde.TVLDDE");
    EXPECT_EQ(BusNameOf("A-B.C"), "org.tarvelle.dde.A_B_C");
    EXPECT_EQ(BusNameOf("9X"), "org.tarvelle.dde._9X");
}

TEST_F(DdeFixture, TopicsAreAcceptedOrRefusedByTheEngine) {
    auto c = NewClient("c1");
    EXPECT_TRUE(c->Connect("Q"));
    EXPECT_FALSE(c->Connect("P"));
    // Still one: OnConnectConfirm follows only an accepted topic, so the refused P left no entry.
    EXPECT_EQ(engine.confirmed.size(), 1u);
    // Calls on a topic without a conversation fail.
    EXPECT_FALSE(c->Request("P", "X").has_value());
    EXPECT_EQ(c->LastError(), kErrorNoConversation);
}

TEST_F(DdeFixture, RequestAnswersDataOrNoData) {
    auto c = NewClient("c1");
    ASSERT_TRUE(c->Connect("Q"));
    engine.values["IBM,1"] = "101.5";
    engine.values["EMPTY"] = "";
    EXPECT_EQ(c->Request("Q", "IBM,1"), std::optional<std::string>("101.5"));
    // An empty value is an answer and must not turn into the missing data that NONE reports.
    EXPECT_EQ(c->Request("Q", "EMPTY"), std::optional<std::string>(""));
    EXPECT_FALSE(c->Request("Q", "NONE").has_value());
    EXPECT_EQ(c->LastError(), kErrorNoData);
    // A handler that serves events while it waits still answers its own caller.
    EXPECT_EQ(c->Request("Q", "WAIT"), std::optional<std::string>("late"));
}

TEST_F(DdeFixture, HotAndWarmLinksGoOnlyToTheirClient) {
    auto c1 = NewClient("c1");
    auto c2 = NewClient("c2");
    ASSERT_TRUE(c1->Connect("Q"));
    ASSERT_TRUE(c2->Connect("Q"));
    EXPECT_TRUE(c1->Advise("Q", "IBM,1", kCfText, true));
    EXPECT_TRUE(c2->Advise("Q", "MSFT,1", kCfXlTable, false));
    EXPECT_FALSE(c1->Advise("R", "IBM,1"));  // no conversation on R
    ASSERT_TRUE(c1->Connect("R"));
    EXPECT_FALSE(c1->Advise("R", "IBM,1"));  // refused by the engine
    engine.values["IBM,1"] = "102";
    engine.values["MSFT,1"] = "30";
    EXPECT_TRUE(server->PostAdvise("Q", "IBM,1"));
    EXPECT_TRUE(server->PostAdvise("Q", "MSFT,1"));
    // Posting an item without a link succeeds too; it just sends no signal.
    EXPECT_TRUE(server->PostAdvise("Q", "NOTLINKED,1"));
    Pump();
    // One signal for each linked item. If the links were not kept apart by client, a signal seen
    // by both would make the count higher.
    ASSERT_EQ(got.size(), 2u);
    // The two clients have separate connections, so the order of arrival is not fixed.
    std::sort(got.begin(), got.end(), [](const Received& a, const Received& b) { return a.item < b.item; });
    EXPECT_EQ(got[0].item, "IBM,1");
    EXPECT_EQ(got[0].value, QByteArray("102"));
    EXPECT_EQ(got[1].item, "MSFT,1");
    EXPECT_EQ(got[1].format, kCfXlTable);
    EXPECT_TRUE(got[1].value.isEmpty());  // warm: change only

    c1->Unadvise("Q", "IBM,1");
    ASSERT_EQ(engine.stopped.size(), 1u);
    got.clear();
    server->PostAdvise("Q", "IBM,1");
    Pump();
    EXPECT_TRUE(got.empty());
}

TEST_F(DdeFixture, PokeExecuteAndLeavingTheBus) {
    {
        auto c = NewClient("c1");
        ASSERT_TRUE(c->Connect("Q"));
        // The explicit length keeps the zero byte inside the data: five bytes of "DONE=" and these
        // three make the eight compared below.
        EXPECT_EQ(c->Poke("Q", "DONE", std::string("Q\0x", 3)), kDdeFack);
        ASSERT_EQ(engine.pokes.size(), 1u);
        EXPECT_EQ(engine.pokes[0], std::string("DONE=Q\0x", 8));
        EXPECT_EQ(c->Execute("Q", "[run]"), kDdeFack);
        EXPECT_EQ(engine.executes, std::vector<std::string>{"[run]"});
        ASSERT_TRUE(c->Advise("Q", "IBM,1"));
        ASSERT_EQ(server->Conversations().size(), 1u);
        EXPECT_EQ(server->LinkCount(server->Conversations()[0]), 1u);
    }
    // The client's connection goes away: its conversation ends on the server.
    QDBusConnection::disconnectFromBus("c1");
    // The server hears of the closed connection through the event loop, so this polls until the
    // conversation is gone and gives up after three seconds.
    QElapsedTimer t;
    t.start();
    while (server->Conversations().size() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(server->Conversations().empty());
    EXPECT_EQ(engine.disconnected.size(), 1u);
}

TEST_F(DdeFixture, ASecondServerOfTheSameServiceIsRefused) {
    // The bus tells the owners of a name apart by connection, so the second server needs one of
    // its own to be a rival.
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "c2");
    FakeEngine other;
    DdeServer second("TVLTEST", other, bus);
    std::string err;
    EXPECT_FALSE(second.Register(&err));
    EXPECT_FALSE(err.empty());
}

TEST_F(DdeFixture, LongItemNamesAreCut) {
    auto c = NewClient("c1");
    ASSERT_TRUE(c->Connect("Q"));
    c->Poke("Q", std::string(300, 'A'), "x");
    ASSERT_EQ(engine.pokes.size(), 1u);
    // Of the 300 characters 255 reach the engine, and the data after them is untouched.
    EXPECT_EQ(engine.pokes[0], std::string(255, 'A') + "=x");
}

// One caller cannot make the service keep unbounded state: conversations and links stop at their
// bounds with an error, and another caller still gets its own.
TEST_F(DdeFixture, ACallersConversationsAndLinksAreBounded) {
    // Three conversations and five links for each caller. T0, T1 and Q fill the first bound, so T9
    // is refused.
    server->SetCallerLimits(3, 5);
    auto c = NewClient("c1");
    EXPECT_TRUE(c->Connect("T0"));
    EXPECT_TRUE(c->Connect("T1"));
    EXPECT_TRUE(c->Connect("Q"));
    EXPECT_FALSE(c->Connect("T9"));
    EXPECT_EQ(c->LastError(), kErrorLimit);
    EXPECT_TRUE(c->Connect("T0"));  // an existing conversation is no new one
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(c->Advise("Q", "S" + std::to_string(i))) << i;
    EXPECT_FALSE(c->Advise("Q", "S5"));
    EXPECT_EQ(c->LastError(), kErrorLimit);
    EXPECT_TRUE(c->Advise("Q", "S4"));  // a link already there is renewed
    // Summed over the caller's conversations: S0 to S4 make five, and renewing S4 added none.
    std::size_t links = 0;
    for (Conv id : server->Conversations()) links += server->LinkCount(id);
    EXPECT_EQ(links, 5u);
    // Ending a link frees its place, so S5, refused before, now fits.
    c->Unadvise("Q", "S0");
    EXPECT_TRUE(c->Advise("Q", "S5"));
    auto other = NewClient("c2");
    EXPECT_TRUE(other->Connect("Q"));
    EXPECT_TRUE(other->Advise("Q", "S0"));
}

// A user who opens many bus connections gets no more than the user's bound, and all callers
// together no more than the service's.
TEST_F(DdeFixture, ManyCallersOfOneUserAndTheWholeServiceAreBounded) {
    server->SetCallerLimits(3, 5);
    // The first pair bounds one user, the second the whole service, each as conversations and then
    // links. The service pair is set high so that only the user's bound can refuse: a holds three
    // conversations and b one, which makes four.
    server->SetServiceLimits(4, 7, 100, 100);
    auto a = NewClient("a"), b = NewClient("b");
    for (const char* t : {"T0", "T1", "Q"}) EXPECT_TRUE(a->Connect(t)) << t;
    EXPECT_TRUE(b->Connect("Q"));
    EXPECT_FALSE(b->Connect("T1"));  // the user's fourth conversation was the last
    EXPECT_EQ(b->LastError(), kErrorLimit);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(a->Advise("Q", "S" + std::to_string(i))) << i;
    EXPECT_TRUE(b->Advise("Q", "S0"));
    EXPECT_TRUE(b->Advise("Q", "S1"));
    EXPECT_FALSE(b->Advise("Q", "S2"));  // seven links for the user in all
    EXPECT_EQ(b->LastError(), kErrorLimit);

    // Now the user's pair is out of the way. The four conversations and seven links already there
    // still count, so c gets the fifth conversation and no link.
    server->SetServiceLimits(100, 100, 5, 7);
    auto c = NewClient("c");
    EXPECT_TRUE(c->Connect("Q"));
    EXPECT_FALSE(c->Connect("T0"));  // five conversations in the service
    EXPECT_FALSE(c->Advise("Q", "S0"));  // and seven links
    EXPECT_EQ(c->LastError(), kErrorLimit);
}

// The session bus admits only this user's processes: a call from another user never reaches the
// service (run as root, the test can be that other user).
TEST_F(DdeFixture, AnotherUsersCallNeverArrives) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to call as another user";
    auto call = [](bool otherUser) {
        QProcess p;
        QStringList args;
        if (otherUser) args << "--reuid=65534" << "--regid=65534" << "--clear-groups";
        args << "dbus-send" << "--session" << "--print-reply" << "--dest=org.tarvelle.dde.TVLTEST"
             << "/org/tarvelle/dde" << "org.tarvelle.dde.Server.Connect" << "string:Q";
        p.start("setpriv", args);
        if (!p.waitForStarted()) return -2;
        QElapsedTimer t;
        t.start();
        // The server that has to answer dbus-send lives in this process, so events are served
        // between short waits; one long wait would leave the call without a reply.
        while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            p.waitForFinished(10);
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // This run shows that setpriv, dbus-send and the service work, so the failure expected below
    // is down to the other user. It also confirms a conversation, which is why the count is taken
    // after it.
    ASSERT_EQ(call(false), 0) << "dbus-send as this user";
    const std::size_t before = engine.confirmed.size();
    EXPECT_NE(call(true), 0);
    EXPECT_EQ(engine.confirmed.size(), before);
}

}  // namespace
