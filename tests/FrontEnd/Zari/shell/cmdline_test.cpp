// The front end's command line: switch prefixes in any case, values, the host:port forms and what
// is handed on to the shared parser.
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"

#include <gtest/gtest.h>

namespace {

// Takes its arguments by value, so the insert changes only this copy. "Zari" fills argv[0], the
// program name's place, so Parse({"/Admin"}) hands over an argc of 2.
CTvCmdLineInfo Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "Zari");
    CTvCmdLineInfo info;
    ParseCommandLine(info, static_cast<int>(args.size()), args.data());
    return info;
}

} // namespace

TEST(TvCmdLine, DefaultsAndFlagSwitches)
{
    CTvCmdLineInfo d = Parse({});
    EXPECT_TRUE(d.m_bAxDelay);
    EXPECT_TRUE(d.m_bFixCross);
    EXPECT_FALSE(d.m_bAdmin);

    // The member pointer lets one loop read a different flag for each row. The expected value is
    // false for the two switches starting with "No", because the checks above show their flags
    // start out true.
    struct Case {
        const char* Arg;
        bool CTvCmdLineInfo::* Flag;
        bool Expected;
    } cases[] = {
        {"/Admin", &CTvCmdLineInfo::m_bAdmin, true},
        {"Admin", &CTvCmdLineInfo::m_bAdmin, true}, // no slash: still a switch
        {"-admin", &CTvCmdLineInfo::m_bAdmin, true},
        {"/NoAxDelayAndMore", &CTvCmdLineInfo::m_bAxDelay, false},
        {"/otfiles", &CTvCmdLineInfo::m_bOTFiles, true},
        {"/ListOE", &CTvCmdLineInfo::m_bListOE, true},
        {"/ExcelQS", &CTvCmdLineInfo::m_bExcelQS, true},
        {"/SymCode", &CTvCmdLineInfo::m_bSymCode, true},
        {"/Encrypt", &CTvCmdLineInfo::m_bEncrypt, true},
        {"/ServerParams", &CTvCmdLineInfo::m_bServerParams, true},
        {"/Velmora", &CTvCmdLineInfo::m_bVelmora, true},
        {"/NoFixCross", &CTvCmdLineInfo::m_bFixCross, false},
        {"/Billing", &CTvCmdLineInfo::m_bBilling, true},
        {"/QcsStress", &CTvCmdLineInfo::m_bQcsStress, true},
        {"/MoreQuotes", &CTvCmdLineInfo::m_bMoreQuotes, true},
        {"/KELVARN", &CTvCmdLineInfo::m_bKelvarn, true},
    };
    for (const Case& c : cases) {
        // A fresh result for each row keeps a flag set by one switch from satisfying the next.
        CTvCmdLineInfo info = Parse({c.Arg});
        EXPECT_EQ(info.*c.Flag, c.Expected) << c.Arg;
    }
}

TEST(TvCmdLine, ServerAddresses)
{
    // Only the first argument has both a host and a numeric port. The others add to neither list,
    // so hosts and ports stay paired by index.
    CTvCmdLineInfo q = Parse({"/qCS:host1:7001", "/Qcs:host2", "/Qcs::7003", "/Qcs:host4:x"});
    ASSERT_EQ(q.m_QuoteServerIPs, std::vector<std::string>{"host1"});
    ASSERT_EQ(q.m_QuoteServerPorts, std::vector<int>{7001});

    // The separate switches each append to their own list, so the lengths may differ: here two
    // hosts and one port.
    CTvCmdLineInfo lists = Parse({"/QuoteServerIP:a", "/QuoteServerIP:b", "/QuoteServerPort:9"});
    EXPECT_EQ(lists.m_QuoteServerIPs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lists.m_QuoteServerPorts, std::vector<int>{9});
    // A port that is no number is still appended here, as 0, whereas "/Qcs:host4:x" above is
    // dropped whole.
    EXPECT_EQ(Parse({"/QuoteServerPort:abc"}).m_QuoteServerPorts, std::vector<int>{0});

    CTvCmdLineInfo cs = Parse({"/Cs:orders.example:6001"});
    CTvCmdLineInfo split = Parse({"/ServerIP:orders.example", "/ServerPort:6001"});
    EXPECT_EQ(cs.m_strServerIP, "orders.example");
    EXPECT_EQ(cs.m_nServerPort, 6001);
    EXPECT_EQ(cs.m_strServerIP, split.m_strServerIP);
    EXPECT_EQ(cs.m_nServerPort, split.m_nServerPort);
    EXPECT_TRUE(Parse({"/Cs:nohost"}).m_strServerIP.empty());
}

TEST(TvCmdLine, HostPartMustFitItsBuffer)
{
    // The two lengths pin both sides of the limit: 99 characters pass and 100 fail.
    const std::string longest(99, 'h'), tooLong(100, 'h');
    std::string host;
    int port = -1;
    EXPECT_TRUE(ParseHostPort(longest + ":1", host, port));
    EXPECT_EQ(host, longest);
    EXPECT_EQ(port, 1);
    // The earlier success left the long name in host; without clearing it, the emptiness check
    // below could not show that a failed call leaves host unfilled.
    host.clear();
    EXPECT_FALSE(ParseHostPort(tooLong + ":1", host, port));
    EXPECT_TRUE(host.empty());
    EXPECT_TRUE(ParseHostPort("h: -5x", host, port)); // "%d" skips blanks and takes a sign
    EXPECT_EQ(port, -5);
    // The number is beyond 2147483647, the most a 32-bit int holds, yet the call must still
    // succeed.
    EXPECT_TRUE(ParseHostPort("h:99999999999", host, port)); // saturates, never overflows
}

TEST(TvCmdLine, TextValuesAndHandOver)
{
    // A repeated switch keeps its last value, and a value may contain a blank.
    CTvCmdLineInfo info = Parse({"/Password:one", "/Password:two", "/Label:Desk 1", "/DDE", "/Pid:abc"});
    EXPECT_EQ(info.m_strPassword, "two");
    EXPECT_EQ(info.m_strLabel, "Desk 1");
    EXPECT_EQ(info.m_strPid, "ABC"); // the shared parser's switch
    EXPECT_TRUE(info.m_strFileName.empty());
    // "DDE" without a slash is consumed too and never becomes a file name.
    EXPECT_TRUE(Parse({"DDE"}).m_strFileName.empty());
    EXPECT_EQ(Parse({"layout.txt"}).m_strFileName, "layout.txt");
}
