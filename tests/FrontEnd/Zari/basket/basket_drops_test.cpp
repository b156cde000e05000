// Drops on the basket window: desk orders become lines tied to their desk records (the quantity
// the settings choose, the default destination as the window's), over-long fields refuse the drop,
// and a grid payload gives its symbols.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketDrops.h"
#include "gui/payload/DragAndDropInfo.h"

using namespace tvl::basket;

TEST(BasketDrops, DeskOrdersBecomeLines)
{
    // '|' separates the records and '~' the fields. After the _TVL tag come side, symbol, price,
    // quantity, account, desk record id and flag, with the destination further on. The second
    // record has no closing '|' and still counts.
    const std::string text = "_TVL~BUY~IBM~185.5~300~DEMO-CASH~41~1~DAY~<Use Global Default>~|"
                             "_TVL~SELL~MSFT~MKT~100~DEMO-MARGIN~42~0~IOC~BLUE~";
    // The callback receives the desk record id and the dragged quantity and returns the one to
    // use: order 41 was dragged with 300 and becomes 250, order 42 keeps its 100.
    auto basket = BasketFromDeskDrop(text, "<Default>", [](int id, int dragged) { return id == 41 ? 250 : dragged; });
    ASSERT_TRUE(basket);
    ASSERT_EQ(basket->Lines.size(), 2u);
    const CTemplateItem& a = *basket->Lines[0];
    EXPECT_EQ(a.Symbol, "IBM");
    EXPECT_EQ(a.Side, "BUY");
    EXPECT_EQ(a.Qty, "250") << "the quantity the desk setting chooses";
    // The desk's own default wording is replaced by the default text passed as second argument, so
    // the window recognises the line as a default one.
    EXPECT_EQ(a.Destination, "<Default>");
    EXPECT_EQ(a.Account, "DEMO-CASH");
    EXPECT_EQ(a.DeskRecordId, 41);
    EXPECT_TRUE(a.FromDesk && a.DeskFlag);
    const CTemplateItem& b = *basket->Lines[1];
    EXPECT_EQ(b.Qty, "100");
    EXPECT_EQ(b.Destination, "BLUE");
    EXPECT_FALSE(b.DeskFlag);

    const std::string longSymbol = "_TVL~BUY~" + std::string(60, 'X') + "~1~1~BLUE~1~0~DAY~A~";
    EXPECT_FALSE(BasketFromDeskDrop(longSymbol, "<Default>", {})) << "a field longer than a desk field refuses the drop";
    // A plain comma list has no _TVL tag and gives no basket here.
    EXPECT_FALSE(BasketFromDeskDrop("IBM,100", "<Default>", {}));
}

TEST(BasketDrops, GridPayloadSymbols)
{
    CDragAndDropInfo info;
    // The lists run in parallel: index i in each belongs to the same dragged row. An entry pairs
    // the first list with the second; the third does not appear in the results.
    info.m_lstFirst = {"IBM", "MSFT"};
    info.m_lstSecond = {"IBM US", "MSFT US"};
    info.m_lstThird = {"1", "2"};
    EXPECT_EQ(SymbolsFromGridDrop(info.IncodeFixString()), (std::vector<std::string>{"IBM", "MSFT"}));
    const auto entries = GridDropEntries(info.IncodeFixString());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"MSFT", "MSFT US"})) << "the pair the automation clients hear of";
    EXPECT_TRUE(SymbolsFromGridDrop("no payload").empty());
}
