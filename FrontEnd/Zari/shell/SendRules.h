// The choices behind the sends that need no connection: which international equity markets go to
// the SunGard feed by the station's entitlement words, and which satellite kinds count as one.
#pragma once
#include <cstdint>
#include <string_view>

namespace tvl::shell {

// True when the symbol contains (anywhere) a market suffix whose entitlement bit is set in the
// station's Features3 or Features4 word.
bool SungardMarketEntitled(std::string_view symbol, std::uint32_t features3, std::uint32_t features4);

// The order-entry window kinds (101, 102, 124, 132, 135, 136, 141) are one kind for the sends that
// skip a kind; every other kind stands for itself.
bool IsOrderEntryKind(int kind);
bool SameClientKind(int a, int b);

} // namespace tvl::shell
