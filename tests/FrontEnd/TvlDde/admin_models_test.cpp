// The rules of the diagnostic windows without widgets: the monitor's flash times, the links tree
// and the debug list's cap.
#include <gtest/gtest.h>

#include "FrontEnd/TvlDde/DebugLines.h"
#include "FrontEnd/TvlDde/LinkTree.h"
#include "FrontEnd/TvlDde/MonitorModel.h"

using namespace tvldde;

TEST(MonitorModel, AFlashLastsHalfASecondFromTheLatestFlash) {
    CMonitorModel m;
    const unsigned doneTimer = CMonitorModel::ByCtrl(1005)->timerId;
    EXPECT_TRUE(m.OnTimer(doneTimer, 500));  // the first tick after opening whitens an idle light
    m.Flash(1005, 1000);
    m.Flash(1005, 1300);
    EXPECT_TRUE(m.IsGreen(1005));
    EXPECT_FALSE(m.OnTimer(doneTimer, 1500));  // 500 ms after the first flash: still green
    EXPECT_TRUE(m.IsGreen(1005));
    EXPECT_TRUE(m.OnTimer(doneTimer, 1800));
    EXPECT_FALSE(m.IsGreen(1005));
    EXPECT_FALSE(m.IsGreen(1006));  // the others never flashed
    m.Flash(4242, 0);               // not an indicator: nothing
    EXPECT_FALSE(m.OnTimer(99, 0));
}

TEST(LinkTree, ConversationsWithQuoteAndPositionLinks) {
    EXPECT_TRUE(BuildLinkTree({}).empty());
    std::vector<std::unique_ptr<CLinks>> convs;
    convs.push_back(std::make_unique<CLinks>());
    convs[0]->AddQuoteLink("IBM", "IBM,1", 1, -1);
    convs[0]->AddQuoteLink("IBM", "IBM,25", 25, -1);
    // A conversation with position links only: the symbol stands under "Quotes" without children.
    convs.push_back(std::make_unique<CLinks>());
    convs[1]->AddPositionLink("MSFT", "A1", "MSFT_A1,54", 54, -1);
    convs[1]->AddPositionLink("MSFT", "A1", "MSFT_A1,67", 67, -1);
    const auto tree = BuildLinkTree(convs);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].text, "Conversation - 2 Links");
    const LinkTreeNode& linked = tree[0].children.at(0);
    EXPECT_EQ(linked.text, "Linked Items");
    EXPECT_TRUE(linked.expanded);
    const LinkTreeNode& ibm = linked.children.at(0).children.at(0);
    EXPECT_EQ(ibm.text, "IBM");
    ASSERT_EQ(ibm.children.size(), 2u);
    EXPECT_EQ(ibm.children[0].text, "Last Price");
    EXPECT_EQ(ibm.children[0].children.at(0).text, "IBM,1");  // the item's name in place of a handle
    EXPECT_EQ(ibm.children[1].text, "Type 25");

    const LinkTreeNode& quotes = tree[1].children.at(0).children.at(0);
    const LinkTreeNode& positions = tree[1].children.at(0).children.at(1);
    ASSERT_EQ(quotes.children.size(), 1u);
    EXPECT_EQ(quotes.children[0].text, "MSFT");
    EXPECT_TRUE(quotes.children[0].children.empty());
    ASSERT_EQ(positions.children.size(), 1u);
    EXPECT_EQ(positions.children[0].text, "A1");
    ASSERT_EQ(positions.children[0].children.size(), 2u);
    EXPECT_EQ(positions.children[0].children[0].text, "Pos");
    EXPECT_TRUE(positions.children[0].children[0].children.empty());
    EXPECT_EQ(positions.children[0].children[1].text, "Type 67");
}

TEST(DebugLines, KeepsTheNewestThousandLines) {
    CDebugLines d;
    for (std::size_t i = 0; i < CDebugLines::kMaxLines; ++i) EXPECT_FALSE(d.Add(std::to_string(i)));
    EXPECT_TRUE(d.Add("last"));
    ASSERT_EQ(d.Lines().size(), CDebugLines::kMaxLines);
    EXPECT_EQ(d.Lines().front(), "1");
    EXPECT_EQ(d.Lines().back(), "last");
    d.Clear();
    EXPECT_TRUE(d.Lines().empty());
}
