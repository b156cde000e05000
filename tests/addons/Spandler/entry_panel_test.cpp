// The entry panel's rules without a window: arrow steps, letter keys, the symbol's case, the total,
// the slice count, the option set-up on leaving the symbol, and the desk-order drop.
#include "addons/Spandler/core/EntryPanel.h"
#include "addons/Spandler/core/OptionSymbol.h"

#include <gtest/gtest.h>

using namespace tvl::spandler;

// The panel runs here with its outside calls replaced: destinations come from a fixed list and
// message texts collect in boxes. Tests set a field directly or through its setter, call the
// method for the event, and read what the panel derived from it. Times and interval give the slice
// count, and count and quantity give the total, so the tests set the span as well as the fields.
struct PanelFixture : ::testing::Test {
    EntryPanel p;
    std::vector<std::string> boxes;
    void SetUp() override {
        p.loadDestinations = [] { return std::vector<std::string>{"ARCA", "NYSE"}; };
        p.showMessage = [this](const std::string& t) { boxes.push_back(t); };
        p.defaults.ListedDest = "NYSE";
        p.defaults.OtcDest = "ARCA";
        p.defaults.BuyPrice = "(Bid)";
        p.defaults.SellPrice = "(Ask)";
        p.FillFixedLists();
    }
    // Today at 08:30 to the given minutes later.
    void Span(int minutes) {
        // A fixed day number instead of the clock's date, so the results do not depend on when the
        // test runs. Span(390) gives 08:30 to 15:00; a negative count puts the end before the
        // start.
        const std::int64_t day = 20000LL * 86400;
        p.SetTimes(day + 8 * 3600 + 1800, day + 8 * 3600 + 1800 + minutes * 60);
    }
};

