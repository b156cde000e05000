// The login's rules that need no connection: the order server's port band, the version number the
// station announces, the quote-server entries of the command line, and the login and identify
// messages' fields.
#pragma once
#include <string>
#include <utility>
#include <vector>

class CIdentifyMsg;
class CLoginMsg;
class CTvCmdLineInfo;

namespace tvl::shell {

// Encrypted order servers listen 50 ports above their plain ports, 19050 being the first.
constexpr int kFirstTlsPort = 19050;
// The port to connect to: unchanged in server-parameters mode; raised into the encrypted band in
// director mode or with bit 0x2 of the station's Features4; else lowered out of it, unless the
// session began over TLS (a port in the band then stays there).
int OrderServerPort(int port, bool serverParams, bool directorMode, unsigned features4, bool tlsSession = false);
inline bool UsesTls(int peerPort) { return peerPort >= kFirstTlsPort; }

// 10120000: "%d.%d.%d" of 10, 12, 0 read back as four numbers and written as "%02d%02d%02d%02d".
int StationVersionNumber();

// One quote server to keep connected (host and port, the address a redirection moved it to, its
// region, and whether its connection is up).
struct QuoteServerEntry {
    std::string Host;
    int Port = 0;
    std::string AltHost;
    int AltPort = 0;
    std::string Region;
    bool Connected = false;
};
// The n-th command-line quote host with the n-th port, up to the smaller of the two counts.
std::vector<QuoteServerEntry> QuoteEntriesFromCommandLine(const CTvCmdLineInfo& cmdLine);

// The regions the login reply's "QCS" records name, in the order NA, LA, ASIA, EUROPE, OPT ("OPT"
// only with the options permission); each region once.
std::vector<std::string> QuoteRegions(const std::vector<std::pair<std::string, std::string>>& kindAndRegion,
                                      bool optionsEnabled);

// What the login message carries besides the connection's source fields.
struct LoginParams {
    std::string TraderId;
    std::string Password;
    std::string NewPassword; // empty unless the password is being changed
    std::string LocalHostName;
    std::string LocalIp;
    int LocalPort = 0;
    char QuoteProvider = 0;
    std::vector<std::string> QuoteServerAddresses;
    bool ReplaceLogin = false;
    bool DirectorMode = false;
    bool ESignalMode = false;
    std::string LanguageCode = "ENG";
};
void FillLoginMsg(CLoginMsg& msg, const LoginParams& params);

// The identify message a new quote connection sends first.
void FillQuoteIdentifyMsg(CIdentifyMsg& msg, const std::string& traderId, int threadId,
                          const std::string& computerName, const std::string& localIp, int localPort);

} // namespace tvl::shell
