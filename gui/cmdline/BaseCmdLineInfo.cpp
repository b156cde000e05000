// Prefix table of the satellite switches: compared case-insensitively over the prefix's length, in
// table order, first match decides (so "OriginPid:" never matches "Pid:").
#include "gui/cmdline/BaseCmdLineInfo.h"

#include "platform/core/Numbers.h"
#include "platform/core/TakeEnv.h"

#include <algorithm>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

// ParseParam walks a table that ties each prefix to a member and to a way of storing the text
// behind it, so a new switch needs only a new row. An argument that fits no row goes to the base
// class, which may keep it as the file name. TakePassword weighs the parsed password against the
// environment, so it has to be called after the parsing.
enum class Kind { Upper, Text, Int, SetTrue, SetFalse };

// Each row sets just the member pointer its How uses: Str for Upper and Text, Num for Int, Flag
// for SetTrue and SetFalse. ParseParam dereferences it without a test, so a row with the wrong
// pointer is undefined behaviour.
struct Switch {
    const char* Prefix;
    Kind How;
    std::string CBaseCmdLineInfo::* Str;
    int CBaseCmdLineInfo::* Num;
    bool CBaseCmdLineInfo::* Flag;
};

using C = CBaseCmdLineInfo;
// If one prefix ever begins another, the longer one must stand first, or the shorter row takes
// both.
const Switch kSwitches[] = {
    {"Pid:", Kind::Upper, &C::m_strPid, nullptr, nullptr},
    {"OriginPid:", Kind::Upper, &C::m_strOriginPid, nullptr, nullptr},
    {"ServerIP:", Kind::Text, &C::m_strServerIP, nullptr, nullptr},
    {"ServerPort:", Kind::Int, nullptr, &C::m_nServerPort, nullptr},
    {"AppID:", Kind::Int, nullptr, &C::m_nAppID, nullptr},
    {"Mgr", Kind::SetTrue, nullptr, nullptr, &C::m_bMgr},
    {"Acct:", Kind::Text, &C::m_strAcct, nullptr, nullptr},
    {"Sym:", Kind::Text, &C::m_strSym, nullptr, nullptr},
    {"NoQuote", Kind::SetFalse, nullptr, nullptr, &C::m_bQuote},
    {"Group:", Kind::Int, nullptr, &C::m_nGroup, nullptr},
    {"Startup", Kind::SetTrue, nullptr, nullptr, &C::m_bStartup},
    {"Side:", Kind::Text, &C::m_strSide, nullptr, nullptr},
    {"Password:", Kind::Text, &C::m_strPassword, nullptr, nullptr},
};

} // namespace

// The flag is not consulted for table switches, so "Sym:MSFT" works without its slash. "/pid:ab1"
// arrives here as "pid:ab1" and stores "AB1".
void CBaseCmdLineInfo::ParseParam(const char* param, bool flag, bool last)
{
    for (const Switch& s : kSwitches) {
        const size_t n = std::strlen(s.Prefix);
        if (strncasecmp(param, s.Prefix, n) != 0)
            continue;
        const char* rest = param + n;
        switch (s.How) {
        case Kind::Upper: {
            std::string v(rest);
            // The cast matters because toupper is undefined for negative char values.
            for (char& c : v)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            this->*s.Str = v;
            break;
        }
        case Kind::Text: this->*s.Str = rest; break;
        case Kind::Int: this->*s.Num = tvl::Atoi(rest); break;
        case Kind::SetTrue: this->*s.Flag = true; break;
        case Kind::SetFalse: this->*s.Flag = false; break;
        }
        return;
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

std::string CBaseCmdLineInfo::TakePassword()
{
    // Taken out of the environment and wiped there, so /proc/<pid>/environ no longer shows it.
    if (std::optional<std::string> env = tvl::TakeEnv(kTvlPasswordEnv)) {
        // The variable is taken out even when a typed password makes its value unneeded.
        if (m_strPassword.empty())
            m_strPassword = *env;
        std::fill(env->begin(), env->end(), '\0');
    }
    // The member keeps the password, so a later call returns it although the variable is gone.
    return m_strPassword;
}
