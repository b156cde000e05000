// The basket and line dialogs' rules: a new basket's name checks, the texts empty fields take,
// and the line dialog's order-type and second-price enables.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketEditRules.h"

using namespace tvl::basket;

TEST(BasketEditRules, NewBasketNames)
{
    // A refused value of 0 means the name is accepted; the other values tell the reasons apart.
    // The row with both open and exists set expects 2758, not 2791, so the open basket is tested
    // before the existing one.
    struct Case { std::string name; bool open, exists; int refused; };
    for (const Case& c : {Case{"", false, false, 2790}, Case{"Tech", false, false, 0}, Case{"Te~ch", false, false, 61902},
                          Case{"a/b", false, false, 61902}, Case{"Tech, Growth", false, false, 61902},
                          Case{"Tech.Growth", false, false, 61902}, Case{"Tech", true, true, 2758},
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
    // Here all basket texts but the name are empty, and the line has just a symbol and a quantity.
    // The last three arguments supply the words that empty fields take: the index kind, the
    // general default and the display default.
    ApplyBasketTexts(basket, {"Tech", "", "", "", "", ""}, {fromList}, "Weighted", "<Default>", "Display Default");
    EXPECT_EQ(basket.Path, "/x/Old.txt") << "the file is kept";
    EXPECT_EQ(basket.IndexKind, "Weighted");
    // These defaults are neutral: a factor of 1, a divisor of 1 and 100 percent leave the
    // quantities as they are.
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
    // A bare Bid turns the order type off, while Bid with an offset or Ask in parentheses leaves
    // it on, so the whole price text counts and not just the word in it.
    for (const Case& c : {Case{"BLUE", "<Default>", true}, Case{"BLUE", "Bid", false}, Case{"BLUE", "Bid+0.05", true},
                          Case{"BLUE", "(Ask)", true}, Case{"SWIPE", "190", false}})
        EXPECT_EQ(LineOrderTypeEnabled(c.dest, c.price, "<Default>"), c.type) << c.dest << " " << c.price;
    // The last argument lists the order types that need a second price. Stop Limit is in it and
    // Limit is not, which is the whole difference between these two calls.
    EXPECT_TRUE(LineSecondPriceEnabled("BLUE", "Stop Limit", "<Default>", {"Stop Limit"}));
    EXPECT_FALSE(LineSecondPriceEnabled("BLUE", "Limit", "<Default>", {"Stop Limit"}));
    EXPECT_FALSE(LineSecondPriceEnabled("SWIPE", "<Default>", "<Default>", {}));
}

TEST(BasketEditRules, SpinButtonsStepWithinTheirBounds)
{
    struct Case { std::string text; bool up; std::string mult, pct; };
    // The multiplier moves by 0.01 and stops at 0: 0.005 down would be -0.005 and becomes "0". The
    // percent moves by 1 and is held between 1 and 100, so 250 down gives 100 and not 249. A text
    // that is no number counts as 0, hence 0.01 and 1 for "abc".
    for (const Case& c : {Case{"1.00", true, "1.01", "2"}, Case{"0.005", false, "0", "1"}, Case{"0", false, "0", "1"},
                          Case{"100", true, "100.01", "100"}, Case{"250", false, "249.99", "100"},
                          Case{"abc", true, "0.01", "1"}}) {
        EXPECT_EQ(StepMultiplierText(c.text, c.up), c.mult) << c.text << (c.up ? " up" : " down");
        EXPECT_EQ(StepPercentText(c.text, c.up), c.pct) << c.text << (c.up ? " up" : " down");
    }
}

TEST(BasketEditRules, LineListSortsByFieldsAndSideWords)
{
    LineSortState sort;
    sort.Click(3);
    EXPECT_TRUE(sort.Ascending);
    sort.Click(3);
    EXPECT_FALSE(sort.Ascending) << "a second click on the column turns the direction";
    sort.Click(3);
    EXPECT_TRUE(sort.Ascending);
    sort.Click(0);
    EXPECT_EQ(sort.Column, 0);
    EXPECT_TRUE(sort.Ascending) << "another column sorts ascending";

    auto line = [](const std::string& sym, const std::string& qty, const std::string& shares) {
        CTemplateItem l;
        l.Symbol = sym;
        l.Qty = qty;
        l.IndexShares = shares;
        return l;
    };
    // The three rows are chosen so that number order, character order and the order in the vector
    // all differ, and the joined symbols show which rule was used.
    std::vector<CTemplateItem> rows{line("b", "10", "1.5"), line("B", "9", "0.25"), line("a", "", "nan")};
    auto symbols = [&] {
        std::string s;
        for (const CTemplateItem& l : rows)
            s += l.Symbol;
        return s;
    };
    sort = {};
    sort.Click(3);
    // Compared as texts, "10" would come before "9"; the numeric sort puts it last.
    SortLineRows(rows, sort);
    EXPECT_EQ(symbols(), "aBb") << "quantities as numbers: empty, 9, 10";
    sort.Click(3);
    SortLineRows(rows, sort);
    EXPECT_EQ(symbols(), "bBa");
    // Column 9 is new to the state, so the direction returns to ascending although column 3 was
    // last sorted descending.
    sort.Click(9);
    SortLineRows(rows, sort);
    EXPECT_EQ(symbols(), "aBb") << "index shares as real numbers, a text that is none first";
    // 'B' has a lower character code than 'a' and 'b', so capitals come first and no case folding
    // takes place.
    sort.Click(0);
    SortLineRows(rows, sort);
    EXPECT_EQ(symbols(), "Bab") << "texts by character code";

    struct SideCase { std::string side; int kind; };
    // The side is recognised by the word it begins with, so additions such as " CVR" or "+" do not
    // matter. Case does: "buy" gives 0, the kind for no known side.
    for (const SideCase& c : {SideCase{"BUY", 1}, SideCase{"BUY CVR", 1}, SideCase{"SELL+", 2}, SideCase{"SSHRT EX", 3},
                              SideCase{"buy", 0}, SideCase{"", 0}})
        EXPECT_EQ(LineSideKind(c.side, "BUY", "SELL", "SSHRT"), c.kind) << c.side;
}
