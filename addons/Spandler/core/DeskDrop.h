// The desk order a trader drags from the workstation's order desk: "_TVL~" and "~"-ended fields,
// of which the slicing window takes side, symbol, price, quantity, account, record id and no-forward.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvl::spandler {

struct DeskOrderDrop {
    std::string Side; // "SSHRT" already made "SHORT"
    std::string Symbol;
    std::string Price;
    std::int32_t TotalQty = 0;
    std::string Account;
    std::int32_t RecordId = 0;
    bool NoForward = false;
};

// The first record of the text; none when it does not begin with "_TVL~" or holds fewer than
// seven "~"-ended fields (a cut text is not half applied).
std::optional<DeskOrderDrop> ParseDeskDrop(std::string_view text);

} // namespace tvl::spandler
