// Back-off against password guessing: after a few failed logins of one user, the connection that
// failed waits for its answer a time that doubles with every further failure. Keyed by user only:
// every local user shares one address, and one user's failures must not lock the others out.
#pragma once
#include <chrono>
#include <map>
#include <string>

namespace tvl::testserver {

class LoginGuard {
public:
    using Clock = std::chrono::steady_clock;

    // base: the first wait; the wait doubles with each further failure up to kMaxWait.
    explicit LoginGuard(std::chrono::milliseconds base) : base_(base) {}

    // Failures of one user let through before the back-off starts.
    static constexpr int kFreeUserFailures = 5;
    static constexpr std::chrono::milliseconds kMaxWait{60000};
    // Entries kept at most; the oldest expired ones go first.
    static constexpr std::size_t kMaxEntries = 10000;

    // Counts a failed login of the user; returns how long the failing connection's answer (and
    // whatever that connection sends next) is held back: zero for the first few failures.
    std::chrono::milliseconds Failed(const std::string& user, Clock::time_point now);
    // A good login clears the user's count.
    void Succeeded(const std::string& user);
    int Failures(const std::string& user) const;

private:
    struct Entry {
        int failures = 0;
        Clock::time_point until{};
    };
    void Prune(Clock::time_point now);

    std::chrono::milliseconds base_;
    std::map<std::string, Entry> entries_;
};

}  // namespace tvl::testserver
