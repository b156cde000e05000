// The SunGard market table and the order-entry kind family.
#include "FrontEnd/Zari/shell/SendRules.h"

#include <algorithm>
#include <array>

namespace tvl::shell {

namespace {
// Answers two questions from fixed tables: whether the entitlement words open a symbol's market,
// and whether two window kinds count as one. The market check needs a set bit and its suffix in
// the same table row; the kind check accepts equal numbers or two members of the order-entry list.
struct SungardMarket {
    const char* Suffix;
    int Word; // 3: Features3, 4: Features4
    std::uint32_t Bit;
};
// Tested in this order; the four Benelux and French suffixes share one bit.
constexpr std::array<SungardMarket, 21> kMarkets = {{
    {".AX", 4, 0x400},     {".NK", 4, 0x8000000}, {".NO", 4, 0x20},     {".OM", 4, 0x800},
    {".GR", 4, 0x40},      {".PL", 4, 0x1000},    {".HK", 4, 0x2000},   {".SH", 4, 0x400000},
    {".IE", 4, 0x80},      {".SM", 4, 0x4000},    {".IM", 4, 0x100},    {".SW", 4, 0x8000},
    {".JP", 3, 0x40000000}, {".SZ", 4, 0x800000}, {".LN", 4, 0x1},      {".VI", 4, 0x8},
    {".MC", 4, 0x2000000}, {".BB", 4, 0x10},      {".NA", 4, 0x10},     {".FP", 4, 0x10},
    {".LI", 4, 0x10},
}};
constexpr std::array<int, 7> kOrderEntryKinds = {101, 102, 124, 132, 135, 136, 141};
} // namespace

bool SungardMarketEntitled(std::string_view symbol, std::uint32_t features3, std::uint32_t features4)
{
    for (const SungardMarket& m : kMarkets) {
        const std::uint32_t word = m.Word == 3 ? features3 : features4;
        // With features4 at 0x1, "ABC.LN" passes; at 0x10 it fails, since that bit belongs to
        // other suffixes.
        if ((word & m.Bit) && symbol.find(m.Suffix) != std::string_view::npos)
            return true;
    }
    return false;
}

bool IsOrderEntryKind(int kind)
{
    return std::find(kOrderEntryKinds.begin(), kOrderEntryKinds.end(), kind) != kOrderEntryKinds.end();
}

// So 101 matches 141, while 103 matches only itself.
bool SameClientKind(int a, int b) { return a == b || (IsOrderEntryKind(a) && IsOrderEntryKind(b)); }

} // namespace tvl::shell
