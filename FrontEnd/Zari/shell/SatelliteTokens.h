// One-time tokens of the programs this workstation starts: each start gets a fresh random token in
// its environment, and the first message on a local connection must hand it back, once.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CBaseMsg;

namespace tvl::shell {

// The environment variables a started program reads: its token and, for the quote bridges, the
// feed password (never on the command line, where every user of the machine can read it).
inline constexpr const char* kSatelliteTokenEnv = "TVL_SATELLITE_TOKEN";
inline constexpr const char* kSatellitePasswordEnv = "TVL_PASSWORD";

// Compares without an early exit, so the time taken says nothing about where two texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// The pending tokens. Thread-safe: the feed bridges' connections check on their worker threads.
class CSatelliteTokens {
public:
    // 128 random bits as 32 lower-case hex digits, pending until redeemed; empty when the system
    // gives no random bytes (the program is then not started).
    std::string Issue();
    // True, and the token is spent, when it is pending; every pending token is compared in full.
    bool Redeem(std::string_view token);
    // True when msg is an identify message whose QuoteId redeems a pending token.
    bool RedeemIdentify(const CBaseMsg& msg);
    std::size_t PendingCount() const;

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Pending;
};

} // namespace tvl::shell
