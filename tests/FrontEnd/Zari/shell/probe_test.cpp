// The director list's server probe on a station that may not send ICMP: every server counts as
// equally near, so the chooser still finds one, and the log says why.
#include "FrontEnd/Zari/shell/DispatchHost.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

// The day log is UTF-16LE; its ASCII lines are enough here.
std::string LogText(const tvltest::TempWorkDir& dir)
{
    const std::string raw = dir.read("$TvlLog.txt");
    std::string text;
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
        text += raw[i + 1] == 0 ? raw[i] : '?';
    return text;
}

} // namespace

TEST(ServerProbeWithoutIcmp, EveryServerCountsAsNearAndTheChooserStillPicksOne)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));  // the day log's file name is a resource text
    CGlobal global;
    global.OpenLogFile();
    CSession session(global);
    CDispatchHost host(global, session);
    host.m_Echo = [](const std::string&, int, int) {
        tvl::net::EchoReply r;
        r.status = tvl::net::EchoReply::Status::Unavailable;
        return r;
    };
    std::vector<int> times;
    host.ProbeAddresses({"127.0.0.1", "127.0.0.2"}, 2000, [&](std::vector<int> t) { times = std::move(t); });
    ASSERT_TRUE(tvltest::PumpUntil([&] { return !times.empty(); }, 5000));
    EXPECT_EQ(times, (std::vector<int>{0, 0}));
    EXPECT_NE(LogText(dir).find("may not send ICMP echo"), std::string::npos) << LogText(dir);

    // With those times the director's order server is chosen; a server that did not answer a
    // working probe (-1) still is not.
    CLoginServerItem cs;
    cs.ServerType = "CS";
    cs.Ip = "127.0.0.1";
    cs.Port = 19001;
    cs.PingTime = times[0];
    global.m_LoginServers = {cs};
    std::string hostName;
    int port = 0;
    EXPECT_TRUE(global.ChooseServer("CS", "", hostName, port));
    EXPECT_EQ(port, 19001);
    global.m_LoginServers[0].PingTime = -1;
    EXPECT_FALSE(global.ChooseServer("CS", "", hostName, port));
}
