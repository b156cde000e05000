// Profile values kept in memory for callers that read the same keys many times a second (the quote
// path): each is read from its file again after any profile write of this process, and once its age is up.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tvl {

// How many writes (and in-memory drops) this process has made through WritePrivateProfileString;
// a reader that keeps values of its own reads them again once it changes.
std::uint64_t ProfileWriteCount();

class CProfileMemo {
public:
    // Steady milliseconds; a test hands in its own clock.
    using NowMs = std::int64_t (*)();
    // A value older than maxAgeMs is read again, so an edit by another program is seen within that time.
    explicit CProfileMemo(std::int64_t maxAgeMs = 1000, NowMs now = nullptr);

    // GetPrivateProfileString(section, key, def, file), from memory while it is fresh.
    std::string Get(const char* section, const char* key, const char* def, const char* file);
    // How many times the memo has forgotten its values (a write, or its age up): a caller that keeps
    // what it read through the memo reads it again once this moves.
    std::uint64_t Generation();

private:
    void ForgetIfStale();  // under lock_
    std::int64_t maxAgeMs_;
    NowMs now_;
    std::mutex lock_;
    std::uint64_t writes_ = 0;
    std::int64_t since_ = 0;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::string, std::string> values_;
    std::string keyBuf_;
};

}  // namespace tvl
