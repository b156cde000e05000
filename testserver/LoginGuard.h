// Back-off against password guessing: after a few failed logins of one user, or from one address,
// further attempts are refused unchecked for a time that doubles with every further failure.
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

    // Failures of one user, and from one address (shared by every local user), let through before
    // the back-off starts.
    static constexpr int kFreeUserFailures = 3;
    static constexpr int kFreeAddressFailures = 10;
    static constexpr std::chrono::milliseconds kMaxWait{60000};
    // Entries kept at most; the oldest expired ones go first.
    static constexpr std::size_t kMaxEntries = 10000;

    // How long the caller must still wait before a login of user from address is checked; zero
    // when it may be checked now.
    std::chrono::milliseconds Wait(const std::string& user, const std::string& address, Clock::time_point now) const;
    void Failed(const std::string& user, const std::string& address, Clock::time_point now);
    // A good login clears the user's count (the address keeps its own, so one good account does
    // not shield guesses at another).
    void Succeeded(const std::string& user);

private:
    struct Entry {
        int failures = 0;
        Clock::time_point until{};
    };
    std::chrono::milliseconds WaitOf(const std::string& key, Clock::time_point now) const;
    void Count(const std::string& key, int freeFailures, Clock::time_point now);
    void Prune(Clock::time_point now);

    std::chrono::milliseconds base_;
    std::map<std::string, Entry> entries_;
};

}  // namespace tvl::testserver
