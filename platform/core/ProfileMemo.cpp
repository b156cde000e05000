// The memo forgets everything at once when this process writes a profile or its time is up: the
// keys it serves are few, and a whole read again costs one file check per key.
#include "platform/core/ProfileMemo.h"

#include "platform/core/Profile.h"

#include <chrono>

namespace tvl {

namespace {
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void AppendPart(std::string& to, const char* s) {
    if (s)
        to.append(s);
    to.push_back('\0');
}
}  // namespace

CProfileMemo::CProfileMemo(std::int64_t maxAgeMs, NowMs now) : maxAgeMs_(maxAgeMs), now_(now ? now : &SteadyMs) {}

void CProfileMemo::ForgetIfStale() {
    const std::uint64_t writes = ProfileWriteCount();
    const std::int64_t now = now_();
    if (writes != writes_ || now - since_ >= maxAgeMs_ || now < since_) {
        values_.clear();
        writes_ = writes;
        since_ = now;
        ++generation_;
    }
}

std::uint64_t CProfileMemo::Generation() {
    std::lock_guard guard(lock_);
    ForgetIfStale();
    return generation_;
}

std::string CProfileMemo::Get(const char* section, const char* key, const char* def, const char* file) {
    std::lock_guard guard(lock_);
    ForgetIfStale();
    keyBuf_.clear();
    AppendPart(keyBuf_, file);
    AppendPart(keyBuf_, section);
    AppendPart(keyBuf_, key);
    AppendPart(keyBuf_, def);
    if (auto it = values_.find(keyBuf_); it != values_.end())
        return it->second;
    std::string value = GetPrivateProfileString(section, key, def, file);
    values_.emplace(keyBuf_, value);
    return value;
}

}  // namespace tvl
