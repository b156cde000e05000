// Byte helpers of the quote tests: frames written as hex byte lists, hex dumps for readable failures,
// and frames cut short with their length field still telling the truth.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quotetest {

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

// The first n bytes of a compact frame, with its body length rewritten to match.
inline std::string CutCompact(const std::string& frame, std::size_t n) {
    std::string s = frame.substr(0, n);
    if (s.size() >= 2)
        s[1] = static_cast<char>(s.size() - 3);
    return s;
}

} // namespace quotetest
