// The choice of the order server or of a region's quote server: the trader's pick when there is
// one, else at random among the listed servers within 5 ms of the fastest, avoiding the last one noted.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include <cstdlib>
#include <ctime>

#include "msg/control/LoginMsg.h"
#include "platform/core/Clock.h"

namespace {

// A pick the trader made for the order server or the region is returned at once, whatever its ping
// time. Otherwise two passes over the login servers find the lowest ping and then the servers
// close to it, and a random draw takes one of those. Host and port are written only when the
// result is true, so on failure the caller keeps its old values.
constexpr const char* kRegions[] = {"NA", "LA", "ASIA", "EUROPE", "OPT"};
constexpr int kWithinMs = 5;

} // namespace

bool CGlobalCore::ChooseServer(const std::string& kind, const std::string& region, std::string& host, int& port) {
    CServerChoice avoid;
    if (kind == "CS") {
        if (!m_ChosenServers[0].Host.empty()) {
            host = m_ChosenServers[0].Host;
            port = m_ChosenServers[0].Port;
            return true;
        }
        avoid = m_NotedOrderServer;
    } else if (kind == "QCS") {
        // Slot 0 holds the order server's pick, so the regions sit one slot higher: ASIA, index 2
        // in kRegions, uses slot 3.
        for (int i = 0; i < 5; ++i) {
            if (region == kRegions[i] && !m_ChosenServers[i + 1].Host.empty()) {
                host = m_ChosenServers[i + 1].Host;
                port = m_ChosenServers[i + 1].Port;
                return true;
            }
        }
        avoid = m_NotedQuoteServer;
    }

    auto considered = [&](const CLoginServerItem& s) {
        return s.ServerType == kind && s.Region == region && !(s.Ip == avoid.Host && s.Port == avoid.Port);
    };
    int fastest = 99999;
    for (const auto& s : m_LoginServers)
        if (considered(s) && s.PingTime >= 0 && s.PingTime < fastest)
            fastest = s.PingTime;
    std::vector<const CLoginServerItem*> candidates;
    // With pings of 20, 24 and 26 ms the limit is 25, so the first two enter the draw. A negative
    // ping keeps a server out of both passes.
    for (const auto& s : m_LoginServers)
        if (considered(s) && s.PingTime >= 0 && s.PingTime <= fastest + kWithinMs)
            candidates.push_back(&s);
    if (candidates.empty())
        return false;

    unsigned draw = 0;
    if (m_RandomSource) {
        draw = m_RandomSource();
    } else {
        std::srand(static_cast<unsigned>(tvl::CurrentClock().WallTime()));
        draw = static_cast<unsigned>(std::rand());
    }
    const CLoginServerItem* chosen = candidates[draw % candidates.size()];
    host = chosen->Ip;
    port = chosen->Port;
    return true;
}
