// Login rules: port band, version number, command-line quote servers and message fields.
#include "FrontEnd/Zari/shell/LoginRules.h"

#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdio>

namespace tvl::shell {

// The order of the tests decides: server parameters win over everything, and the encrypted modes
// are tested before the session, so a TLS session in director mode still has a plain port raised.
int OrderServerPort(int port, bool serverParams, bool directorMode, unsigned features4, bool tlsSession)
{
    if (serverParams)
        return port;
    // With 19050 as the first port of the band, 19010 becomes 19060, but 19060 is already inside
    // and is not raised again.
    if (directorMode || (features4 & 0x2) != 0)
        return port < kFirstTlsPort ? port + 50 : port;
    if (tlsSession)
        return port;
    // The reverse step: 19060 becomes 19010, and 19010 stays.
    return port >= kFirstTlsPort ? port - 50 : port;
}

int StationVersionNumber()
{
    const std::string text = Format("%d.%d.%d", 10, 12, 0);
    // The text holds three numbers, so sscanf leaves d at its initial 0, which supplies the last
    // two digits. Each part must stay below 100: "%02d" pads but does not cut, and a wider part
    // would shift the digits before it.
    int a = 0, b = 0, c = 0, d = 0;
    std::sscanf(text.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d);
    return tvl::Atoi(Format("%02d%02d%02d%02d", a, b, c, d));
}

std::vector<QuoteServerEntry> QuoteEntriesFromCommandLine(const CTvCmdLineInfo& cmdLine)
{
    std::vector<QuoteServerEntry> entries;
    // Stopping at the shorter list keeps both index reads in range: three hosts with two ports
    // give two entries.
    const std::size_t n = std::min(cmdLine.m_QuoteServerIPs.size(), cmdLine.m_QuoteServerPorts.size());
    for (std::size_t i = 0; i < n; ++i) {
        QuoteServerEntry e;
        e.Host = cmdLine.m_QuoteServerIPs[i];
        e.Port = cmdLine.m_QuoteServerPorts[i];
        entries.push_back(e);
    }
    return entries;
}

void FillLoginMsg(CLoginMsg& msg, const LoginParams& p)
{
    msg.Compressed = true;
    msg.Pid = p.TraderId;
    // A password change sends the new password in place of the current one, and bits 0x44 below
    // are set by the same condition.
    msg.Password = p.NewPassword.empty() ? p.Password : p.NewPassword;
    msg.ProcessType = 8; // Station
    msg.LocalHostName = p.LocalHostName;
    msg.LocalIp = p.LocalIp;
    msg.LocalPort = p.LocalPort;
    msg.QuoteProvider = p.QuoteProvider;
    msg.Version = StationVersionNumber();
    msg.SuperUser = false;
    std::string qcs;
    for (const std::string& a : p.QuoteServerAddresses) {
        if (!qcs.empty())
            qcs += ", ";
        qcs += a;
    }
    msg.QcsIp = qcs;
    msg.ReplaceLogin = p.ReplaceLogin;
    // The bits add up independently: director mode with a new password gives 0x80 + 0x20 + 0x44 =
    // 0xE4.
    int flags = 0x80;
    if (p.DirectorMode)
        flags |= 0x20;
    if (p.ESignalMode)
        flags |= 0x01;
    if (!p.NewPassword.empty())
        flags |= 0x44;
    msg.LoginFlags = flags;
    msg.Brand = "Tarvelle_" + p.LanguageCode;
}

void FillQuoteIdentifyMsg(CIdentifyMsg& msg, const std::string& traderId, int threadId,
                          const std::string& computerName, const std::string& localIp, int localPort)
{
    msg.SetReason(MsgReasons::PropagateRegistration);
    msg.Encoding = '2';
    msg.Object = traderId;
    msg.Pid = traderId;
    msg.ThreadId = threadId;
    msg.ProcessType = 8; // Station
    msg.LocalHostName = computerName;
    msg.LocalIp = localIp;
    msg.LocalPort = localPort;
    msg.Version = StationVersionNumber();
    msg.SuperUser = false;
    msg.CompressMsgs = true;
}

} // namespace tvl::shell

// The outer loop walks the fixed table, so the result follows its order and not that of the
// records: EUROPE, NA, EUROPE gives NA, EUROPE. A region outside the table is dropped, and names
// must match exactly, case included.
std::vector<std::string> tvl::shell::QuoteRegions(const std::vector<std::pair<std::string, std::string>>& kindAndRegion,
                                                  bool optionsEnabled)
{
    static const char* const kOrder[] = {"NA", "LA", "ASIA", "EUROPE", "OPT"};
    std::vector<std::string> regions;
    for (const char* region : kOrder) {
        if (std::string(region) == "OPT" && !optionsEnabled)
            continue;
        for (const auto& [kind, r] : kindAndRegion)
            if (kind == "QCS" && r == region) {
                regions.emplace_back(region);
                // Stopping at the first match keeps a repeated record from adding its region
                // twice.
                break;
            }
    }
    return regions;
}
