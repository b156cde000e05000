// The back-off bookkeeping of failed logins, keyed by "u:" user and "a:" address.
#include "testserver/LoginGuard.h"

#include <algorithm>
#include <cctype>

namespace tvl::testserver {
namespace {

std::string UserKey(const std::string& user) {
    std::string k = "u:";
    for (unsigned char c : user)
        k += static_cast<char>(std::tolower(c));
    return k;
}

}  // namespace

std::chrono::milliseconds LoginGuard::WaitOf(const std::string& key, Clock::time_point now) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.until <= now)
        return std::chrono::milliseconds(0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(it->second.until - now) + std::chrono::milliseconds(1);
}

std::chrono::milliseconds LoginGuard::Wait(const std::string& user, const std::string& address,
                                           Clock::time_point now) const {
    return std::max(WaitOf(UserKey(user), now), WaitOf("a:" + address, now));
}

void LoginGuard::Count(const std::string& key, int freeFailures, Clock::time_point now) {
    Entry& e = entries_[key];
    ++e.failures;
    if (e.failures <= freeFailures)
        return;
    const int doublings = std::min(e.failures - freeFailures - 1, 16);
    auto wait = base_ * (1LL << doublings);
    if (wait > kMaxWait)
        wait = kMaxWait;
    e.until = now + wait;
}

void LoginGuard::Failed(const std::string& user, const std::string& address, Clock::time_point now) {
    if (entries_.size() >= kMaxEntries)
        Prune(now);
    Count(UserKey(user), kFreeUserFailures, now);
    Count("a:" + address, kFreeAddressFailures, now);
}

void LoginGuard::Succeeded(const std::string& user) { entries_.erase(UserKey(user)); }

void LoginGuard::Prune(Clock::time_point now) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.until <= now ? entries_.erase(it) : std::next(it);
    // Every entry still waiting: drop them all rather than grow; the next failures start afresh.
    if (entries_.size() >= kMaxEntries)
        entries_.clear();
}

}  // namespace tvl::testserver
