// The price keywords an order window's price list offers, by the trader's enabled list and the
// station's entitlements.
#include "FrontEnd/Zari/core/PriceKeywordChoices.h"

#include <gtest/gtest.h>

// An order window's price list: the enabled keywords in the fixed order (whatever the settings'
// order), the closing types only when offered, (Current) with the swipe entitlement alone.
TEST(PriceKeywordChoices, EnabledKeywordsClosingTypesAndSwipe)
{
    using V = std::vector<std::string>;
    const auto text = [](int id) -> std::string {
        switch (id) {
        case 2702: return "(Last)";
        case 2703: return "(Bid)";
        case 2704: return "(Ask)";
        case 2879: return "MKT";
        case 3063: return "MKT CLO";
        case 2880: return "PEG";
        case 2705: return "(YClo)";
        case 2706: return "(OpB)";
        case 2707: return "(OpA)";
        case 3065: return "MTL";
        case 3064: return "CLO";
        case 2817: return "(Current)";
        default: return {};
        }
    };
    EXPECT_EQ(PriceKeywordChoices({"MKT", "(Bid)", "CLO"}, false, false, text), (V{"(Bid)", "MKT"}));
    EXPECT_EQ(PriceKeywordChoices({"MKT", "(Bid)", "CLO"}, true, false, text), (V{"(Bid)", "MKT", "CLO"}));
    EXPECT_EQ(PriceKeywordChoices({"(Ask)"}, true, true, text), (V{"(Ask)", "(Current)"})) << "swipe is not in the list";
    EXPECT_EQ(PriceKeywordChoices({}, false, false, text).size(), 9u) << "nothing configured: every plain keyword";
}
