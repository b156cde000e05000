// The subscription tables window's content without a widget: the five branches over real tables,
// the counters (no division by zero at start-up) and how a resize moves its controls.
#include "FrontEnd/Zari/dialogs/RegTableRules.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "utility/registry/RegConnection.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;
using M = MsgTypes;

namespace {

// The kind is set here so that the table sees a window registration. The name is for the test's
// own lookup function.
struct NamedWindow : CRegBase {
    explicit NamedWindow(std::string n) : name(std::move(n)) { m_nRegKind = RegKindWindow; }
    std::string name;
};
// Send reports success without sending anything, so a connection can be registered without a
// network.
struct NamedConnection : CRegConnection {
    explicit NamedConnection(std::string n) : name(std::move(n)) {}
    bool Send(const char*, int, bool) override { return true; }
    std::string name;
};

RegTreeNode Leaf(const std::string& text) { return {text, {}}; }

TEST(RegistrationTree, FiveBranchesOverTheTablesAsTheyStand)
{
    NamedWindow ladder("Price Ladder"), watch("Stock Watch");
    NamedConnection bridge("Spreadsheet Link");
    CRegTable windows;
    COldRegistration satellites;
    // Two windows on the same key and message share one message node, and a window registered for
    // two messages appears under both.
    windows.Register("IBM@E", M::QuoteMsg, &ladder);
    windows.Register("IBM@E", M::QuoteMsg, &watch);
    windows.Register("IBM@E", M::TradeUpdateMsg, &watch);
    satellites.Register("MSFT@E", M::QuoteMsg, &bridge);

    RegTreeSources src;
    src.windows = &windows;
    src.satellites = &satellites;
    // The null window is left out of the tree, and a spread without windows still gets its own
    // node.
    src.spreads = {{"IBM:MSFT", {&watch, nullptr}}, {"AA:BB", {}}};
    src.automation = {{"AAPL@E", {{static_cast<int>(M::QuoteMsg), {7, 9}}}}};
    src.quoteServers = {{"-QUOTES-", {{"127.0.0.1", 7001}, {"10.0.0.2", 7002}}}};
    // The cast holds only because every window put into these sources is a NamedWindow. The same
    // goes for the connections below.
    src.windowName = [](const CRegBase* w) { return static_cast<const NamedWindow*>(w)->name; };
    src.connectionName = [](const CRegConnection* c) { return static_cast<const NamedConnection*>(c)->name; };
    src.subscriberName = [](int id) { return "Subscriber " + std::to_string(id); };

    const std::vector<RegTreeNode> tree = BuildRegistrationTree(src);
    const std::string quote = ToString(M::QuoteMsg), trade = ToString(M::TradeUpdateMsg);
    const std::vector<RegTreeNode> want = {
        {"Sockets", {{"MSFT@E", {{quote, {Leaf("Spreadsheet Link")}}}}}},
        {"Frames", {{"IBM@E", {{quote, {Leaf("Price Ladder"), Leaf("Stock Watch")}}, {trade, {Leaf("Stock Watch")}}}}}},
        {"Spreads", {{"IBM:MSFT", {Leaf("Stock Watch")}}, Leaf("AA:BB")}},
        {"ActiveX", {{"AAPL@E", {{quote, {Leaf("Subscriber 7"), Leaf("Subscriber 9")}}}}}},
        {"QCS", {{"-QUOTES-", {Leaf("127.0.0.1:7001"), Leaf("10.0.0.2:7002")}}}},
    };
    // The whole tree is compared at once, so a change in the order of siblings fails as well as a
    // missing node.
    EXPECT_EQ(tree, want);
}

TEST(RegistrationTree, TwoKeysEachGetTheirOwnNode)
{
    NamedWindow a("A");
    CRegTable windows;
    windows.Register("IBM@E", M::QuoteMsg, &a);
    windows.Register("MSFT@E", M::QuoteMsg, &a);
    windows.Register("MSFT@E", M::TradeUpdateMsg, &a);
    RegTreeSources src;
    src.windows = &windows;
    src.windowName = [](const CRegBase*) { return std::string("A"); };
    // Index 1 is the Frames branch, as the branches have a fixed order even when the other sources
    // are empty.
    const RegTreeNode frames = BuildRegistrationTree(src)[1];
    ASSERT_EQ(frames.children.size(), 2u);
    // The keys are told apart by text and not by position: MSFT@E has two messages, IBM@E one. A
    // node shared between keys would give wrong counts.
    for (const RegTreeNode& key : frames.children)
        EXPECT_EQ(key.children.size(), key.text == "MSFT@E" ? 2u : 1u) << key.text;
}

TEST(RegistrationTree, NoTablesGiveBareRoots)
{
    // Default sources have no tables or lookup functions, and the five branches are still built,
    // with nothing under them.
    const std::vector<RegTreeNode> tree = BuildRegistrationTree({});
    const std::vector<RegTreeNode> want = {Leaf("Sockets"), Leaf("Frames"), Leaf("Spreads"), Leaf("ActiveX"), Leaf("QCS")};
    EXPECT_EQ(tree, want);
}

TEST(RegistrationCounts, RatesAndSymbolCounts)
{
    // The second number is divided by the third, the seconds: 1200 / 60 = 20. With 0 seconds the
    // 17 stays 17, as if one second had passed.
    const struct {
        RegCounts in;
        RegCountTexts want;
    } cases[] = {
        {{53, 1200, 60, 40, 3, 0}, {"10 quotes/s", "20 quotes/s", "40 symbols", "3 (+ 0) symbols"}},
        // Opened within the first second: the average is not divided by zero.
        {{4, 17, 0, 0, 0, 0}, {"0 quotes/s", "17 quotes/s", "0 symbols", "0 (+ 0) symbols"}},
        // Counts beyond 32 bits stay whole.
        {{0, 10'000'000'000LL, 2, 0, 0, 0}, {"0 quotes/s", "5000000000 quotes/s", "0 symbols", "0 (+ 0) symbols"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegistrationCountTexts(c.in), c.want) << c.in.runningMessages;
}

TEST(RegistrationLayout, TreeGrowsAndTheRestMovesByHalfTheWidth)
{
    // The rectangles hold left, top, width and height. The tree keeps its corner and takes the
    // whole change: 504 + 100 = 604 and 300 + 40 = 340.
    EXPECT_EQ(GrownTreeRect({8, 8, 504, 300}, 100, 40), (RegRect{8, 8, 604, 340}));
    EXPECT_EQ(MovedControlRect({124, 318, 80, 20}, 100, 40), (RegRect{174, 358, 80, 20}));
    // Half of an odd negative width is cut toward zero: -31 / 2 is -15, so 124 becomes 109.
    // Rounding down would give 108. The height change applies in full.
    EXPECT_EQ(MovedControlRect({124, 318, 80, 20}, -31, -10), (RegRect{109, 308, 80, 20}));
    // The decision rests on the button's present text being the expand text, so the caption itself
    // holds the state.
    EXPECT_TRUE(ExpandAllIsNext("Expand All", "Expand All"));
    EXPECT_FALSE(ExpandAllIsNext("Collapse All", "Expand All"));
}

} // namespace
