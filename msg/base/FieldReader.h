// A cursor over the text being decoded: hands out one field at a time through the field parser and
// lets list hooks consume the characters an item read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "msg/base/BaseMsg.h"
#include "platform/core/Numbers.h"

namespace tvl::msg {

// One "tag=value~" field at p (never reading past end, nor at it unless Terminated): the characters
// consumed through its '~', 0 when p is at end, -1 when malformed (tag 0 and an empty value then).
// One pass over the bytes: the tag's digits, then the value up to '~' with the NUL check in the
// same scan. Terminated: the byte at end is a readable NUL (the text runs to the end of a
// std::string); a NUL stops both scans with the same -1 as the end does, so neither tests for it.
template <bool Terminated = false>
[[gnu::always_inline]] inline int ParseFieldAt(const char* p, const char* end, int& tag, std::string_view& value,
                                               int maxLen) {
    tag = 0;
    value = {};
    if (p >= end)
        return 0;
    const char* q = p;
    int t = 0;
    for (int digits = 0;; ++q) {
        if (!Terminated && q == end)
            return -1;
        const unsigned d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0');
        if (d > 9) {
            if (*q != '=' || digits == 0)
                return -1;
            break;
        }
        if (++digits > 6)
            return -1;
        t = t * 10 + static_cast<int>(d);
    }
    const char* start = ++q;
    for (;; ++q) {
        if (!Terminated && q == end)
            return -1;
        const char c = *q;
        if (c == '~')
            break;
        if (c == '\0')  // a NUL inside a field is never text: the frame is broken there
            return -1;
    }
    const std::size_t len = static_cast<std::size_t>(q - start);
    if (len == 0 || (maxLen >= 0 && len > static_cast<std::size_t>(maxLen)))
        return -1;
    tag = t;
    value = std::string_view(start, len);
    return static_cast<int>(q + 1 - p);
}

namespace detail {

// [-]digits (the sign only when Signed) of at most MaxDigits digits, so that V cannot overflow:
// the value into out and true; false for any other text.
template <class V, std::size_t MaxDigits, bool Signed>
[[gnu::always_inline]] inline bool ReadPlainDecimal(std::string_view v, V& out) {
    const char* p = v.data();
    const std::size_t n = v.size();
    const std::size_t i0 = (Signed && n != 0 && p[0] == '-') ? 1 : 0;
    if (n <= i0 || n - i0 > MaxDigits)
        return false;
    V x = 0;
    for (std::size_t i = i0; i < n; ++i) {
        const unsigned d = static_cast<unsigned char>(p[i]) - static_cast<unsigned>('0');
        if (d > 9)
            return false;
        x = x * 10 + static_cast<V>(d);
    }
    out = i0 != 0 ? static_cast<V>(-x) : x;
    return true;
}

} // namespace detail

// A field's value as a number, as tvl::Atoi / Atoi64 / AtoU32 / Atof read it (the same value, bit for bit):
// the usual plain decimal ("-12", "101.25") is converted here in one pass, anything else (blanks,
// '+', an exponent, trailing text, too many digits) by the general reader.
inline long long ReadInt64(std::string_view v) {
    long long x;
    return detail::ReadPlainDecimal<long long, 18, true>(v, x) ? x : tvl::Atoi64(v);
}

inline int ReadInt(std::string_view v) {
    int x;
    return detail::ReadPlainDecimal<int, 9, true>(v, x) ? x : tvl::Atoi(v);
}

inline std::uint32_t ReadU32(std::string_view v) {
    std::uint32_t x;
    return detail::ReadPlainDecimal<std::uint32_t, 9, false>(v, x) ? x : tvl::AtoU32(v);
}

// [-]digits[.digits] with 1 to 15 digits in all: the digits make an exact integer below 2^53 and
// the power of ten is exact, so the one division is the correctly rounded value (what the general
// reader's own fast path computes, and what from_chars gives).
inline double ReadDouble(std::string_view v) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = v.data();
    const std::size_t n = v.size();
    const std::size_t i0 = (n != 0 && p[0] == '-') ? 1 : 0;
    if (n > i0 && n - i0 <= 16) {
        long long m = 0;
        int digits = 0;
        int fraction = -1;  // digits after the point; -1 before it
        std::size_t i = i0;
        for (; i < n; ++i) {
            const unsigned d = static_cast<unsigned char>(p[i]) - static_cast<unsigned>('0');
            if (d <= 9) {
                m = m * 10 + static_cast<long long>(d);
                ++digits;
                fraction += fraction >= 0 ? 1 : 0;
            } else if (p[i] == '.' && fraction < 0) {
                fraction = 0;
            } else {
                break;
            }
        }
        if (i == n && digits != 0 && digits <= 15) {
            const double x = static_cast<double>(m) / kPow10[fraction < 0 ? 0 : fraction];
            return i0 != 0 ? -x : x;
        }
    }
    return tvl::Atof(v);
}

class FieldReader {
public:
    explicit FieldReader(std::string_view text, int maxLen = CBaseMsg::kMaxValueLen)
        : text_(text), maxLen_(maxLen) {}

    // 1 with tag and value set, 0 at the end of the text, -1 at a malformed field (the cursor then
    // stays before it).
    template <bool Terminated = false>
    int Next(int& tag, std::string_view& value) {
        int n = ParseFieldAt<Terminated>(text_.data() + pos_, text_.data() + text_.size(), tag, value, maxLen_);
        if (n <= 0)
            return n;
        pos_ += static_cast<std::size_t>(n);
        return 1;
    }
    // The text after the last field handed out (an item decodes from here).
    std::string_view Rest() const { return text_.substr(pos_); }
    void Advance(std::size_t n) { pos_ = n > text_.size() - pos_ ? text_.size() : pos_ + n; }
    std::size_t consumed() const { return pos_; }
    int maxLen() const { return maxLen_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int maxLen_;
};

} // namespace tvl::msg
