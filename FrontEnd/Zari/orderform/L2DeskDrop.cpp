// Reads the "_TVL~" desk-order drop: nine "~"-ended fields, each at most kDeskFieldMax characters,
// the numbers whole decimal integers; the read stops at the first field that breaks the form.
#include "FrontEnd/Zari/orderform/L2DeskDrop.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tvl::level2 {
namespace {
constexpr const char* kPrefix = "_TVL~";

bool ReadNumber(const std::string& field, int& out) {
    if (field.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(field.c_str(), &end, 10);
    if (end == nullptr || *end != 0 || errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

bool IsDeskDropText(const std::string& text) { return text.rfind(kPrefix, 0) == 0; }

std::optional<L2DeskDropText> ParseDeskDrop(const std::string& text) {
    if (!IsDeskDropText(text))
        return std::nullopt;
    L2DeskDropText d;
    // In the order the desk writes them: the account fifth, the destination last.
    std::string* texts[] = {&d.side, &d.symbol, &d.price, nullptr, &d.acct, nullptr, nullptr, &d.tif, &d.dest};
    int* numbers[] = {nullptr, nullptr, nullptr, &d.qty, nullptr, &d.recordId, &d.flag, nullptr, nullptr};
    std::size_t pos = std::char_traits<char>::length(kPrefix);
    for (int i = 0; i < 9; ++i) {
        const std::size_t end = text.find('~', pos);
        if (end == std::string::npos || end == pos || end - pos > kDeskFieldMax)
            break;
        const std::string field = text.substr(pos, end - pos);
        if (texts[i] != nullptr)
            *texts[i] = field;
        else if (!ReadNumber(field, *numbers[i]))
            break;
        pos = end + 1;
    }
    return d;
}

} // namespace tvl::level2
