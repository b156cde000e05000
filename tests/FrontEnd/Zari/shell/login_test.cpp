// The login's rules: port band, version number, command-line quote servers, and the login and
// identify fields.
#include "FrontEnd/Zari/shell/LoginRules.h"
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"

#include <gtest/gtest.h>

using namespace tvl::shell;

TEST(LoginRulesTest, PortBand)
{
    EXPECT_EQ(OrderServerPort(19000, false, true, 0), 19050);   // director: encrypted band
    EXPECT_EQ(OrderServerPort(19050, false, false, 0), 19000);  // direct, no Features4 bit: plain
    EXPECT_EQ(OrderServerPort(19000, false, false, 0x2), 19050);
    EXPECT_EQ(OrderServerPort(19060, false, true, 0), 19060);
    EXPECT_EQ(OrderServerPort(19050, true, false, 0), 19050);   // server parameters: unchanged
    EXPECT_TRUE(UsesTls(19050));
    EXPECT_FALSE(UsesTls(19049));
    EXPECT_EQ(StationVersionNumber(), 10120000);
}

TEST(LoginRulesTest, CommandLineQuoteServersPairUpToTheShorterList)
{
    CTvCmdLineInfo info;
    info.m_QuoteServerIPs = {"a", "b", "c"};
    info.m_QuoteServerPorts = {1, 2};
    const auto entries = QuoteEntriesFromCommandLine(info);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Host, "b");
    EXPECT_EQ(entries[1].Port, 2);
    EXPECT_TRUE(entries[1].Region.empty());
    EXPECT_FALSE(entries[1].Connected);
}

TEST(LoginRulesTest, LoginAndIdentifyFields)
{
    LoginParams p;
    p.TraderId = "TR1";
    p.Password = "old";
    p.QuoteServerAddresses = {"10.0.0.1", "10.0.0.2"};
    p.DirectorMode = true;
    CLoginMsg msg;
    FillLoginMsg(msg, p);
    EXPECT_TRUE(msg.Compressed);
    EXPECT_EQ(msg.Password, "old");
    EXPECT_EQ(msg.ProcessType, 8);
    EXPECT_EQ(msg.Version, 10120000);
    EXPECT_EQ(msg.QcsIp, "10.0.0.1, 10.0.0.2");
    EXPECT_EQ(msg.LoginFlags, 0xA0);
    EXPECT_EQ(msg.Brand, "Tarvelle_ENG");

    p.NewPassword = "new1pass";
    p.DirectorMode = false;
    p.ESignalMode = true;
    CLoginMsg change;
    FillLoginMsg(change, p);
    EXPECT_EQ(change.Password, "new1pass");
    EXPECT_EQ(change.LoginFlags, 0x80 | 0x01 | 0x44);

    CIdentifyMsg id;
    FillQuoteIdentifyMsg(id, "TR1", 77, "host", "127.0.0.1", 4000);
    EXPECT_EQ(id.Object, "TR1");
    EXPECT_EQ(id.Pid, "TR1");
    EXPECT_EQ(id.Encoding, '2');
    EXPECT_EQ(id.ReasonList, std::vector<MsgReasons>{MsgReasons::PropagateRegistration});
    EXPECT_TRUE(id.CompressMsgs);
    EXPECT_EQ(id.LocalPort, 4000);
}

// The login reply's server list into quote regions: "QCS" records only, each region once, in the
// fixed order, options only with the options permission.
TEST(LoginRulesTest, QuoteRegionsFromTheServerList)
{
    using Records = std::vector<std::pair<std::string, std::string>>;
    using Regions = std::vector<std::string>;
    const struct {
        const char* name;
        Records records;
        bool options;
        Regions want;
    } cases[] = {
        {"two NA records give one entry", {{"QCS", "NA"}, {"QCS", "NA"}}, false, {"NA"}},
        {"fixed order", {{"QCS", "EUROPE"}, {"QCS", "ASIA"}, {"QCS", "NA"}, {"QCS", "LA"}}, false,
         {"NA", "LA", "ASIA", "EUROPE"}},
        {"OPT without options", {{"QCS", "OPT"}, {"QCS", "NA"}}, false, {"NA"}},
        {"OPT with options", {{"QCS", "OPT"}, {"QCS", "NA"}}, true, {"NA", "OPT"}},
        {"other kinds and unknown regions", {{"CS", "NA"}, {"QCS", "MARS"}, {"QCS", ""}}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tvl::shell::QuoteRegions(c.records, c.options), c.want);
    }
}
