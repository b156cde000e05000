// The round-trip probe: on a worker thread of its own, traces the route to each server with ICMP
// echo requests of rising time-to-live and keeps one result text per server address. A run still
// going makes the next one skip; the UI thread never waits for a run.
#pragma once
#include "platform/net/IcmpEcho.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tvl::shell {

using EchoProber = std::function<tvl::net::EchoReply(const std::string& address, int ttl, int timeoutMs)>;

constexpr int kRttHops = 30, kRttTimeoutMs = 2000, kRttPeriodSeconds = 300;

// ",hop,address,ms" per probe, hop 0 to 29, ending after the first reply of the destination itself.
std::string TraceRoute(const std::string& address, const EchoProber& probe);

class CRttProbe {
public:
    // done runs on the worker when a run has finished (the main window posts itself the report).
    explicit CRttProbe(EchoProber probe = tvl::net::IcmpEcho, std::function<void()> done = {});
    // Asks a running trace to stop after its current probe and joins the worker.
    ~CRttProbe();
    CRttProbe(const CRttProbe&) = delete;
    CRttProbe& operator=(const CRttProbe&) = delete;

    // Starts a run over the addresses (empty ones are left out); false, and nothing changes, while a
    // run is still going.
    bool Start(const std::vector<std::string>& addresses);
    bool Running() const { return m_bRunning.load(); }
    // The results of the last finished run: address to result text.
    std::map<std::string, std::string> Results() const;

private:
    void Run(std::vector<std::string> addresses);

    EchoProber m_Probe;
    std::function<void()> m_Done;
    mutable std::mutex m_Lock;
    std::map<std::string, std::string> m_Results;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStop{false};
    std::thread m_Worker;
};

} // namespace tvl::shell
