// Small helpers of the account-message tests: the body behind the routing section of a text frame,
// and an item's encoded text.
#pragma once
#include <string>

namespace accttest {

// Everything after the first "12=1~" of a plain text frame (the reasons and the body).
inline std::string Body(const std::string& frame) {
    auto p = frame.find("~12=1~");
    return p == std::string::npos ? std::string() : frame.substr(p + 6);
}

template <class Item>
std::string ItemText(const Item& item) {
    std::string out;
    item.TvlEncode(out);
    return out;
}

} // namespace accttest
