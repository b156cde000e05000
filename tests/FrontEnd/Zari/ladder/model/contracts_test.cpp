// The futures contract tree: contract texts and their sort keys, spreads, products without
// contracts, and the shared path map.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeContracts.h"

using namespace tvl::ladder;

namespace {
std::string Month(int id) {
    static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return id >= 3068 && id <= 3079 ? names[id - 3068] : "???";
}
} // namespace

TEST(DomeContracts, ContractTextsCarryASortKeyInFront) {
    struct Case { std::string sym; std::string year; bool intl; std::string want; };
    // The key is the two-digit year and the month letter, 15H for March 2015, placed directly
    // before the visible text. A spread adds its second leg, 15H15M, but shows the month of the
    // first leg.
    const Case cases[] = {
        {"ESH5", "15", false, "15HMar, 2015 [ESH5]"},
        {"ESH15M15", "15", false, "15H15MMar, 2015 [ESH15M15]"},
        {"FDXZ25.EU", "25", true, "25ZDec, 2025 [FDXZ25.EU]"},
        {"E", "25", false, "25 ???, 2025 [E]"},  // too short: no character before the start
    };
    for (const Case& c : cases) {
        // The length stops at the dot, 7 for FDXZ25.EU, so that the suffix is not read as part of
        // the contract's month and year.
        const int n = static_cast<int>(c.sym.find('.') == std::string::npos ? c.sym.size() : c.sym.find('.'));
        EXPECT_EQ(ContractText(c.sym, n, c.year, c.intl, Month), c.want) << c.sym;
    }
}

TEST(DomeContracts, TreeSortsMonthsInTimeAndDropsEmptyProducts) {
    std::map<std::string, FuturesProduct> products{{"ES", {"CME", "E-mini"}}, {"ZZ", {"CME", "Nothing"}},
                                                   {"FDX.EU", {"EUREX", "Dax"}}};
    std::map<std::string, std::string> contracts{
        {"ESZ5", "15"}, {"ESH5", "15"}, {"ESH15M15", "15"}, {"FDXZ25.EU", "25"}};
    CContractTree tree;
    ContractPaths paths;
    auto sv = DefaultContractServices(Month);
    // The root must match a key of the products map, or the contract finds no product. FDXZ25.EU
    // therefore maps to "FDX.EU" with its suffix, and ESZ5 to its first two letters.
    sv.rootOf = [](const std::string& s) {
        if (s.rfind("FDX", 0) == 0)
            return std::string("FDX.EU");
        return s.substr(0, 2);
    };
    BuildContractTree(tree, products, contracts, sv, paths);
    ContractNode* es = tree.FindPath("US|CME|E-mini [ES]");
    // Stops the test here if the product is absent, since the lines below go through the pointer.
    ASSERT_NE(es, nullptr);
    ASSERT_EQ(es->children.size(), 3u);
    EXPECT_EQ(es->children[0]->text, "Mar, 2015 [ESH15M15]");  // the spread's key 15H15M sorts first
    // Sorting the visible texts would put Dec before Mar. The keys 15H and 15Z give time order,
    // and the node's text no longer contains them.
    EXPECT_EQ(es->children[1]->text, "Mar, 2015 [ESH5]");
    EXPECT_EQ(es->children[2]->text, "Dec, 2015 [ESZ5]");
    EXPECT_EQ(tree.FindPath("US|CME|Nothing [ZZ]"), nullptr);
    EXPECT_NE(tree.FindPath("EU|EUREX|Dax [FDX.EU]"), nullptr);
    EXPECT_EQ(paths.paths.at("ESZ5"), "US|CME|E-mini [ES]|Dec, 2015 [ESZ5]");
    EXPECT_TRUE(paths.complete);
    // The regions are in text order too: EU comes first although the ES contracts precede FDX in
    // the contract map.
    EXPECT_EQ(tree.Root().children[0]->text, "EU");
    // A later window fills its own tree and keeps the shared map as it is.
    paths.paths["ESZ5"] = "kept";
    CContractTree second;
    BuildContractTree(second, products, contracts, sv, paths);
    EXPECT_EQ(paths.paths.at("ESZ5"), "kept");
}

TEST(DomeContracts, AWindowOpenedBeforeTheFuturesListsLeavesTheSharedMapToTheNextOne) {
    ContractPaths paths;
    CContractTree early;
    // Empty lists must not mark the shared map complete, because a complete map is not filled
    // again and later windows would find no paths.
    BuildContractTree(early, {}, {}, DefaultContractServices(Month), paths);
    EXPECT_FALSE(paths.complete);
    CContractTree later;
    BuildContractTree(later, {{"ES", {"CME", "E-mini"}}}, {{"ESZ5", "15"}}, DefaultContractServices(Month), paths);
    EXPECT_TRUE(paths.complete);
    EXPECT_EQ(paths.paths.at("ESZ5"), "US|CME|E-mini [ES]|Dec, 2015 [ESZ5]");
}
