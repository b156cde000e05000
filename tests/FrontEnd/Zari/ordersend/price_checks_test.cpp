// Price ticks, sub-penny rounding and the account's hard price-away limit.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

const int kWindow = 1;

TEST(PriceTick, TableOfPrices) {
    tvltest::FakeGateHost host;
    COrderSender sender(host);
    COrderMsg o;
    CQuoteInfo q;
    struct {
        double price, tick;
        const CQuoteInfo* quote;
        int expected;
    } cases[] = {{10.15, 0.05, &q, 0}, {10.17, 0.05, &q, -1}, {0.0, 0.05, &q, 0},
                 {10.15, -1, &q, -2},  {10.15, 0, nullptr, -3}, {0.05, 0.05, &q, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sender.CheckPriceTick(c.price, c.tick, o, c.quote, nullptr), c.expected) << c.price << " " << c.tick;
}

TEST(SubPenny, Rounding) {
    struct {
        double in, out;
    } cases[] = {{12.346, 12.35}, {12.344, 12.34}, {0.12346, 0.1235}, {0.99999999999, 1.0}, {0, 0},
                 // above what a 32-bit whole part holds once scaled
                 {50000000.125, 50000000.13}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(COrderSender::RoundSubPenny(c.in), c.out) << c.in;
}

TEST(PriceAway, HardLimitOfTheAccount) {
    tvltest::FakeGateHost host;
    COrderSender sender(host);
    CAcctItem& acct = host.AddAccount("A");
    COrderMsg o;
    o.Acct = "A";
    o.Sym = "IBM";
    o.Side = 'B';
    o.LmtPrice = 10.5;
    o.PriceType = 5;
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));  // no away value, no quote
    acct.AwayValue = 0.5;
    EXPECT_FALSE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.popups.back().Text, "res7357");
    host.AddQuote("IBM", 10.0);
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));  // exactly at last + distance
    o.LmtPrice = 10.51;
    EXPECT_FALSE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.popups.back().Text, "res7358");
    o.PriceType = 8;  // stop-limit orders are not checked
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    o.PriceType = 5;
    acct.AwayUnit = 1;
    acct.AwayValue = 10;  // percent of the last
    o.LmtPrice = 11.0;
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
}

} // namespace

namespace {

TEST(PriceAway, WarningsAgainstTheInsideMarketAndTheLast) {
    tvltest::FakeGateHost host;
    COrderSender sender(host);
    host.AddAccount("A");
    host.AddQuote("IBM", 10.0);  // bid 9.99, ask 10.01
    host.settings["OES-Misc/AboveAsk"] = "0.04";
    COrderMsg o;
    o.Acct = "A";
    o.Sym = "IBM";
    o.Side = 'B';
    o.PriceType = 5;
    o.LmtPrice = 10.05;
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));  // exactly ask + distance
    EXPECT_EQ(host.questions, 0);
    o.LmtPrice = 10.06;
    host.answerYes = false;
    EXPECT_FALSE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.questions, 1);
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, nullptr));  // no window: no warning
    o.PriceType = 8;
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.questions, 1);

    // A Yes to the inside-market question skips the last-price one.
    host.settings["OES-Misc/LastPriceConfirm"] = "1";
    host.answerYes = true;
    o.PriceType = 5;
    EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.questions, 2);
    // Within the inside market but far from the last: the last-price question.
    host.quotes["IBM"]->AskPrice = 11;
    host.answerYes = false;
    EXPECT_FALSE(sender.CheckPriceReasonable(o, nullptr, &kWindow));
    EXPECT_EQ(host.questions, 3);
}

} // namespace

namespace {

// A stop at or through the inside market would trigger on arrival: asked; one beyond it is not.
TEST(PriceAway, AStopThroughTheMarketIsAsked) {
    struct {
        char side;
        int type;
        double stop;
        bool asked;
    } cases[] = {{'B', 7, 10.50, false}, {'B', 7, 10.01, true}, {'B', 8, 9.00, true},
                 {'S', 7, 9.50, false},  {'S', 7, 9.99, true},  {'T', 8, 12.00, true},
                 {'B', 5, 9.00, false}}; // a limit order has no stop to hold against the market
    for (const auto& c : cases) {
        tvltest::FakeGateHost host;
        COrderSender sender(host);
        host.AddAccount("A");
        host.AddQuote("IBM", 10.0); // bid 9.99, ask 10.01
        host.answerYes = false;
        COrderMsg o;
        o.Acct = "A";
        o.Sym = "IBM";
        o.Side = c.side;
        o.PriceType = c.type;
        o.StpPrice = c.stop;
        o.LmtPrice = c.type == 7 ? 0 : c.stop;
        EXPECT_EQ(sender.CheckPriceReasonable(o, nullptr, &kWindow), !c.asked) << c.side << " " << c.stop;
        EXPECT_EQ(host.questions, c.asked ? 1 : 0) << c.side << " " << c.stop;
        EXPECT_TRUE(sender.CheckPriceReasonable(o, nullptr, nullptr)) << "no window: no question";
    }
}

} // namespace
