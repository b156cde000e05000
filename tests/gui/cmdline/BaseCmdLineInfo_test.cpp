// Satellite switches: the prefix table's order and case rules, number reading, and the password
// handed over through the environment.
#include "gui/cmdline/BaseCmdLineInfo.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>

namespace {
// Puts a program name in front, since the parser gets an argv-style array whose slot 0 is not a
// switch. The arguments are string literals, so their pointers outlive the vector.
CBaseCmdLineInfo Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "prog");
    CBaseCmdLineInfo info;
    ParseCommandLine(info, static_cast<int>(args.size()), args.data());
    return info;
}
} // namespace

TEST(BaseCmdLineInfo, DefaultsAndDdeServerLine)
{
    CBaseCmdLineInfo d;
    EXPECT_TRUE(d.m_bQuote);
    EXPECT_FALSE(d.m_bMgr);
    EXPECT_EQ(d.m_nServerPort, 0);

    // The lower-case pid is expected back in upper case.
    auto i = Parse({"/Pid:trader1", "/ServerIp:127.0.0.1", "/ServerPort:4012"});
    EXPECT_EQ(i.m_strPid, "TRADER1");
    EXPECT_EQ(i.m_strServerIP, "127.0.0.1");
    EXPECT_EQ(i.m_nServerPort, 4012);
}

TEST(BaseCmdLineInfo, PrefixTable)
{
    // Flag is handed to ParseParam as the mark that a leading slash or dash was present; the
    // fields after it are the values expected afterwards.
    struct Case {
        const char* Arg;
        bool Flag;
        std::string Pid, Origin, Acct;
        int Port;
        bool Mgr, Quote;
        std::string File;
    };
    // Matching is by prefix and ignores case: "mgrfoo" still sets the manager flag, while "Mg" is
    // too short to match. Port text skips leading blanks and stops at the first non-digit, so "
    // 77abc" gives 77 and "x12" gives 0.
    const Case cases[] = {
        {"pid:abc", true, "ABC", "", "", 0, false, true, ""},
        {"Pid:abc", false, "ABC", "", "", 0, false, true, ""}, // no leading slash
        {"Pid:", true, "", "", "", 0, false, true, ""},
        {"OriginPid:xy", true, "", "XY", "", 0, false, true, ""},
        {"Acct:MixedCase", true, "", "", "MixedCase", 0, false, true, ""},
        {"ServerPort:x12", true, "", "", "", 0, false, true, ""},
        {"ServerPort: 77abc", true, "", "", "", 77, false, true, ""},
        {"MGR", true, "", "", "", 0, true, true, ""},
        {"mgrfoo", true, "", "", "", 0, true, true, ""},
        {"Mg", false, "", "", "", 0, false, true, "Mg"}, // goes to the platform: a file name
        {"NoQuoteXYZ", true, "", "", "", 0, false, false, ""},
        {"Lang:ENG", true, "", "", "", 0, false, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, so untouched fields must still show their defaults.
        CBaseCmdLineInfo i;
        i.ParseParam(c.Arg, c.Flag, true);
        SCOPED_TRACE(c.Arg);
        EXPECT_EQ(i.m_strPid, c.Pid);
        EXPECT_EQ(i.m_strOriginPid, c.Origin);
        EXPECT_EQ(i.m_strAcct, c.Acct);
        EXPECT_EQ(i.m_nServerPort, c.Port);
        EXPECT_EQ(i.m_bMgr, c.Mgr);
        EXPECT_EQ(i.m_bQuote, c.Quote);
        EXPECT_EQ(i.m_strFileName, c.File);
    }
}

TEST(BaseCmdLineInfo, LaterSwitchWinsAndContextValues)
{
    // Mixes both switch marks, and gives Sym twice so that "MSFT" has to replace "ibm".
    auto i = Parse({"-Sym:ibm", "/Side:Buy", "/Group:3", "/AppID:-5", "/Startup", "/Sym:MSFT"});
    EXPECT_EQ(i.m_strSym, "MSFT");
    EXPECT_EQ(i.m_strSide, "Buy");
    EXPECT_EQ(i.m_nGroup, 3);
    EXPECT_EQ(i.m_nAppID, -5);
    EXPECT_TRUE(i.m_bStartup);
}

TEST(BaseCmdLineInfo, PasswordFromEnvironmentOrTypedSwitch)
{
    ::setenv(kTvlPasswordEnv, "from-env", 1);
    auto i = Parse({"/Pid:a"});
    EXPECT_EQ(i.TakePassword(), "from-env");
    EXPECT_EQ(std::getenv(kTvlPasswordEnv), nullptr); // not inherited by further children

    ::setenv(kTvlPasswordEnv, "from-env", 1);
    // The variable was set again because the first TakePassword removed it; with both sources
    // present, the typed switch wins.
    auto typed = Parse({"/Password:typed"});
    EXPECT_EQ(typed.TakePassword(), "typed");
    ::unsetenv(kTvlPasswordEnv);
}
