// Fields run from after one "~" to the next; numbers are the fields' leading-number values.
#include "addons/Spandler/core/DeskDrop.h"

#include "addons/shared/VbText.h"

#include <vector>

namespace tvl::spandler {

std::optional<DeskOrderDrop> ParseDeskDrop(std::string_view text) {
    constexpr std::string_view prefix = "_TVL~";
    if (text.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    std::vector<std::string> fields;
    std::size_t from = prefix.size();
    while (fields.size() < 7) {
        const std::size_t end = text.find('~', from);
        if (end == std::string_view::npos)
            return std::nullopt;
        fields.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    DeskOrderDrop d;
    d.Side = fields[0] == "SSHRT" ? "SHORT" : fields[0];
    d.Symbol = fields[1];
    d.Price = fields[2];
    // A quantity or record id beyond 32 bits is no desk order: it would show and slice as 0.
    const auto total = addons::ToLong(addons::Val(fields[3]));
    const auto record = addons::ToLong(addons::Val(fields[5]));
    if (!total || !record)
        return std::nullopt;
    d.TotalQty = *total;
    d.Account = fields[4];
    d.RecordId = *record;
    d.NoForward = addons::Val(fields[6]) != 0;
    return d;
}

} // namespace tvl::spandler
