// Byte helpers of the market-data message tests: byte lists, hex dumps for readable failures, and
// the bytes behind the routing section of an encoded text frame.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace mdtest {

inline std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += static_cast<char>(v);
    return s;
}

inline std::string Hex(std::string_view s) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty())
            out += ' ';
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// What follows "12=1~" in a text frame.
inline std::string Body(const std::string& frame) {
    std::size_t at = frame.find("12=1~");
    return at == std::string::npos ? std::string() : frame.substr(at + 5);
}

} // namespace mdtest
