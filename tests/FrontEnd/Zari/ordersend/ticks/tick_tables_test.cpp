// The price tick of Hong Kong and Tokyo orders as the gate finds it: the cache's built-in tick
// tables, the row picked by the symbol's previous close, the order's limit and stop prices.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

namespace {

// The scripted gate host, with the tick and the markets of the global base over a real cache.
struct TickHost : tvltest::FakeGateHost {
    CGlobalCore& core;
    explicit TickHost(CGlobalCore& c) : core(c) {}
    double GetPriceTick(const std::string& sym, double def) const override { return core.GetTickSize(sym, def); }
    bool IsHongKongOrJapanSymbol(const std::string& s) const override { return core.IsHongKongOrJapanSymbol(s, false); }
};

struct TickTables : tvltest::CoreTest {
    TickHost gateHost{core};
    COrderSender sender{gateHost};
};

TEST_F(TickTables, RowOfThePreviousCloseDecidesTheTick) {
    struct {
        const char* sym;
        double close, lmt, stp;
        int expected;
    } cases[] = {
        {"5.HK", 0.2, 0.201, 0, 0},        // up to 0.25 by 0.001
        {"5.HK", 0.3, 0.302, 0, -1},       // up to 0.5 by 0.005
        {"5.HK", 20, 20.02, 0, 0},         // a close on the bound takes that row
        {"5.HK", 20, 20.01, 0, -1},
        {"5.HK", 50, 10.15, 0, 0},         // up to 100 by 0.05
        {"5.HK", 50, 10.17, 0, -1},
        {"5.HK", 50, 10.15, 10.17, -1},    // the stop price is held to the tick too
        {"5.HK", 50, 0, 0, 0},             // no price: nothing to hold
        {"5.HK", 6000, 6005, 0, 0},        // the open-ended last row, by 5
        {"5.HK", 6000, 6002, 0, -1},
        {"7203.JP", 800, 800.1, 0, 0},     // up to 1000 by 0.1
        {"7203.JP", 800, 800.15, 0, -1},
        {"7203.JP", 2500, 2500.5, 0, 0},   // up to 5000 by 0.5
        {"7203.JP", 2500, 2500.3, 0, -1},
        {"7203.JP", 20000, 20005, 0, 0},   // up to 50000 by 5
        {"7203.JP", 20000, 20001, 0, -1},
        {"7203.JP", 60000000, 60010000, 0, 0},  // the open-ended last row, by 10000
    };
    for (const auto& c : cases) {
        CQuoteInfo& q = AddQuote(c.sym);
        q.ClosePrice = c.close;
        COrderMsg o;
        o.Sym = c.sym;
        o.LmtPrice = c.lmt;
        o.StpPrice = c.stp;
        EXPECT_EQ(sender.CheckPriceTicks(o, &q, nullptr), c.expected) << c.sym << " " << c.close << " " << c.lmt;
    }
    // Without a quote record there is no tick to hold the order to.
    COrderMsg none;
    none.Sym = "9.HK";
    none.LmtPrice = 1;
    EXPECT_EQ(sender.CheckPriceTicks(none, nullptr, nullptr), -3);
}

TEST_F(TickTables, GateRefusesOffTickHongKongOrderWithItsTick) {
    gateHost.AddAccount("ACC1");
    gateHost.settings["OES-Misc/PriceWarnConfirm"] = "0";
    AddQuote("5.HK").ClosePrice = 50;
    gateHost.AddQuote("5.HK", 50);
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "5.HK";
    o.Side = 'B';
    o.Qty = 400;
    o.PriceType = 5;
    o.LmtPrice = 50.02;
    o.Tif = 'D';
    const int window = 1;
    EXPECT_TRUE(sender.SubmitOrder(o, nullptr, &window, true, nullptr).empty());
    ASSERT_EQ(gateHost.popups.size(), 1u);
    EXPECT_EQ(gateHost.popups[0].Text, "Order price is not a multiple of the symbol's price tick (0.05).");
    EXPECT_TRUE(gateHost.written.empty());
}

} // namespace
