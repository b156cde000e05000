// The fees of a position from the day's trades: SEC fee, commissions per share and per order,
// futures and option commissions, and destination fees by billing and liquidity.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// The tests store trades in the cache, set rates on the fake host and let ComputeFees derive the
// fees of one position from both. Fill holds the inputs of a trade, Trade turns it into an update
// message, and Fees runs the calculation and returns the stored result. Charges are negative and
// rebates positive, and trades of another symbol or instrument class do not count.
struct Fill {
    // The tests fill this struct by position in braces, so a field inserted or moved here shifts
    // the values of the calls below.
    int id;
    char side;
    int qty;
    double price;
    // Trades share order 1 unless told otherwise, which matters where the commission is charged
    // per order.
    int order = 1;
    std::string dest = "ARCA";
    char bill = 0;
    char liquidity = 0;
    std::string sym = "IBM";
};

class CacheFees : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    CPositionItemEx position;

    void SetUp() override {
        position.Instrument = 'E';
        position.Sym = "IBM";
        position.Acct = "ACC1";
        // The two profits differ so that a mix-up of the net values derived from them would show.
        position.TotalProfit = 100;
        position.TotalProfitOwn = 80;
    }
    void Trade(const Fill& f, char cls = 'E') {
        CTradeUpdateMsg t;
        t.Instrument = cls;
        t.RecordId = f.id;
        t.Side = f.side;
        t.Qty = f.qty;
        t.ExecPrice = f.price;
        t.OrderRecordId = f.order;
        t.Dest = f.dest;
        t.BillNoBill = f.bill;
        t.Liquidity = f.liquidity;
        t.Sym = f.sym;
        t.Acct = "ACC1";
        cache.UpdateTrade(t);
    }
    // The calculation replaces the earlier fees instead of adding to them, so a test can change a
    // rate and call this again on the same trades.
    double Fees() {
        CItemInfo::ComputeFees(position, cache, host);
        return position.Fees;
    }
};

} // namespace

// The sale is worth 1000 * 20 = 20000. At 22.1 per million that is 0.442, rounded up to 0.45. The
// buy and the MSFT sale add nothing, and the same 0.45 comes off both profits.
TEST_F(CacheFees, SecFeeIsChargedInWholeCentsOnSellsOnly) {
    host.fees.SecFee = true;
    host.fees.SecRate = 22.1;
    Trade({1, 'S', 1000, 20.0});
    Trade({2, 'B', 1000, 20.0});
    Trade({3, 'S', 1000, 20.0, 1, "ARCA", 0, 0, "MSFT"});  // another symbol
    EXPECT_DOUBLE_EQ(Fees(), -0.45);
    EXPECT_DOUBLE_EQ(position.NetTotalProfit, 100 - 0.45);
    EXPECT_DOUBLE_EQ(position.NetProfitOwn, 80 - 0.45);
    host.fees.SecFee = false;
    EXPECT_DOUBLE_EQ(Fees(), 0.0);
}

// Per share, buys and sells both pay: (100 + 200 + 300) * 0.01 = 6. With type 1 the first two
// trades share order 7, so orders 7 and 8 pay 2 * 1.5 = 3.
TEST_F(CacheFees, CommissionPerShareOrPerOrder) {
    host.fees.EquityComm = 0.01;
    Trade({1, 'B', 100, 10.0, 7});
    Trade({2, 'B', 200, 10.0, 7});
    Trade({3, 'S', 300, 10.0, 8});
    EXPECT_DOUBLE_EQ(Fees(), -6.0);
    host.fees.EquityCommType = 1;
    host.fees.EquityComm = 1.5;
    EXPECT_DOUBLE_EQ(Fees(), -3.0);  // two distinct orders
}

