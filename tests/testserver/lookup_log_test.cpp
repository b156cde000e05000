// The log of received maintenance and lookup requests that the live tests read: every lookup the
// quote servers answer is written to it with its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "tests/support/TempWorkDir.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Runs the server with a request log in a temporary folder, sends requests over a client
// connection and reads the file back. Adjust passes the log's path to the server's options. The
// tests wait for each reply before they open the file, so they rely on an entry being written by
// the time its request is answered.
class LookupLogTest : public ServerTest {
protected:
    // Members are initialised in the order they are declared, and log is built from dir.path(), so
    // dir must stay first.
    tvltest::TempWorkDir dir;
    std::string log = (dir.path() / "requests.log").string();
    void Adjust(tvl::testserver::ServerOptions& o) override { o.requestLog = log; }

    std::vector<std::string> Lookup(TestClient& q, const std::string& text, char kind) {
        CSymLookupRqstMsg rq;
        rq.Text = text;
        rq.Type = kind;
        EXPECT_TRUE(q.Send(rq));
        auto reply = TestClient::As<CSymLookupRplyMsg>(q.ReceiveType(MsgTypes::SymLookupRplyMsg));
        std::vector<std::string> syms;
        if (!reply) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded by hand and an empty list returned.
            ADD_FAILURE() << "no lookup reply";
            return syms;
        }
        EXPECT_EQ(reply->Object, "-QUOTES-");
        for (int i = 0; i < reply->SymItemList.GetCount(); ++i)
            syms.push_back(reply->SymItemList.At(static_cast<std::size_t>(i))->Sym + "/" + reply->SymItemList.At(static_cast<std::size_t>(i))->CompanyName);
        return syms;
    }
};

TEST_F(LookupLogTest, EachLookupRequestIsLoggedWithItsText) {
    TestClient q;
    OpenQcs(q);
    const struct {
        const char* text;
        char kind;
    } cases[] = {{"IB", 'S'}, {"ib", 'S'}, {"msft synth", 'C'}, {"MSFT", 0}, {"", 'S'}, {"ZZZZ", 'S'}};
    for (const auto& c : cases)
        Lookup(q, c.text, c.kind);

    std::ifstream in(log);
    int logged = 0;
    bool sawText = false;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test; its result adds 0 or 1.
        logged += line.rfind("128 ", 0) == 0;
        sawText |= line.find("94=msft synth~") != std::string::npos;
    }
    // Six requests give six entries: the repeated, the empty and the unmatched search count as
    // well.
    EXPECT_EQ(logged, 6);
    EXPECT_TRUE(sawText);
}

// A station's maintenance is logged for the tests to read, but its passwords are not.
TEST_F(LookupLogTest, AStationChangeIsLoggedWithoutItsPasswords) {
    TestClient cs;
    LogInCs(cs);
    CStationMaintRqstMsg rq;
    rq.Action = 'C';
    rq.Station = "trader1";
    rq.Password = "s3cret-pw";
    rq.EqpPassword = "eqp-secret";
    rq.Notes = "night desk";
    ASSERT_TRUE(cs.Send(rq));
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::StationMaintRplyMsg));

    std::ifstream in(log);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("40 "), std::string::npos) << all;
    EXPECT_NE(all.find("night desk"), std::string::npos) << all;
    // The field must still be there with stars for its value, which shows that it was masked and
    // not dropped.
    EXPECT_NE(all.find("14=***~"), std::string::npos) << all;
    EXPECT_EQ(all.find("s3cret-pw"), std::string::npos) << all;
    EXPECT_EQ(all.find("eqp-secret"), std::string::npos) << all;
}

}  // namespace
