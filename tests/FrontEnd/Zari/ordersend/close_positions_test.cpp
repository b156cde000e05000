// Closing quantities, the selection of close commands, the closing order, and the price types of
// window labels.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/ClosePositions.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

using namespace tvl::ordersend;

TEST(ClosingQty, Table) {
    struct {
        int pos, pct;
        bool roundUp;
        int qty;
    } cases[] = {{250, 50, true, 200}, {250, 50, false, 125}, {250, 40, true, 100}, {-250, 40, true, 100},
                 {50, 50, true, 25},   {250, 100, true, 250}, {150, 90, true, 150}, {0, 50, true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ClosingQty(c.pos, c.pct, c.roundUp), c.qty) << c.pos << " at " << c.pct;
}

TEST(ClosePositions, SelectsBySideAccountAndPutCall) {
    tvltest::FakeGateHost host;
    const std::vector<PositionToClose> positions = {
        {"A1", "IBM", 'E', 300}, {"A2", "IBM", 'E', -200}, {"A1", "MSFT", 'E', 100}, {"A3", "IBM", 'E', 0}};
    ClosePositionRequest req;
    req.Symbol = "IBM";
    req.Destination = "NSDQ";
    std::vector<std::string> sent;
    auto send = [&](COrderMsg& o, const CQuoteInfo*) {
        sent.push_back(o.Acct + ":" + std::string(1, o.Side) + std::to_string(o.Qty) + ":" + std::to_string(o.PriceType));
    };
    EXPECT_EQ(ClosePositions(host, positions, req, CloseAll, send), 2);
    EXPECT_EQ(sent, (std::vector<std::string>{"A1:S300:1", "A2:B200:1"}));
    sent.clear();
    req.Account = "A2";
    req.MarketOnClose = true;
    EXPECT_EQ(ClosePositions(host, positions, req, CloseAll, send), 1);
    EXPECT_EQ(sent.back(), "A2:B200:2");
    req.Account.clear();
    EXPECT_EQ(ClosePositions(host, positions, req, CloseLong, send), 1);
    req.PutCall = 'C';
    EXPECT_EQ(ClosePositions(host, positions, req, ClosePuts, send), 0);
    EXPECT_EQ(ClosePositions(host, positions, req, CloseCalls, send), 2);
}

TEST(ClosePositions, PreMarketPriceDefaults) {
    tvltest::FakeGateHost host;
    host.settings["OES-General/PriceDef"] = "1";
    host.settings["OES-General/SellPrice"] = "11";
    host.settings["OES-General/SellPricePre"] = "9.5";
    host.settings["OES-General/SellStpPre"] = "1";
    ClosePositionRequest req;
    req.UsePriceDefaults = true;
    CQuoteInfo& q = host.AddQuote("IBM", 10);
    q.OpenPrice = 0;
    COrderMsg o;
    BuildClosingOrder(host, {"A1", "IBM", 'E', 100}, req, &q, o);
    EXPECT_EQ(o.PriceType, 7);
    EXPECT_DOUBLE_EQ(o.StpPrice, 9.5);
    q.OpenPrice = 10;
    COrderMsg regular;
    BuildClosingOrder(host, {"A1", "IBM", 'E', 100}, req, &q, regular);
    EXPECT_EQ(regular.PriceType, 5);
    EXPECT_DOUBLE_EQ(regular.LmtPrice, 11);
}

TEST(PriceTypes, LabelsByResourceId) {
    tvltest::FakeGateHost host;
    COrderMsg o;
    ApplyPriceType(host, o, {0, "25.5"}, {2712, ""}, 25.4, nullptr);
    EXPECT_EQ(o.PriceType, 8);
    EXPECT_DOUBLE_EQ(o.StpPrice, 25.5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, 25.4);
    ApplyPriceType(host, o, {0, "1.5"}, {2714, ""}, 0.01, nullptr);
    EXPECT_EQ(o.PriceType, 1);
    EXPECT_TRUE(o.OrderFlags & 0x20000);
    EXPECT_DOUBLE_EQ(o.TrailAmt, 1.5);
    ApplyPriceType(host, o, {2817, "res2817"}, {}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, -1.0);
    EXPECT_FALSE(o.OrderFlags & 0x20000);
    ApplyPriceType(host, o, {0, "10.1"}, {0, kPriceType28Label}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 28);
    // The text of a keyword without its id is a price, not the keyword.
    ApplyPriceType(host, o, {0, "res2879"}, {}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 5);

    EXPECT_EQ(PriceTypeFromLabel(host, {0, "res3055 res2834 +5"}), 25);
    EXPECT_EQ(PriceTypeFromLabel(host, {0, "res2834 +5"}), 16);
    EXPECT_EQ(PriceTypeFromLabel(host, {2879, ""}), 1);
    EXPECT_EQ(PriceTypeFromLabel(host, {0, "10.25"}), 5);
}

} // namespace
