// Default quantities by side and position, position defaults, the price, account and destination
// chains, and the hotkey quantity codes.
#include "FrontEnd/Zari/level1/core/L1OrderRules.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

#include <gtest/gtest.h>

namespace {

// Checks how CL1OrderRules picks the quantity, side, price, account and destination of a new
// order. Each answer comes from a chain of sources in which a more specific one, such as the
// opener or a value kept for the symbol, beats the window's options. The rules object sees later
// changes to the options and the fake context, so the tests build it once and then add one source
// at a time, usually from weakest to strongest.
TEST(L1OrderRules, DefaultQtyByPosition)
{
    struct Case {
        // A positive qtyToClose is a percentage of the position, a negative one a fixed quantity:
        // 50 of 300 gives 150, -200 gives 200. With qtyToInc -1, adding fills the position up to
        // the next multiple of qtyToOpen, so 250 short needs 50 more to reach 300.
        int position, qtyToClose, qtyToInc, qtyToOpen;
        // Rounds a closing quantity up to full hundreds: 250 at 50 percent is 125, which becomes
        // 200. For a position of 80 the result stays 40.
        bool roundUp;
        const char* side;
        int expect;
    } cases[] = {
        {300, 50, 100, 100, false, "SELL", 150},
        {300, 50, 100, 100, true, "SELL", 200},
        {250, 50, 100, 100, true, "SELL", 200},
        {80, 50, 100, 100, true, "SELL", 40},
        {300, 33, 100, 100, false, "SELL", 99},
        {300, -200, 100, 100, false, "SELL", 200},
        {-250, 50, 100, 100, false, "BUY", 125},  // closing a short
        {-250, 50, -1, 100, false, "SSHRT", 50},  // adding: up to 300
        {-300, 50, -1, 100, false, "SSHRT", 100}, // already a multiple: one more lot
        {-250, 50, -1, 0, false, "SSHRT", 0},     // nothing to round to
        {-250, 50, -1, -5, false, "SSHRT", 0},
        {0, 50, 100, 300, false, "BUY", 300},
        {200, 50, 70, 100, false, "BUY", 70},
    };
    // Left empty, so no value kept for the symbol can override the quantity worked out from the
    // options.
    l1test::FakeContext ctx;
    for (const Case& c : cases) {
        CL1OrderOptions o;
        o.QtyToClose = c.qtyToClose;
        o.QtyToInc = c.qtyToInc;
        o.QtyToOpen = c.qtyToOpen;
        o.RoundUp = c.roundUp;
        CL1OrderRules rules(o, ctx);
        EXPECT_EQ(rules.DefaultQty(c.side, "IBM", c.position, false, nullptr), c.expect)
            << c.position << " " << c.side << " close " << c.qtyToClose << " inc " << c.qtyToInc;
    }
}

TEST(L1OrderRules, DefaultQtyPrefersOpenerThenSymbolValues)
{
    l1test::FakeContext ctx;
    CL1OrderOptions o;
    o.QtyToOpen = 100;
    CL1OrderRules rules(o, ctx);
    CL1Opener opener;
    opener.Qty = 700;
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, true, &opener), 700);
    // The opener's quantity counts only when the fourth argument is true; with false the same
    // opener is passed over and QtyToOpen applies.
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, false, &opener), 100);
    ctx.perSym["IBM"] = 40;
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, false, nullptr), 100) << "per-symbol list off";
    o.QtyPerSym = true;
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, false, nullptr), 40);
    // From here each new entry beats the ones before it, although they all stay set: 40 gives way
    // to 10, and then to 5.
    ctx.unit["IBM"] = 10;
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, false, nullptr), 10);
    ctx.orderQty["IBM"] = 5;
    EXPECT_EQ(rules.DefaultQty("BUY", "IBM", 0, false, nullptr), 5);
}

TEST(L1OrderRules, PositionDefaults)
{
    l1test::FakeContext ctx;
    CL1OrderOptions o;
    o.QtyToOpen = 100;
    o.QtyToInc = -1;
    o.QtyToClose = 50;
    CL1OrderRules rules(o, ctx);
    // With no position, the FlatPrice text decides the side: "Flat" buys, while "(Bid)" sells
    // short.
    o.FlatPrice = "Flat";
    EXPECT_EQ(rules.PositionDefaults("IBM", 0).Side, "BUY");
    o.FlatPrice = "(Bid)";
    EXPECT_EQ(rules.PositionDefaults("IBM", 0).Side, "SSHRT");
    EXPECT_EQ(rules.PositionDefaults("IBM", 0).Qty, 100);
    // Adding to 250 with QtyToInc -1 goes up to 300, hence 50.
    auto add = rules.PositionDefaults("IBM", 250);
    EXPECT_EQ(add.Side, "BUY");
    EXPECT_EQ(add.Qty, 50);
    // Turns the default from adding to closing: -300 now buys back 50 percent, 150 shares, and a
    // long position gives SELL.
    o.QtyIsClose = true;
    auto close = rules.PositionDefaults("IBM", -300);
    EXPECT_EQ(close.Side, "BUY");
    EXPECT_EQ(close.Qty, 150);
    EXPECT_EQ(rules.PositionDefaults("IBM", 300).Side, "SELL");
    ctx.unit["IBM"] = 10;
    ctx.orderQty["IBM"] = 7; // the symbol's order quantity replaces last
    EXPECT_EQ(rules.PositionDefaults("IBM", 300).Qty, 7);
}