TEST_F(CacheFees, DestinationFeesByBillingAndLiquidity) {
    CPsFee arca;
    arca.Rate[0] = 0.001;  // billable
    arca.Rate[1] = 0.002;  // non-billable
    arca.Rate[2] = 0.003;  // added liquidity: a rebate
    arca.Rate[3] = 0.004;  // removed
    arca.Rate[4] = 0.005;  // other
    host.psFees["ARCA"] = arca;
    // A fallback, not a surcharge: the ARCA trades must not pay this rate on top of their own.
    CPsFee any;
    any.Rate[0] = 0.1;
    host.psFees["*"] = any;
    Trade({1, 'B', 100, 10.0, 1, "ARCA", 'B', 'A'});
    Trade({2, 'B', 100, 10.0, 1, "ARCA", 'N', 'R'});
    Trade({3, 'B', 100, 10.0, 1, "ARCA", 0, 'X'});
    Trade({4, 'B', 10, 10.0, 1, "NSDQ", 'B', 0});  // no record of its own: the "*" record
    // Billing and liquidity are charged side by side. Trade 1 gives 0.1 - 0.3 = -0.2, trade 2
    // gives 0.2 + 0.4 = 0.6, trade 3 has no billing part and gives 0.5, and trade 4 gives 10 * 0.1
    // = 1, so the fees are -1.9. The tolerance allows for another order of summation.
    EXPECT_NEAR(Fees(), -(100 * 0.001 + 100 * 0.002 - 100 * 0.003 + 100 * 0.004 + 100 * 0.005) - 10 * 0.1, 1e-12);
}

// Both trades have the same symbol, so the instrument class alone keeps them apart: 3 * 2.0 = 6
// for the future and 4 * 0.75 = 3 for the option.
TEST_F(CacheFees, FuturesAndOptionsPayTheirCommissionPerContract) {
    host.fees.FutureComm = 2.0;
    host.fees.OptionsComm = 0.75;
    host.fees.EquityComm = 100;  // not for these classes
    Trade({1, 'B', 3, 10.0, 1, "CME", 0, 0, "IBM"}, 'F');
    Trade({2, 'B', 4, 10.0, 1, "CBOE", 0, 0, "IBM"}, 'O');
    position.Instrument = 'F';
    EXPECT_DOUBLE_EQ(Fees(), -6.0);
    position.Instrument = 'O';
    EXPECT_DOUBLE_EQ(Fees(), -3.0);
}

TEST_F(CacheFees, StationTypeSLeavesTheFeesAlone) {
    host.fees.EquityComm = 1;
    Trade({1, 'B', 100, 10.0});
    // A marker value: a calculation that ran would overwrite it with -100, and one that merely
    // reset the fees would leave 0.
    position.Fees = -7;
    host.stationType = 'S';
    EXPECT_DOUBLE_EQ(Fees(), -7);
}

TEST_F(CacheFees, RecalcCommissionsAppliesNewRatesToEveryHeldPosition) {
    Trade({1, 'B', 100, 10.0, 7});
    Trade({2, 'S', 300, 10.0, 8});
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    cache.m_mapAccounts.Set("ACC1", std::move(acct));
    CPositionMsg msg;
    msg.Acct = "ACC1";
    msg.Sym = "IBM";
    msg.Instrument = 'E';
    CPositionItemEx* held = cache.UpdatePosition(msg);
    ASSERT_NE(held, nullptr);
    EXPECT_DOUBLE_EQ(held->Fees, 0.0);
    host.fees.EquityComm = 0.01;  // the rates dialog changed the per-share commission
    EXPECT_DOUBLE_EQ(held->Fees, 0.0) << "nothing moves before the recalculation";
    // Changed rates do not reach held positions by themselves; this call has to follow. The 400
    // shares at 0.01 then cost 4, seen through the pointer obtained earlier.
    cache.RecalcCommissions();
    EXPECT_DOUBLE_EQ(held->Fees, -4.0);
    EXPECT_DOUBLE_EQ(held->NetTotalProfit, held->TotalProfit - 4.0);
}
