// The back-off bookkeeping of failed logins, keyed by the user name (case-insensitive).
#include "testserver/LoginGuard.h"

#include <algorithm>
#include <cctype>

namespace tvl::testserver {
namespace {

std::string UserKey(const std::string& user) {
    std::string k;
    for (unsigned char c : user)
        k += static_cast<char>(std::tolower(c));
    return k;
}

}  // namespace

std::chrono::milliseconds LoginGuard::Failed(const std::string& user, Clock::time_point now) {
    if (entries_.size() >= kMaxEntries)
        Prune(now);
    Entry& e = entries_[UserKey(user)];
    ++e.failures;
    if (e.failures <= kFreeUserFailures)
        return std::chrono::milliseconds(0);
    const int doublings = std::min(e.failures - kFreeUserFailures - 1, 16);
    auto wait = base_ * (1LL << doublings);
    if (wait > kMaxWait)
        wait = kMaxWait;
    e.until = now + wait;
    return std::chrono::duration_cast<std::chrono::milliseconds>(wait);
}

void LoginGuard::Succeeded(const std::string& user) { entries_.erase(UserKey(user)); }

int LoginGuard::Failures(const std::string& user) const {
    auto it = entries_.find(UserKey(user));
    return it == entries_.end() ? 0 : it->second.failures;
}

void LoginGuard::Prune(Clock::time_point now) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.until <= now ? entries_.erase(it) : std::next(it);
    // Every entry still waiting: drop them all rather than grow; the next failures start afresh.
    if (entries_.size() >= kMaxEntries)
        entries_.clear();
}

}  // namespace tvl::testserver