TEST(L1OrderRules, DefaultPricePreOpenAndOpen)
{
    l1test::FakeContext ctx;
    CL1OrderOptions o;
    o.BuyPrice = "(Ask)";
    o.BuyInc = 0.05;
    o.BuyStp = 1;
    o.SellPrice = "(Bid)";
    o.BuyPricePre = "(Last)";
    CL1OrderRules rules(o, ctx);
    CQuoteInfo q;
    // An open price of 0 means the stock hasn't opened yet, so the pre-open price is used, without
    // the increment or stop code set for BuyPrice.
    q.OpenPrice = 0;
    auto pre = rules.DefaultPrice("BUY", &q, nullptr);
    EXPECT_EQ(pre.Text, "(Last)");
    EXPECT_FALSE(pre.NeedsExtendedForm);
    q.OpenPrice = 10.5;
    auto open = rules.DefaultPrice("BUY", &q, nullptr);
    // The base and the increment 0.05 are joined into one text. SellInc isn't set, so the sell
    // price below stays a bare "(Bid)".
    EXPECT_EQ(open.Text, "(Ask) + .05");
    EXPECT_TRUE(open.NeedsExtendedForm) << "stop code 1 is shown by the extended form only";
    EXPECT_EQ(rules.DefaultPrice("SSHRT", &q, nullptr).Text, "(Bid)") << "a short sale takes the sell defaults";
    CL1Opener opener;
    opener.Price = "12.25";
    EXPECT_EQ(rules.DefaultPrice("BUY", &q, &opener).Text, "12.25");
}

TEST(L1OrderRules, AccountAndDestinationChains)
{
    l1test::FakeContext ctx;
    CL1OrderOptions o;
    CL1OrderRules rules(o, ctx);
    ctx.acctForDest["NSDQ"] = "DESTACC";
    // Without a symbol the account stays empty, even though the destination already has one.
    EXPECT_EQ(rules.DefaultAcct("", "", "NSDQ", nullptr), "");
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", nullptr), "DESTACC");
    o.DefAcct = "WINACC";
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", nullptr), "WINACC");
    ctx.largest["IBM"] = "SHORT500"; // -500 beats +200 by size
    ctx.mostTraded["IBM"] = "BUSY";
    // AcctByPos chooses between two filled sources: 1 takes the account with the largest position,
    // 0 the most traded one. Either beats the window's own account.
    o.AcctByPos = 1;
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", nullptr), "SHORT500");
    o.AcctByPos = 0;
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", nullptr), "BUSY");
    ctx.acctForSym["IBM"] = "SYMACC";
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", nullptr), "SYMACC");
    CL1Opener opener;
    opener.Acct = "OPENER";
    EXPECT_EQ(rules.DefaultAcct("IBM", "IBM", "NSDQ", &opener), "OPENER");

    // QDEST is the fallback when no option, symbol entry or opener names a destination. The null
    // quote must be accepted here.
    EXPECT_EQ(rules.DefaultDest("IBM", nullptr, nullptr), "QDEST");
    o.DefDest = "ARCA";
    EXPECT_EQ(rules.DefaultDest("IBM", nullptr, nullptr), "ARCA");
    ctx.destForSym["IBM"] = "EDGX";
    EXPECT_EQ(rules.DefaultDest("IBM", nullptr, nullptr), "EDGX");
    opener.Dest = "BATS";
    EXPECT_EQ(rules.DefaultDest("IBM", nullptr, &opener), "BATS");
}

TEST(L1OrderRules, HotkeyQuantityCodes)
{
    l1test::FakeContext ctx;
    CL1OrderOptions o;
    o.QtyToOpen = 100;
    CL1OrderRules rules(o, ctx);
    EXPECT_EQ(CL1OrderRules::CloseSide(-300), "BUY");
    // A flat position has nothing to close, yet the side is still SSHRT and not empty.
    EXPECT_EQ(CL1OrderRules::CloseSide(0), "SSHRT");
    // Code 7 takes the whole position without its sign, so -300 gives 300 and the 500 passed in is
    // ignored.
    EXPECT_EQ(rules.HotkeyQty(7, 500, -300, 0, "BUY", "IBM"), 300);
    EXPECT_EQ(rules.HotkeyQty(7, 500, 0, 0, "SSHRT", "IBM"), 0);
    // Code 8 closes part of the position: 150 of 300, with QtyToClose left at its default.
    EXPECT_EQ(rules.HotkeyQty(8, 0, 300, 0, "SELL", "IBM"), 150);
    // Under code 1 the second argument may be a marker: -3 takes the fourth argument, 123, and -2
    // takes the default quantity, here QtyToOpen. A positive number such as 250 is used as it is.
    EXPECT_EQ(rules.HotkeyQty(1, -3, 300, 123, "BUY", "IBM"), 123);
    EXPECT_EQ(rules.HotkeyQty(1, -2, 0, 123, "BUY", "IBM"), 100);
    EXPECT_EQ(rules.HotkeyQty(1, 250, 0, 0, "BUY", "IBM"), 250);
}

} // namespace
