// Each part is tested for every switch name, anywhere in it, and its value is the part less as many
// leading characters as the name is long, as the desk has always written them at the start.
#include "addons/Notionix/core/StartParams.h"

#include "addons/Notionix/core/DollarProgress.h"
#include "addons/shared/VbText.h"

#include <cmath>
#include <limits>

namespace tvl::notionix {

namespace {
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
} // namespace

StartParams ParseStartParams(const std::vector<std::string>& args) {
    std::string all;
    for (const auto& a : args)
        all += (all.empty() ? "" : " ") + a;
    StartParams p;
    std::size_t from = 0;
    while (from <= all.size()) {
        const auto to = all.find('/', from);
        const std::string part = all.substr(from, to == std::string::npos ? std::string::npos : to - from);
        from = to == std::string::npos ? all.size() + 1 : to + 1;
        auto value = [&](const char* name) -> std::optional<std::string> {
            const std::string n(name);
            if (part.find(n) == std::string::npos)
                return std::nullopt;
            return part.size() > n.size() ? part.substr(n.size()) : std::string();
        };
        if (auto v = value("Side:"))
            p.side = Trim(*v);
        if (auto v = value("Symbol:"))
            p.symbol = Trim(*v);
        if (auto v = value("Amount:"))
            p.amount = addons::Val(*v);
        if (auto v = value("Acct:"))
            p.account = Trim(*v);
        if (auto v = value("CommName:"))
            p.commName = Trim(*v);
        if (auto v = value("RecID:")) {
            // An id beyond 32 bits names no desk order: no fill may be reported to record 0.
            const auto id = addons::ToLong(addons::Val(*v));
            p.recordId = id.value_or(0);
            p.hasRecordId = id.has_value();
        }
        if (auto v = value("Rate:"))
            p.rate = static_cast<float>(addons::Val(*v));
        if (auto v = value("MinAmt:"))
            p.minAmt = static_cast<float>(addons::Val(*v));
    }
    if (p.side == "B")
        p.side = "BUY";
    else if (p.side == "S")
        p.side = "SELL";
    else if (p.side == "T")
        p.side = "SSHRT";
    return p;
}

std::string WindowCaption(const StartParams& p) {
    return "Notionix - " + p.side + " $" + addons::ShortestDecimal(p.amount) + " " + p.symbol + " Acct=" + p.account +
           " Ord ID =" + std::to_string(p.recordId);
}

} // namespace tvl::notionix
