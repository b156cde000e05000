// A cursor over the text being decoded: hands out one field at a time through the field parser and
// lets list hooks consume the characters an item read.
#pragma once
#include <cstddef>
#include <string_view>

#include "msg/base/BaseMsg.h"

namespace tvl::msg {

// One "tag=value~" field at p (never reading at or past end): the characters consumed through its
// '~', 0 when p is at end, -1 when malformed (tag 0 and an empty value then). One pass over the
// bytes: the tag's digits, then the value up to '~' with the NUL check in the same scan.
inline int ParseFieldAt(const char* p, const char* end, int& tag, std::string_view& value, int maxLen) {
    tag = 0;
    value = {};
    if (p >= end)
        return 0;
    const char* q = p;
    int t = 0;
    for (int digits = 0;; ++q) {
        if (q == end)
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
        if (q == end)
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

class FieldReader {
public:
    explicit FieldReader(std::string_view text, int maxLen = CBaseMsg::kMaxValueLen)
        : text_(text), maxLen_(maxLen) {}

    // 1 with tag and value set, 0 at the end of the text, -1 at a malformed field (the cursor then
    // stays before it).
    int Next(int& tag, std::string_view& value) {
        int n = ParseFieldAt(text_.data() + pos_, text_.data() + text_.size(), tag, value, maxLen_);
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
