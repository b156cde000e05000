// The money value of an order and the limits held against it: the order and position value of the
// risk item, the minimum average daily volume, and orders that could not be valued.
#include <gtest/gtest.h>

#include <functional>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

const int kWindow = 1;

struct Values : ::testing::Test {
    tvltest::FakeGateHost host;
    COrderSender sender{host};
    CAcctItem& acct = host.AddAccount("ACC1");
    Values() { host.AddQuote("IBM", 10); }
    static void Fill(COrderMsg& o, char side, int qty, double lmt) {
        o.AddReason(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = side;
        o.Qty = qty;
        o.LmtPrice = lmt;
        o.PriceType = lmt > 0 ? 5 : 1;
        o.Tif = 'D';
    }
    // The refusal text of one order, empty when it reached the wire.
    std::string Refusal(char side, int qty, double lmt, const std::function<void(COrderMsg&)>& tweak = {}) {
        COrderMsg o;
        Fill(o, side, qty, lmt);
        if (tweak)
            tweak(o);
        host.popups.clear();
        host.written.clear();
        sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr);
        if (!host.popups.empty())
            return host.popups[0].Text;
        return host.written.size() == 1 ? "" : "nothing written, no popup";
    }
    // A quote record whose every price is missing: the order cannot be valued from it.
    void PricelessQuote() {
        CQuoteInfo& q = host.AddQuote("IBM", -1);
        q.BidPrice = q.AskPrice = q.ClosePrice = -1;
    }
};

TEST_F(Values, ApproxValueFromPricesQuoteMultiplierAndRate) {
    struct {
        const char* name;
        char side, instrument;
        double lmt, stp, bid, ask, last, close, multiplier, rate;
        int qty, lvsQty, askQty;
        bool replace, valued;
        double value;
    } cases[] = {
        {"limit", 'B', 'E', 10.5, 9, 9.9, 10.1, 10, 9.5, 0, 1, 100, 0, 0, false, true, 1050},
        {"stop", 'S', 'E', 0, 9, 9.9, 10.1, 10, 9.5, 0, 1, 100, 0, 0, false, true, 900},
        {"buy at ask", 'B', 'E', 0, 0, 9.9, 10.1, 10, 9.5, 0, 1, 100, 0, 0, false, true, 1010},
        {"sale at bid", 'T', 'E', 0, 0, 9.9, 10.1, 10, 9.5, 0, 1, 100, 0, 0, false, true, 990},
        {"no ask: last", 'B', 'E', 0, 0, 9.9, 0, 10, 9.5, 0, 1, 100, 0, 0, false, true, 1000},
        {"only close", 'S', 'E', 0, 0, 0, 0, 0, 9.5, 0, 1, 100, 0, 0, false, true, 950},
        {"no price", 'B', 'E', 0, 0, 0, 0, 0, 0, 0, 1, 100, 0, 0, false, false, -7},
        {"option multiplier", 'B', 'O', 2, 0, 0, 0, 0, 0, 100, 1, 3, 0, 0, false, true, 600},
        {"equity ignores multiplier", 'B', 'E', 2, 0, 0, 0, 0, 0, 100, 1, 3, 0, 0, false, true, 6},
        {"currency rate", 'B', 'E', 10, 0, 0, 0, 0, 0, 0, 0.5, 100, 0, 0, false, true, 500},
        {"replace: remaining", 'B', 'E', 10, 0, 0, 0, 0, 0, 0, 1, 100, 40, 0, true, true, 400},
        {"asked quantity", 'B', 'E', 10, 0, 0, 0, 0, 0, 0, 1, 100, 0, 25, false, true, 250},
    };
    for (const auto& c : cases) {
        CQuoteInfo& q = host.AddQuote("IBM", c.last);
        q.BidPrice = c.bid;
        q.AskPrice = c.ask;
        q.ClosePrice = c.close;
        q.ContractMultiplier = c.multiplier;
        host.rate = c.rate;
        COrderMsg o;
        Fill(o, c.side, c.qty, c.lmt);
        o.StpPrice = c.stp;
        o.Instrument = c.instrument;
        o.LvsQty = c.lvsQty;
        if (c.replace) {
            o.ReasonList.clear();
            o.AddReason(MsgReasons::Replace);
        }
        o.ApproxPrice = -7;
        EXPECT_EQ(sender.ComputeApproxValue(o, c.askQty), c.valued) << c.name;
        EXPECT_DOUBLE_EQ(o.ApproxPrice, c.value) << c.name;
    }
    EXPECT_FALSE(host.quotes.empty());
    COrderMsg none;
    Fill(none, 'B', 100, 0);
    none.Sym = "NOQUOTE";
    EXPECT_FALSE(sender.ComputeApproxValue(none));
}