TEST(EntryKeys, ArrowStepsOfTheNumericFields) {
    struct Case {
        // A pointer to the step function lets one loop test several fields. An empty want means
        // that the key has no effect on that field.
        std::optional<std::string> (*step)(std::string_view, StepKey);
        const char* from;
        StepKey key;
        std::optional<std::string> want;
    };
    // Interval and slices do not step down below 1, nor quantity below 0: 50 less 100 gives 0. Up
    // and Down move a quantity by 100, Left and Right by 1000, and "1000abc" counts as its leading
    // number, 1000.
    const Case cases[] = {
        {StepInterval, "", StepKey::Down, "1"},      {StepInterval, "0", StepKey::Up, "1"},
        {StepInterval, "1", StepKey::Down, "1"},     {StepInterval, "9", StepKey::Up, "10"},
        {StepInterval, "5", StepKey::Left, {}},      {StepSlices, "", StepKey::Up, "1"},
        {StepInterval, "-5", StepKey::Up, "-4"},     {StepSlices, "0.5", StepKey::Down, "1"},
        {StepSlices, "-0.5", StepKey::Up, "0.5"},
        {StepQuantity, "2500", StepKey::Left, "1500"}, {StepQuantity, "50", StepKey::Down, "0"},
        {StepQuantity, "", StepKey::Left, "0"},      {StepQuantity, "", StepKey::Down, "0"},
        {StepQuantity, "", StepKey::Up, "100"},      {StepQuantity, "", StepKey::Right, "1000"},
        {StepQuantity, "1000abc", StepKey::Up, "1100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.step(c.from, c.key), c.want) << c.from;
    // Without a key, an empty modifier becomes "0.00" and a filled one is left alone. Unlike a
    // quantity, it may step below zero.
    EXPECT_EQ(StepModifier("", std::nullopt), "0.00");
    EXPECT_EQ(StepModifier("0.00", StepKey::Down), "-0.01");
    EXPECT_EQ(StepModifier("", StepKey::Up), "0.01");
    EXPECT_EQ(StepModifier("0.25", std::nullopt), std::nullopt);
}

TEST(EntryKeys, LettersAndTheSymbolsCase) {
    EXPECT_EQ(SideForLetter('b'), "BUY");
    EXPECT_EQ(SideForLetter('T'), "SHORT");
    EXPECT_EQ(SideForLetter('x'), std::nullopt);
    EXPECT_EQ(PriceForLetter('l'), "(Last)");
    EXPECT_EQ(PriceForLetter('x'), std::nullopt);
    EXPECT_EQ(ExpirationActionForLetter('u'), "U - Update to Current Price");
    // Plain typing gives upper case, Shift lower case; other characters upper.
    EXPECT_EQ(SymbolCase('a'), 'A');
    EXPECT_EQ(SymbolCase('B'), 'b');
    EXPECT_EQ(SymbolCase('.'), '.');
    // "2.5" counts as 2 before the product, hence 4 and not 5. 100000 times 100000 is ten thousand
    // million, beyond 32 bits, and gives an empty total.
    EXPECT_EQ(TotalQuantity("100", "5"), "500");
    EXPECT_EQ(TotalQuantity("", "5"), "");
    EXPECT_EQ(TotalQuantity("2.5", "2"), "4");
    EXPECT_EQ(TotalQuantity("100000", "100000"), "");
}

TEST_F(PanelFixture, SliceCountFollowsIntervalQuantityAndSpan) {
    // 390 minutes at one slice every 10 give 39, and 100 shares in each give 3900.
    p.inter = "10";
    Span(390);
    EXPECT_EQ(p.slices, "39");
    EXPECT_TRUE(p.slicesComputed);
    p.SetQuantity("100");
    EXPECT_EQ(p.totalQty, "3900");
    p.SetInterval("0");
    EXPECT_EQ(p.slices, "39") << "an interval of 0 leaves the count";
    p.SetInterval("abc");
    EXPECT_EQ(p.totalQty, "") << "a conversion failure empties the total";
    p.SetInterval("10");
    Span(-5);
    // Exactly one box also shows that the interval of 0 and the "abc" above raised no message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Start time is after end time.");
    p.SlicesKey(StepKey::Up);
    EXPECT_FALSE(p.slicesComputed) << "a key in the count takes back its blue";
}

TEST_F(PanelFixture, LeavingTheSymbolSetsUpStockOrOption) {
    // Side and price are set first because leaving the symbol looks at both: SHORT takes the sell
    // default, "(Ask)", in place of MKT.
    p.side.text = "SHORT";
    p.price.text = "MKT";
    // In this old style of option symbol the last two letters carry the terms: A is a January call
    // and E a strike of 25.
    p.sym = "XYZAE.O";
    p.SymbolLeft(2026, 3);
    EXPECT_TRUE(p.optionOrder);
    EXPECT_EQ(p.dest.items, OptionExchanges());
    EXPECT_EQ(p.dest.text, "");
    EXPECT_TRUE(p.strike.enabled && p.pc.enabled && p.oc.captionEnabled);
    EXPECT_EQ(p.covered.text, "Covered");
    EXPECT_EQ(p.oc.text, "Open");
    EXPECT_EQ(p.pc.text, "Call");
    EXPECT_EQ(p.strike.text, "25");
    EXPECT_EQ(p.price.text, "(Ask)") << "the side's default price replaces MKT";

    // Too short to hold the two letters: one message, an empty strike list, and the strike stays
    // open for entry.
    p.sym = "AB.O";
    p.SymbolLeft(2026, 3);
    ASSERT_EQ(boxes, std::vector<std::string>{"Error decoding option symbol."});
    EXPECT_TRUE(p.strike.items.empty());
    EXPECT_TRUE(p.strike.enabled);

    // The long form spells out its terms: 101120 is 20 November 2010, C a call. Strike, expiry and
    // type are therefore locked.
    p.sym = "XYZ 101120C00125000.O";
    p.SymbolLeft(2026, 3);
    EXPECT_FALSE(p.strike.enabled || p.exp.enabled || p.pc.enabled);
    EXPECT_TRUE(p.strike.captionEnabled && p.covered.enabled);
    EXPECT_EQ(p.exp.text, "20101120");

    // Up to three letters take the listed default, four the OTC one, and an empty symbol counts as
    // listed. The panel comes from an option here, so the loop also checks that the option fields
    // are cleared.
    for (auto [sym, dest] : {std::pair{"ABC", "NYSE"}, {"ABCD", "ARCA"}, {"", "NYSE"}}) {
        p.sym = sym;
        p.SymbolLeft(2026, 3);
        EXPECT_EQ(p.dest.text, dest) << sym;
        EXPECT_FALSE(p.optionOrder);
        EXPECT_EQ(p.dest.items, (std::vector<std::string>{"ARCA", "NYSE"}));
        EXPECT_FALSE(p.strike.enabled || p.oc.captionEnabled);
        EXPECT_EQ(p.covered.text, "");
    }
}

TEST_F(PanelFixture, ADeskDropFillsThePanelForSlicing) {
    p.defaults.Interval = 10;
    Span(30);
    // The fields between the tildes are side, symbol, price, quantity, account, record id and the
    // no-forward flag; SSHRT becomes SHORT.
    ASSERT_TRUE(p.Drop("_TVL~SSHRT~XYZ~(Bid)~1000~DEMO1~77~1~DAY~<Use Global Default>~|"));
    EXPECT_EQ(p.side.text, "SHORT");
    EXPECT_EQ(p.sym, "XYZ");
    EXPECT_EQ(p.price.text, "(Bid)");
    EXPECT_EQ(p.acct.text, "DEMO1");
    EXPECT_EQ(p.dest.text, "NYSE");
    EXPECT_EQ(p.inter, "10");
    EXPECT_EQ(p.slices, "3");
    // 1000 over 3 slices is 333 each, 999 in all. The odd share is not handed out, which is why
    // the caption keeps showing the desk's 1000.
    EXPECT_EQ(p.qty, "333");
    EXPECT_EQ(p.totalQty, "999");
    EXPECT_EQ(p.deskCaption, "Desk: 1000");
    EXPECT_TRUE(p.deskCaptionShown);
    EXPECT_EQ(p.desk.recordId, 77);
    EXPECT_TRUE(p.desk.noForward);

    // No slice in the span: the quantity stays empty and the total is the desk's.
    Span(5);
    // Five minutes hold no 10-minute slice, so there is no count to divide by. This text also ends
    // after the flag, which is enough to be accepted.
    ASSERT_TRUE(p.Drop("_TVL~BUY CVR~ABCD~10.5~400~A2~8~0~|"));
    EXPECT_EQ(p.side.text, "BUY CVR");
    EXPECT_EQ(p.dest.text, "ARCA");
    EXPECT_EQ(p.qty, "");
    EXPECT_EQ(p.totalQty, "400");
    EXPECT_FALSE(p.desk.noForward);

    // Not a desk order, or one cut short: nothing changes.
    // A quantity or record id beyond 32 bits would show as "Desk: 0": refused too.
    for (const char* bad : {"TVL~BUY~IBM~1~100~A~1~0~", "hello", "_TVL~BUY~IBM~1~100~A~1",
                            "_TVL~BUY~IBM~1~2147483648~A~1~0~", "_TVL~BUY~IBM~1~100~A~99999999999~0~"})
        EXPECT_FALSE(p.Drop(bad)) << bad;
    // ABCD is left from the accepted drop; four of the refused texts name IBM.
    EXPECT_EQ(p.sym, "ABCD");
}
