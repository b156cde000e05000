// The status bar's texts and colours from the window's position and easy-to-borrow replies.
#include "FrontEnd/Zari/level2/model/L2Status.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tvl::level2 {
namespace {
// A resource text with its one "%d" filled; the text comes from a file and is never a format.
std::string WithNumber(std::string text, long long n) {
    const auto at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(n));
    return text;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
} // namespace

L2PositionLook PositionLook(long long q, const std::function<std::string(int)>& text, std::uint32_t neutralBack,
                            std::uint32_t neutralText) {
    if (q >= 1)
        return {WithNumber(text(2856), q), 0x800000, 0xFFFFFF, 1};
    if (q < 0)
        return {WithNumber(text(2857), -q), 0x000080, 0xFFFFFF, -1};
    return {text(2858), neutralBack, neutralText, 0};
}

L2IndicatorLook NewMessageLook(bool newMessage) {
    if (newMessage)
        return {2, "M", 0xC67200, 0xFFFFFF};  // RGB 0, 114, 198 under white
    return {1, "", 0x2D2D2D, 0xE6E6E6};
}

L2BorrowMarks ParseBorrowReply(const std::string& reply, const std::string& account, const std::string& root) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() < 4) {
        const std::size_t comma = reply.find(',', from);
        parts.push_back(reply.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    parts.resize(4);
    L2BorrowMarks m;
    m.etb = parts[0] == account && SameNoCase(parts[1], root) && parts[2] == "Y";
    m.second = parts[1] == root && parts[3] == "Y";
    return m;
}

} // namespace tvl::level2
