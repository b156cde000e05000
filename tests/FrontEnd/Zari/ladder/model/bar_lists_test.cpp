// The ladder order bar's lists under the station's restriction and the trader's allowed lists.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeBarLists.h"

using namespace tvl::ladder;

namespace {

// Stands in for the resource texts. An id without a name here becomes "k" and its number, so the
// allowed list below can name 2703 as "k2703".
std::string Text(int id) {
    switch (id) {
    case 2823: return "STP";
    case 2712: return "STP LMT";
    case 2681: return "LMT";
    case 2879: return "MKT";
    default: return "k" + std::to_string(id);
    }
}

} // namespace

TEST(DomeBarLists, RestrictionAndAllowedListsFilterEachList) {
    DomeChoices all;
    DomeChoices some;
    // Puts the allowed lists in force. Without it, as in all, empty lists filter nothing.
    some.fromSettings = true;
    some.tifs = {"GTC", "DAY", "OFFX"};
    some.priceTypes = {"STP LMT"};
    some.prices = {"MKT", "k2703"};
    const std::vector<std::string> eight{"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"};
    EXPECT_EQ(BarTifs(0, all), eight);
    EXPECT_EQ(BarTifs(0, some), (std::vector<std::string>{"DAY", "GTC"}));  // the bar's order, not the list's
    EXPECT_EQ(BarTifs('L', some), std::vector<std::string>{"DAY"});
    // Even with empty allowed lists in force, the 'L' restriction leaves DAY, so the bar has a
    // choice to show.
    EXPECT_EQ(BarTifs('L', DomeChoices{true, {}, {}, {}}), std::vector<std::string>{"DAY"});
    EXPECT_EQ(BarPriceTypeIds(0, all, Text), (std::vector<int>{2823, 2712, 2681}));
    // The allowed list names only STP LMT (2712), yet LMT (2681) stays.
    EXPECT_EQ(BarPriceTypeIds(0, some, Text), (std::vector<int>{2712, 2681}));
    EXPECT_EQ(BarPriceTypeIds('L', all, Text), std::vector<int>{2681});  // the limit label always
    EXPECT_EQ(BarPriceKeywordIds(all, Text), (std::vector<int>{2702, 2703, 2704, 2879, 3065}));
    EXPECT_EQ(BarPriceKeywordIds(some, Text), (std::vector<int>{2703, 2879}));
}
