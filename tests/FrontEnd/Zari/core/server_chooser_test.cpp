// The server chooser with a fixed random source: the trader's choice, the fastest servers within
// 5 ms, the avoided server and regions without an answer.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

using tvltest::CoreTest;

namespace {

class Chooser : public CoreTest {
protected:
    // The list order is the order of the calls. A negative ping stands for a server that gave no
    // answer.
    void Add(const char* type, const char* region, const char* ip, int port, int ping) {
        CLoginServerItem s;
        s.ServerType = type;
        s.Region = region;
        s.Ip = ip;
        s.Port = port;
        s.PingTime = ping;
        core.m_LoginServers.push_back(s);
    }
    // Every host the chooser can give over the draws 0..7.
    std::set<std::string> Reachable(const char* kind, const char* region) {
        std::set<std::string> hosts;
        // If a draw is reduced modulo the number of candidates, eight consecutive draws reach each
        // of up to eight. The set drops repeats, and an empty set means that no draw found a
        // server.
        for (unsigned draw = 0; draw < 8; ++draw) {
            core.SetRandomSource([draw] { return draw; });
            std::string host = "none";
            int port = -1;
            if (core.ChooseServer(kind, region, host, port))
                hosts.insert(host + ":" + std::to_string(port));
        }
        return hosts;
    }
};

// The limit is counted from the best ping: 12 + 5 = 17, so 16 is still a candidate and 18 is not.
TEST_F(Chooser, FastestWithinFiveMilliseconds) {
    Add("CS", "", "a", 1, 12);
    Add("CS", "", "b", 2, 16);
    EXPECT_EQ(Reachable("CS", ""), (std::set<std::string>{"a:1", "b:2"}));
    core.m_LoginServers.clear();
    Add("CS", "", "a", 1, 12);
    Add("CS", "", "b", 2, 18);
    EXPECT_EQ(Reachable("CS", ""), std::set<std::string>{"a:1"});
}

TEST_F(Chooser, NoAnswerNoChoiceAndOutputsUntouched) {
    Add("QCS", "NA", "q1", 1, -1);
    Add("QCS", "NA", "q2", 2, -5);
    Add("QCS", "LA", "q3", 3, 4);
    std::string host = "keep";
    int port = 7;
    EXPECT_FALSE(core.ChooseServer("QCS", "NA", host, port));
    EXPECT_EQ(host, "keep");
    EXPECT_EQ(port, 7);
    EXPECT_EQ(Reachable("QCS", "LA"), std::set<std::string>{"q3:3"});
}

TEST_F(Chooser, AvoidsTheNotedServerByAddressAndPort) {
    Add("QCS", "NA", "q1", 1, 10);
    Add("QCS", "NA", "q1", 2, 11);
    Add("QCS", "NA", "q2", 1, 30);
    // With q1:1 left out, the best ping is 11 and the limit 16. So q1:2 remains although it shares
    // the address, and q2 with 30 is too slow.
    core.m_NotedQuoteServer = {"q1", 1};
    EXPECT_EQ(Reachable("QCS", "NA"), std::set<std::string>{"q1:2"});
    // Another kind avoids nothing.
    Add("XX", "", "x", 1, 10);
    core.m_NotedOrderServer = {"x", 1};
    EXPECT_EQ(Reachable("XX", ""), std::set<std::string>{"x:1"});
    EXPECT_EQ(Reachable("CS", ""), std::set<std::string>{});
}

TEST_F(Chooser, TheTradersChoiceWinsEvenWithoutAListedServer) {
    // No server was added, so the result can only come from the chosen slot: 4 for this region, 0
    // for the CS kind.
    core.m_ChosenServers[4] = {"eu.example", 9000};  // "EUROPE"
    EXPECT_EQ(Reachable("QCS", "EUROPE"), std::set<std::string>{"eu.example:9000"});
    core.m_ChosenServers[0] = {"cs.example", 19051};
    EXPECT_EQ(Reachable("CS", ""), std::set<std::string>{"cs.example:19051"});
}

// No random source is set here, so either candidate is a correct result and the test must accept
// both.
TEST_F(Chooser, DefaultSourceChoosesAmongTheCandidates) {
    Add("CS", "", "a", 1, 12);
    Add("CS", "", "b", 2, 13);
    std::string host;
    int port = 0;
    ASSERT_TRUE(core.ChooseServer("CS", "", host, port));
    EXPECT_TRUE(host == "a" || host == "b");
}

} // namespace
