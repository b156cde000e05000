// A basket's shares and values: lot rounding, the selected basket's edits, the window quantity, and
// the quotes a line lacks; the symbol counts of the open baskets.
#include <gtest/gtest.h>

#include <cmath>

#include "FrontEnd/Zari/basket/BasketBook.h"
#include "FrontEnd/Zari/basket/BasketRecalc.h"

using namespace tvl::basket;

namespace {
std::unique_ptr<CTemplate> RecalcBasketOf(std::string name, std::initializer_list<std::pair<const char*, const char*>> lines)
{
    auto b = std::make_unique<CTemplate>();
    b->Name = std::move(name);
    for (const auto& [sym, qty] : lines) {
        auto i = std::make_unique<CTemplateItem>();
        i->Symbol = sym;
        i->Qty = qty;
        b->Lines.push_back(std::move(i));
    }
    return b;
}
} // namespace

TEST(BasketRecalc, RoundToLot)
{
    // Past the int range no order can carry the quantity: no shares, a bad line, never a wrapped count.
    const std::pair<double, int> at100[] = {{99, 99},           {149, 100},          {150, 200},
                                            {250, 300},         {99.5, 100},         {0, 0},
                                            {2147483600, 2147483600}, {2147483647, 2147483600}, {3e9, 0},
                                            {1e12, 0},          {-1e12, 0},          {std::nan(""), 0}};
    // Halves go up, so 150 gives 200 and 250 gives 300. A quantity below one lot is rounded to
    // whole shares instead: 99 stays 99 and is not raised to 100. 2147483647 is 47 above a lot, so
    // it rounds down and stays inside the int range.
    for (const auto& [qty, shares] : at100)
        EXPECT_EQ(RoundToLot(qty, 100), shares) << qty;
    EXPECT_EQ(RoundToLot(149, 0), 149) << "no lot keeps the quantity";
    // A negative lot acts like none: the quantity is merely rounded to a whole number.
    EXPECT_EQ(RoundToLot(150.6, -5), 151);
    EXPECT_EQ(RoundToLot(2147483647, 1), 2147483647);
}

TEST(BasketRecalc, AQuantityPastTheIntRangeLeavesTheTotalsWhole)
{
    // The two good lines add up to 4294966000, about twice what an int holds, so the total needs a
    // wider type; 2LL does the same for the expected value.
    auto b = RecalcBasketOf("B1", {{"IBM", "1e12"}, {"MSFT", "2147483000"}, {"AAPL", "2147483000"}});
    RecalcInputs in;
    in.lot = 1;
    // An empty quote lookup is allowed; shares are worked out without prices.
    RecalcBasket(*b, in, nullptr);
    EXPECT_EQ(b->Lines[0]->Shares, 0) << "refused as a bad line";
    EXPECT_EQ(b->SharesTotal, 2LL * 2147483000) << "two int lines sum past the int range";
}

TEST(BasketRecalc, SharesAndTotals)
{
    // MSFT holds the window's default text in place of a number and so takes in.qty, 300. NOQ is a
    // symbol the lookup has no quote for.
    auto b = RecalcBasketOf("B1", {{"IBM", "150"}, {"MSFT", "<Default>"}, {"NOQ", "10"}});
    b->Percent = "50";
    RecalcInputs in;
    in.qty = "300";
    in.lot = 100;
    in.windowValueText = "<Default>";
    in.noneText = "<None>";
    const QuoteLookup quotes = [](const std::string& s) {
        if (s == "IBM")
            return BasketQuote{true, 10.0, 9.0, 11.0};
        if (s == "MSFT")
            return BasketQuote{true, 0.0, 2.0, 3.0};  // no last yet
        return BasketQuote{};
    };
    RecalcBasket(*b, in, quotes);
    // The empty multiplier and divisor are filled in on the basket itself, not just assumed for
    // the calculation.
    EXPECT_EQ(b->Multiplier, "1.00");
    EXPECT_EQ(b->Divisor, "1.00");
    // 150 at 50 percent is 75, less than a lot of 100, so it is not rounded to 100.
    EXPECT_EQ(b->Lines[0]->Shares, 75) << "below 100 the lot is 1";
    // 300 at 50 percent is 150, which rounds up to two lots.
    EXPECT_EQ(b->Lines[1]->Shares, 200) << "the window's quantity, halved, in whole lots";
    EXPECT_EQ(b->Lines[2]->Shares, 5);
    EXPECT_EQ(b->LineCount, 3);
    EXPECT_EQ(b->SharesTotal, 280);
    // This total uses the quantities before the percent is applied: 150 + 300 + 10 = 460, while
    // the shares add up to 75 + 200 + 5 = 280.
    EXPECT_DOUBLE_EQ(b->QtyTotal, 460);
    // IBM alone counts here, 75 * 10; the last price of 0 for MSFT adds nothing, although its bid
    // and ask do count below.
    EXPECT_DOUBLE_EQ(b->ValueLast, 750);
    EXPECT_DOUBLE_EQ(b->ValueBid, 75 * 9.0 + 200 * 2.0);
    EXPECT_DOUBLE_EQ(b->ValueAsk, 75 * 11.0 + 200 * 3.0);
    EXPECT_TRUE(b->QuoteMissing);

    // The edits apply because this name matches the basket's. 150 * 2 at 100 percent gives 300,
    // where the stored percent would give 150.
    in.selectedName = "B1";
    in.multiplier = "2";
    in.percent = "100";
    RecalcBasket(*b, in, quotes);
    EXPECT_EQ(b->Lines[0]->Shares, 300) << "the selected basket takes the edits";
    EXPECT_EQ(b->Percent, "50") << "its stored percent stays";
}

TEST(BasketRecalc, SymbolCountsNeverGoBelowZero)
{
    CBasketBook book;
    // IBM stands on two lines and is counted once for each, so its count is 2 before the release.
    auto b = RecalcBasketOf("B1", {{"IBM", "1"}, {"IBM", "2"}});
    b->IndexSymbol = "SPX";
    ASSERT_TRUE(book.Add(std::move(b)));
    EXPECT_FALSE(book.Add(RecalcBasketOf("B1", {}))) << "a name is open once";
    EXPECT_EQ(book.RefsOf("IBM"), 2);
    // Taking the basket out hands it to the caller, who then passes it to ReleaseSymbolRefs; it
    // has to stay alive until that call is done.
    auto taken = book.Take("B1");
    ASSERT_TRUE(taken);
    book.ReleaseSymbolRefs(*taken);
    EXPECT_EQ(book.RefsOf("IBM"), 0);
    // The predicate names symbols still needed elsewhere. SPX is held back by it, and IBM is
    // returned once although it was counted twice.
    const auto unused = book.TakeUnusedSymbols([](const std::string& s) { return s == "SPX"; });
    EXPECT_EQ(unused, (std::vector<std::string>{"IBM"})) << "a symbol a server basket holds stays";
    EXPECT_EQ(book.RefsOf("SPX"), 0);
}