TEST_F(Values, OrderValueLimitHoldsTheOpeningPart) {
    struct {
        double dollarLmt;
        int position;
        char side;
        int qty;
        const char* refusal;
    } cases[] = {
        {1000, 0, 'B', 100, ""},          // exactly at the limit
        {1000, 0, 'B', 101, "res3270"},   // one share more
        {2500, 300, 'T', 500, ""},        // only the 200 beyond the long position count
        {1500, 300, 'T', 500, "res3270"},
        {0, 300, 'S', 300, ""},           // a closing order skips the value limits
        {-1, 0, 'B', 100000 - 1, ""},     // no limit
    };
    host.settings["OES-General/SoftLmt"] = "0";
    for (const auto& c : cases) {
        host.risk["*"] = {};
        host.risk["*"].DollarLmt = c.dollarLmt;
        host.positions["ACC1/IBM"] = c.position;
        EXPECT_EQ(Refusal(c.side, c.qty, 10), c.refusal) << c.dollarLmt << " " << c.qty;
    }
    // The full order's value stays in the order after the opening part was valued.
    host.risk["*"].DollarLmt = 2500;
    host.positions["ACC1/IBM"] = 300;
    COrderMsg o;
    Fill(o, 'T', 500, 10);
    sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr);
    EXPECT_DOUBLE_EQ(o.ApproxPrice, 5000);
}

TEST_F(Values, PositionValueLimitCountsCostAndOpenOrders) {
    struct {
        double costLmt, cost, openBuys;
        unsigned flags3;
        char side;
        const char* refusal;
    } cases[] = {
        {5000, -4000, 0, 0, 'B', ""},           // |-4000 - 1000| at the limit
        {4500, -4000, 0, 0, 'B', "res3276"},
        {5000, -4000, -1000, 0, 'B', ""},       // open orders count only when the account asks
        {5000, -4000, -1000, 0x1, 'B', "res3276"},
        {500, 0, 0, 0, 'T', "res3276"},         // a short sale's value counts as positive
    };
    for (const auto& c : cases) {
        host.risk["*"] = {};
        host.risk["*"].PositionCostLmt = c.costLmt;
        host.positionCosts["ACC1/IBM"] = c.cost;
        host.openBuyValue = c.openBuys;
        acct.Flags3 = c.flags3;
        EXPECT_EQ(Refusal(c.side, 100, 10), c.refusal) << c.costLmt << " " << c.openBuys;
    }
}

TEST_F(Values, UnvaluedOrderRefusedWhereTheTraderMustHaveAQuote) {
    PricelessQuote();
    struct {
        std::uint32_t perm2;
        double dollarLmt, costLmt;
        unsigned flags;
        const char* refusal;
    } cases[] = {
        {0x200000, 1000, -1, 0, "res3272"},
        {0, 1000, -1, 0, ""},  // without the permission bit an unvalued order goes on
        {0x200000, -1, 1000, 0, "res3278"},
        {0x200000, -1, -1, 0x40000000, "res3280"},  // buying power
        {0x200000, -1, -1, 0x4000, "res3282"},      // gross exposure
        {0x200000, -1, -1, 0, ""},
    };
    for (const auto& c : cases) {
        host.perm[2] = c.perm2;
        host.risk["*"] = {};
        host.risk["*"].DollarLmt = c.dollarLmt;
        host.risk["*"].PositionCostLmt = c.costLmt;
        acct.Flags = c.flags;
        EXPECT_EQ(Refusal('B', 100, 0), c.refusal) << c.perm2 << " " << c.flags;
    }
}

TEST_F(Values, OptionGrossExposureAfterTheValuation) {
    acct.Flags2 = 0x40;
    acct.Flags = 0x4000;
    auto option = [](COrderMsg& o) {
        o.Instrument = 'O';
        o.OpenClose = 'O';
    };
    EXPECT_EQ(Refusal('B', 2, 1.5, option), "");
    EXPECT_EQ(host.optionGrossChecks, 1);
    host.optionGrossPasses = false;
    EXPECT_EQ(Refusal('B', 2, 1.5, option), "nothing written, no popup");
    EXPECT_EQ(host.optionGrossChecks, 2);

    PricelessQuote();
    host.perm[2] = 0x200000;
    EXPECT_EQ(Refusal('B', 2, 0, option), "res3294");
    EXPECT_EQ(host.optionGrossChecks, 2);  // refused before the exposure was built
}

TEST_F(Values, MinimumAverageDailyVolume) {
    struct {
        int minVol, avgVol;
        const char* date;
        bool quote;
        int position;
        const char* refusal;
    } cases[] = {
        {0, 10, "", true, 0, ""},                       // no rule
        {500000, 0, "", false, 0, "res7417"},           // no quote record
        {500000, 499999, "20261226", true, 0, "res7415"},
        {500000, 499999, "", true, 0, "res7415"},       // an undated volume is older than today
        {500000, 499999, "20261227", true, 0, ""},      // dated today: not held against the order
        {500000, 500000, "20261226", true, 0, ""},
        {500000, 10, "", true, 100, ""},                // a closing sale skips the rule
    };
    for (const auto& c : cases) {
        acct.MinAvgDailyVol = c.minVol;
        host.quotes.clear();
        if (c.quote)
            host.AddQuote("IBM", 10).AvgVolume = c.avgVol;
        host.volumeDate = c.date;
        host.positions["ACC1/IBM"] = c.position;
        EXPECT_EQ(Refusal(c.position > 0 ? 'S' : 'B', 100, 10), c.refusal) << c.minVol << " " << c.avgVol;
    }
    EXPECT_EQ(host.popups.size(), 0u);
}

} // namespace
