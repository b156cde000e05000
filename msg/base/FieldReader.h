// A cursor over the text being decoded: hands out one field at a time through the field parser and
// lets list hooks consume the characters an item read.
#pragma once
#include <cstddef>
#include <string_view>

#include "msg/base/BaseMsg.h"

namespace tvl::msg {

class FieldReader {
public:
    explicit FieldReader(std::string_view text, int maxLen = CBaseMsg::kMaxValueLen)
        : text_(text), maxLen_(maxLen) {}

    // 1 with tag and value set, 0 at the end of the text, -1 at a malformed field (the cursor then
    // stays before it).
    int Next(int& tag, std::string_view& value) {
        int n = CBaseMsg::TvlFieldParse(text_.substr(pos_), tag, value, maxLen_);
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
