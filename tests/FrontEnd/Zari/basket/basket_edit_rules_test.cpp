// The basket and line dialogs' rules: a new basket's name checks, the texts empty fields take,
// and the line dialog's order-type and second-price enables.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketEditRules.h"

using namespace tvl::basket;

TEST(BasketEditRules, NewBasketNames)
{
    struct Case { std::string name; bool open, exists; int refused; };
    for (const Case& c : {Case{"", false, false, 2790}, Case{"Tech", false, false, 0}, Case{"Te~ch", false, false, 61902},
                          Case{"a/b", false, false, 61902}, Case{"Tech", true, true, 2758},
                          Case{"Tech", false, true, 2791}})
        EXPECT_EQ(RefuseNewBasketName(c.name, c.open, c.exists), c.refused) << "'" << c.name << "'";
}

TEST(BasketEditRules, EmptyFieldsAreStoredAsTheyShow)
{
    CTemplate basket;
    basket.Path = "/x/Old.txt";
    CTemplateItem fromList;  // as a comma list brings it: only symbol and quantity
    fromList.Symbol = "MSFT";
    fromList.Qty = "100";
    fromList.DeskRecordId = 41;
    ApplyBasketTexts(basket, {"Tech", "", "", "", "", ""}, {fromList}, "Weighted", "<Default>", "Display Default");
    EXPECT_EQ(basket.Path, "/x/Old.txt") << "the file is kept";
    EXPECT_EQ(basket.IndexKind, "Weighted");
    EXPECT_EQ(basket.Multiplier, "1.00");
    EXPECT_EQ(basket.Divisor, "1.00");
    EXPECT_EQ(basket.Percent, "100");
    ASSERT_EQ(basket.Lines.size(), 1u);
    const CTemplateItem& l = *basket.Lines[0];
    EXPECT_EQ(l.Side, "<Default>");
    EXPECT_EQ(l.SecondPrice, "<Default>");
    EXPECT_EQ(l.IndexShares, "0");
    EXPECT_EQ(l.Display, "Display Default");
    EXPECT_EQ(l.Qty, "100");
    EXPECT_EQ(l.ExecBroker, "") << "the broker stays as it is";
    EXPECT_EQ(l.DeskRecordId, 41) << "the desk marks are kept";
}

TEST(BasketEditRules, LineDialogEnables)
{
    struct Case { std::string dest, price; bool type; };
    for (const Case& c : {Case{"BLUE", "<Default>", true}, Case{"BLUE", "Bid", false}, Case{"BLUE", "Bid+0.05", true},
                          Case{"BLUE", "(Ask)", true}, Case{"SWIPE", "190", false}})
        EXPECT_EQ(LineOrderTypeEnabled(c.dest, c.price, "<Default>"), c.type) << c.dest << " " << c.price;
    EXPECT_TRUE(LineSecondPriceEnabled("BLUE", "Stop Limit", "<Default>", {"Stop Limit"}));
    EXPECT_FALSE(LineSecondPriceEnabled("BLUE", "Limit", "<Default>", {"Stop Limit"}));
    EXPECT_FALSE(LineSecondPriceEnabled("SWIPE", "<Default>", "<Default>", {}));
}
