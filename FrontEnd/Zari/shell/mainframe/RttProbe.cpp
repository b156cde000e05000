// The round-trip probe's route trace and its worker.
#include "FrontEnd/Zari/shell/mainframe/RttProbe.h"

#include "platform/core/Format.h"

namespace tvl::shell {

// One worker thread at a time walks a list of addresses and builds a hop text for each from the
// prober's replies; the whole map is swapped in under the lock at the end, so readers see a
// complete run or the one before. One atomic flag tells that a run is going, the other asks it to
// stop. Start has to be called by one thread at a time, as it checks and sets the running flag in
// separate steps.
std::string TraceRoute(const std::string& address, const EchoProber& probe)
{
    std::string text;
    for (int hop = 0; hop < kRttHops; ++hop) {
        const tvl::net::EchoReply r = probe(address, hop, kRttTimeoutMs);
        text += Format(",%d,%s,%d", hop, r.from.c_str(), r.rttMs);
        if (r.status == tvl::net::EchoReply::Status::Success)
            break;
    }
    return text;
}

CRttProbe::CRttProbe(EchoProber probe, std::function<void()> done) : m_Probe(std::move(probe)), m_Done(std::move(done))
{
}

CRttProbe::~CRttProbe()
{
    m_bStop = true;
    if (m_Worker.joinable())
        m_Worker.join();
}

bool CRttProbe::Start(const std::vector<std::string>& addresses)
{
    if (m_bRunning.load())
        return false;
    // The last run has ended: its thread is done, so this join returns at once.
    if (m_Worker.joinable())
        m_Worker.join();
    std::vector<std::string> list;
    for (const std::string& a : addresses)
        if (!a.empty())
            list.push_back(a);
    // Set before the thread exists, so that a Start made right after this one is already refused.
    m_bRunning = true;
    m_Worker = std::thread(&CRttProbe::Run, this, std::move(list));
    return true;
}

std::map<std::string, std::string> CRttProbe::Results() const
{
    std::lock_guard lock(m_Lock);
    return m_Results;
}

void CRttProbe::Run(std::vector<std::string> addresses)
{
    std::map<std::string, std::string> results;
    for (const std::string& a : addresses) {
        if (m_bStop.load())
            break;
        EchoProber stoppable = [this](const std::string& addr, int ttl, int timeoutMs) {
            return m_bStop.load() ? tvl::net::EchoReply{} : m_Probe(addr, ttl, timeoutMs);
        };
        results[a] = TraceRoute(a, stoppable);
    }
    {
        std::lock_guard lock(m_Lock);
        m_Results = std::move(results);
    }
    m_bRunning = false;
    // The callback must not call Start or destroy the probe: both join the thread it runs on.
    if (m_Done && !m_bStop.load())
        m_Done();
}

} // namespace tvl::shell
