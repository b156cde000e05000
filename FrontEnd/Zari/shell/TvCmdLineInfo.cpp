// The front end's switch table: every switch is a prefix compared without case, in table order, so
// "NoAxDelayX" still means "NoAxDelay" and an argument without "/" is a switch too.
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"

#include "FrontEnd/Zari/shell/ArgvPassword.h"

#include "platform/core/Numbers.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <strings.h>

namespace {

// Turns each command-line argument into a setting: the first table row whose prefix matches picks
// the action, and the text behind the prefix becomes its value. Rows that merely switch a feature
// carry a pointer to the bool they write, so two actions serve all of them. Combined host and port
// values go through ParseHostPort, which writes its outputs only on success. What no row claims
// falls through to the base parser.
constexpr std::size_t kHostBufferSize = 100;

enum class Act {
    QuoteIp, Password, PasswordFd, QuotePort, Cs, Qcs, Ignore, Label, SetTrue, SetFalse,
};

using C = CTvCmdLineInfo;
struct Switch {
    const char* Prefix;
    Act How;
    // Required for SetTrue and SetFalse rows, because ParseParam writes through it there; the
    // other actions leave it null.
    bool C::* Flag = nullptr;
};

// The colon keeps overlapping names apart: "PasswordFd:3" fails on "Password:" and "QcsStress"
// fails on "Qcs:", so each reaches its own row.
const Switch kSwitches[] = {
    {"QuoteServerIP:", Act::QuoteIp},
    {"Password:", Act::Password},
    {"PasswordFd:", Act::PasswordFd},
    {"QuoteServerPort:", Act::QuotePort},
    {"Cs:", Act::Cs},
    {"Qcs:", Act::Qcs},
    {"DDE", Act::Ignore},
    {"Admin", Act::SetTrue, &C::m_bAdmin},
    {"NoAxDelay", Act::SetFalse, &C::m_bAxDelay},
    {"OTFiles", Act::SetTrue, &C::m_bOTFiles},
    {"ListOE", Act::SetTrue, &C::m_bListOE},
    {"ExcelQS", Act::SetTrue, &C::m_bExcelQS},
    {"SymCode", Act::SetTrue, &C::m_bSymCode},
    {"Encrypt", Act::SetTrue, &C::m_bEncrypt},
    {"ServerParams", Act::SetTrue, &C::m_bServerParams},
    {"Velmora", Act::SetTrue, &C::m_bVelmora},
    {"Label:", Act::Label},
    {"NoFixCross", Act::SetFalse, &C::m_bFixCross},
    {"Billing", Act::SetTrue, &C::m_bBilling},
    {"QcsStress", Act::SetTrue, &C::m_bQcsStress},
    {"MoreQuotes", Act::SetTrue, &C::m_bMoreQuotes},
    {"Kelvarn", Act::SetTrue, &C::m_bKelvarn},
};

} // namespace

bool ParseHostPort(const std::string& value, std::string& host, int& port)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || colon >= kHostBufferSize)
        return false;
    // "%d": optional blanks and sign, then at least one digit.
    const char* p = value.c_str() + colon + 1;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long long v = 0;
    // Reading stops at the first non-digit and the rest is ignored, so "host:80abc" gives port 80.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        v = v * 10 + (*p - '0');
        if (v > INT_MAX)
            v = static_cast<long long>(INT_MAX) + 1; // keeps growing in bounds; clamped below
    }
    if (negative)
        v = -v;
    host = value.substr(0, colon);
    // For "99999999999" the loop ends at 2147483648 and the port becomes 2147483647; with a minus
    // sign it becomes -2147483648, which is exactly INT_MIN.
    port = static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
    return true;
}

void CTvCmdLineInfo::ParseParam(const char* param, bool flag, bool last)
{
    for (const Switch& s : kSwitches) {
        const std::size_t n = std::strlen(s.Prefix);
        if (strncasecmp(param, s.Prefix, n) != 0)
            continue;
        const std::string value(param + n);
        switch (s.How) {
        case Act::QuoteIp: m_QuoteServerIPs.push_back(value); break;
        case Act::Password: m_strPassword = value; break;
        case Act::PasswordFd:
            // An empty result keeps the password that an earlier switch may have set.
            if (std::string typed = tvl::shell::ReadPasswordFd(tvl::Atoi(value)); !typed.empty())
                m_strPassword = std::move(typed);
            break;
        case Act::QuotePort: m_QuoteServerPorts.push_back(tvl::Atoi(value)); break;
        case Act::Cs: {
            std::string host;
            int port = 0;
            if (ParseHostPort(value, host, port)) {
                m_strServerIP = host;
                m_nServerPort = port;
            }
            break;
        }
        case Act::Qcs: {
            std::string host;
            int port = 0;
            if (ParseHostPort(value, host, port)) {
                // Host and port are appended together, so a refused value adds to neither list.
                m_QuoteServerIPs.push_back(host);
                m_QuoteServerPorts.push_back(port);
            }
            break;
        }
        case Act::Ignore: break;
        case Act::Label: m_strLabel = value; break;
        case Act::SetTrue: this->*s.Flag = true; break;
        case Act::SetFalse: this->*s.Flag = false; break;
        }
        // A matched switch ends here even if its value was refused; the base parser does not see
        // it.
        return;
    }
    CBaseCmdLineInfo::ParseParam(param, flag, last);
}
