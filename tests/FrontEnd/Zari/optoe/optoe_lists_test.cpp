// The options window's time-in-force, price-type and price keyword lists from the trader's allowed
// lists and the station's market code and swipe entitlement.
#include "FrontEnd/Zari/optoe/orders/OoeChoiceLists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

// An id outside the map gives an empty string, so a list that asked for an unexpected text would
// show an empty entry and fail the comparison.
std::string Text(int id)
{
    static const std::map<int, std::string> texts = {
        {2823, "STP"},   {2712, "STP LMT"}, {3064, "CLO"},  {2681, "NONE"},  {2702, "(Last)"}, {2703, "(Bid)"},
        {2704, "(Ask)"}, {2879, "MKT"},     {3063, "MKT CLO"}, {2880, "PEG"}, {2705, "(YClo)"}, {2706, "(OpB)"},
        {2707, "(OpA)"}, {3065, "MTL"},     {2817, "(Current)"}};
    const auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
}

} // namespace

TEST(OoeChoiceLists, TheListsFollowTheAllowedListsInTheirOwnOrderAndTheMarketCode)
{
    struct Case {
        const char* name;
        // Filled in the order market code, times in force, price types, keywords, swipe
        // entitlement; 0 is no market code and an empty list allows everything.
        tvl::optoe::OoeChoiceRules rules;
        V tifs, types, keywords;
    };
    const V allKeywords = {"(Last)", "(Bid)", "(Ask)", "MKT", "MKT CLO", "PEG", "(YClo)", "(OpB)", "(OpA)"};
    // In the second row FOK, DAY, IOC come back as DAY, IOC, FOK, and GTX, S-STP and MTL vanish
    // because the window's lists lack them. NONE stays although it is not allowed by name, and the
    // entitlement adds "(Current)" the same way. Code L overrides the allowed times with DAY and
    // empties the price types, while the keywords still follow their allowed list.
    const Case cases[] = {
        {"nothing configured", {}, {"DAY", "OPG", "IOC", "GTC", "FOK"}, {"STP", "STP LMT", "CLO", "NONE"}, allKeywords},
        {"GTC and CLO left out, the settings' own order",
         {0, {"FOK", "GTX", "DAY", "IOC"}, {"STP LMT", "STP", "S-STP"}, {"MKT", "(Bid)", "CLO", "MTL"}, false},
         {"DAY", "IOC", "FOK"},
         {"STP", "STP LMT", "NONE"},
         {"(Bid)", "MKT"}},
        {"the swipe entitlement", {0, {"DAY"}, {}, {"(Ask)"}, true}, {"DAY"}, {"STP", "STP LMT", "CLO", "NONE"},
         {"(Ask)", "(Current)"}},
        {"market code L", {'L', {"IOC", "GTC"}, {"STP"}, {"MKT"}, false}, {"DAY"}, {}, {"MKT"}},
    };
    for (const Case& c : cases) {
        // Vector equality checks the order of the entries as well as their presence.
        EXPECT_EQ(tvl::optoe::OoeTimesInForce(c.rules), c.tifs) << c.name;
        EXPECT_EQ(tvl::optoe::OoePriceTypes(c.rules, Text), c.types) << c.name;
        EXPECT_EQ(tvl::optoe::OoePriceKeywords(c.rules, Text), c.keywords) << c.name;
    }
}
