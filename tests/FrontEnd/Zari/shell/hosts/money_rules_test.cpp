// The order gate's money rules over the cache that start-up builds: buying power against the
// netted exposure of positions, open orders and the new order, and the order-time loss rule.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Risk.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "msg/orders/OrderMsg.h"
#include "tests/support/TempWorkDir.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/MessageBoxAnswerer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

struct MoneyRules : ::testing::Test {
    tvltest::TempWorkDir dir;
    CGlobal global;
    CBaseCache* cache = nullptr;
    std::unique_ptr<tvl::shell::hosts::CGlobalGateHost> gate;

    void SetUp() override
    {
        global.CreateHostedParts();
        cache = global.ClientCache();
        ASSERT_NE(cache, nullptr);
        gate = std::make_unique<tvl::shell::hosts::CGlobalGateHost>(global);
        global.m_bDayBuyPowerMode = true;
    }

    CAcctItem& Account(int flags, double dayBuyPower)
    {
        auto& a = cache->m_mapAccounts.Set("A1", std::make_unique<CAcctItem>());
        a->Acct = "A1";
        a->Flags = flags;
        a->DayBuyPower = dayBuyPower;
        return *a;
    }
    CItemInfo& Info()
    {
        if (auto* slot = cache->m_mapItemInfo.Find("A1"))
            return **slot;
        return *cache->m_mapItemInfo.Set("A1", std::make_unique<CItemInfo>(true));
    }
    void Position(const std::string& sym, int dayOpening, double marginUsed)
    {
        auto* p = new CPositionItemEx;
        p->Acct = "A1";
        p->Sym = sym;
        p->Instrument = 'E';
        p->DayOpeningPos = dayOpening;
        p->MarginUsed = marginUsed;
        Info().Positions.push_back(p);
    }
    // The day's realised profit as the server reports it for a closed position; the rules
    // recalculate the account from its positions first.
    void Realised(double amount)
    {
        Info().pAcct = cache->IsKnownAccount("A1");  // the account's record, as its list links it
        for (CPositionItemEx* p : Info().Positions)
            if (p->Sym == "REAL") {
                p->ServerValues[0] = amount;
                return;
            }
        auto* p = new CPositionItemEx;
        p->Acct = "A1";
        p->Sym = "REAL";
        p->Instrument = 'E';
        p->ServerValues[0] = amount;
        Info().Positions.push_back(p);
    }
    void OpenOrder(const std::string& key, char side, int qty, double price)
    {
        tvl::cache::OrderPtr item(new COrderUpdateItem);
        item->Acct = "A1";
        item->Sym = "XYZ";
        item->Side = side;
        item->Qty = item->LvsQty = qty;
        item->LmtPrice = price;
        item->RecordId = 900;
        cache->m_mapOpenOrdersE.Set(key, item.get());
        cache->m_mapOrdersE.Set(key, std::move(item));
    }
    void RiskItem(const std::string& product, char type, int marginAdj)
    {
        auto item = std::make_unique<CRiskItem>();
        item->Acct = "A1";
        item->Product = product;
        item->Type = type;
        item->MarginAdj = marginAdj;
        if (!cache->m_mapRiskItems.Contains("A1"))
            cache->m_mapRiskItems.Set("A1", {});
        cache->m_mapRiskItems.Find("A1")->push_back(std::move(item));
    }
    bool CheckFutures(char side, int qty, bool* cover = nullptr)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "A1";
        o.Sym = "ES";
        o.Instrument = 'F';
        o.Side = side;
        o.Qty = qty;
        o.LmtPrice = 4000;
        const bool ok = gate->CheckFuturesAccountRules(o, nullptr, nullptr);
        if (cover)
            *cover = o.CoverPos;
        return ok;
    }
    bool Check(char side, int qty, double price)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "A1";
        o.Sym = "XYZ";
        o.Instrument = 'E';
        o.Side = side;
        o.Qty = qty;
        o.LmtPrice = price;
        return gate->CheckEquityAccountRules(o, nullptr, nullptr);
    }
};

constexpr int kBuyingPower = 0x40000000, kCountOpenOrders = 0x8;

TEST_F(MoneyRules, BuyingPowerCountsOnlyWhatOpensOrAdds)
{
    struct Case {
        const char* name;
        int flags;
        double buyingPower;
        bool openSale;  // an open sale of 1000 already stands
        char side;
        int qty;
        bool passes;
    };
    // A day opening position of 1000 (its own margin left out): a sale of 1500 at 10 opens only
    // 500; an open sale of 1000 takes the position first and the whole new sale counts.
    const Case cases[] = {
        {"buy within", kBuyingPower, 6000, false, 'B', 500, true},
        {"buy beyond", kBuyingPower, 4000, false, 'B', 500, false},
        {"sale nets the position", kBuyingPower, 6000, false, 'S', 1500, true},
        {"sale nets too little", kBuyingPower, 4000, false, 'S', 1500, false},
        {"open sale took the position", kBuyingPower | kCountOpenOrders, 6000, true, 'S', 1500, false},
        {"open orders not counted", kBuyingPower, 6000, true, 'S', 1500, true},
        {"no buying-power rule", 0, 1, false, 'B', 100000, true},
    };
    for (const Case& c : cases) {
        cache->m_mapItemInfo.clear();
        cache->m_mapOpenOrdersE.clear();
        cache->m_mapOrdersE.clear();
        Account(c.flags, c.buyingPower);
        Position("XYZ", 1000, 0.0);
        if (c.openSale)
            OpenOrder("o1", 'S', 1000, 10.0);
        EXPECT_EQ(Check(c.side, c.qty, 10.0), c.passes) << c.name;
    }
}

TEST_F(MoneyRules, TheSymbolsOwnLimitAndTheDaysProfitRaiseOrLowerWhatMayOpen)
{
    // The account may buy for 10000 in all; its risk item lets one symbol take twice the equity
    // of 2000. Realised profit counts, times the account's multiplier, only when the account says so.
    struct Case {
        const char* name;
        int flags;
        bool riskItem;
        double realised;
        double acctMulti;
        int qty;  // at 10
        bool passes;
    };
    const Case cases[] = {
        {"no symbol limit", kBuyingPower, false, 0, 0, 500, true},
        {"within the symbol's 4000", kBuyingPower, true, 0, 0, 300, true},
        {"beyond the symbol's 4000", kBuyingPower, true, 0, 0, 500, false},
        {"realised x3 raises it to 7000", kBuyingPower | 0x10000, true, 1000, 3, 500, true},
        {"realised not counted", kBuyingPower, true, 1000, 3, 500, false},
        {"a loss lowers the account's 10000", kBuyingPower | 0x10000, false, -1000, 0, 950, false},
        {"over the account's 13000", kBuyingPower | 0x10000, false, 1000, 3, 1400, false},
    };
    for (const Case& c : cases) {
        cache->m_mapItemInfo.clear();
        cache->m_mapRiskItems.clear();
        CAcctItem& a = Account(c.flags, 10000);
        a.NetLiq = 2000;
        a.DayMulti = c.acctMulti;
        Realised(c.realised);
        if (c.riskItem) {
            RiskItem("XYZ", 'E', 0);
            cache->m_mapRiskItems.Find("A1")->back()->DayMulti = 2;
        }
        EXPECT_EQ(Check('B', c.qty, 10.0), c.passes) << c.name;
    }
}

TEST_F(MoneyRules, TheLargestQuantityIsWeighedLikeAnyOther)
{
    Account(kBuyingPower, 1000000);
    EXPECT_FALSE(Check('B', 2147483647, 1.0));
    EXPECT_FALSE(Check('S', 2147483647, 1.0));
    EXPECT_EQ(gate->MoneyRefusal(), -20);
}

TEST_F(MoneyRules, OutsideTheDayPeriodTheOvernightBuyingPowerApplies)
{
    CAcctItem& a = Account(kBuyingPower, 10000);
    a.NightBuyPower = 3000;
    EXPECT_TRUE(Check('B', 500, 10.0));
    global.m_bDayBuyPowerMode = false;
    EXPECT_FALSE(Check('B', 500, 10.0));
}

TEST_F(MoneyRules, GrossExposureValuesOrdersAtTheirMargin)
{
    // Without the buying-power rule, the gross exposure compares margin with the account's equity.
    CAcctItem& a = Account(0x4000, 0);
    a.NetLiq = 3000;
    EXPECT_FALSE(Check('B', 500, 10.0));  // 5000 in money
    RiskItem("XYZ", 'E', 50);
    EXPECT_TRUE(Check('B', 500, 10.0));   // 2500 at half margin
    EXPECT_FALSE(Check('B', 700, 10.0));  // 3500
}

TEST_F(MoneyRules, FuturesExposureByRootAndClosingOrdersPass)
{
    CAcctItem& a = Account(0x4000, 0);
    RiskItem("ES", 'F', 100);
    auto& sym = cache->m_mapFutureSymItems.Set("ES", std::make_unique<CSymItem>());
    sym->Margin = 50;
    // No exposure limit: no futures exposure check at all.
    EXPECT_TRUE(CheckFutures('B', 1000));
    a.ExposureLmt = 1000;
    EXPECT_TRUE(CheckFutures('B', 20));   // 20 x 100 x 50 / 100 = 1000
    EXPECT_FALSE(CheckFutures('B', 21));
    // Long 40 contracts: a sale that reduces the position passes though the account is over.
    auto* p = new CPositionItemEx;
    p->Acct = "A1";
    p->Sym = "ES";
    p->Instrument = 'F';
    p->Position = 40;
    Info().Positions.push_back(p);
    bool cover = false;
    EXPECT_TRUE(CheckFutures('S', 10, &cover));
    EXPECT_TRUE(cover);
    EXPECT_FALSE(CheckFutures('B', 1));
}

TEST_F(MoneyRules, FloatPassComparesEverythingWithTheFloatBuyingPower)
{
    // First pass: the new order and open orders are left out; the second takes them all against
    // the float buying power.
    CAcctItem& a = Account(kBuyingPower | kCountOpenOrders, 100);
    a.Flags3 = 0x100;
    a.DayFloatBp = 6000;
    EXPECT_TRUE(Check('B', 500, 10.0));
    EXPECT_FALSE(Check('B', 700, 10.0));
}

TEST_F(MoneyRules, MaxLossStopsOpeningOrdersOnceThePositionListIsIn)
{
    CAcctItem& a = Account(0x40000, 0);
    a.MaxLoss = 1000;
    a.MaxLossAction = 'C';
    a.NetLiq = 50000;
    a.AcctStatus = 1;  // already disabled: no status request goes out
    cache->m_bPositionsComplete = true;
    Realised(-1000.0);
    EXPECT_TRUE(Check('B', 100, 10.0));
    Realised(-1000.01);
    EXPECT_FALSE(Check('B', 100, 10.0));
    {
        // Sent from an open window, the refusal comes up over it and shows the order it is about.
        CBaseFrame window;
        global.m_FrameList.push_back(&window);
        MessageBoxAnswerer boxes;
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "A1";
        o.Sym = "XYZ";
        o.Instrument = 'E';
        o.Side = 'B';
        o.Qty = 100;
        o.LmtPrice = 10.0;
        o.Dest = "NYSE";
        EXPECT_FALSE(gate->CheckEquityAccountRules(o, nullptr, &window));
        global.m_FrameList.erase(std::find(global.m_FrameList.begin(), global.m_FrameList.end(), &window));
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.LastText().find(" 100 XYZ "), std::string::npos) << boxes.LastText();
        EXPECT_NE(boxes.LastText().find("NYSE A1"), std::string::npos) << boxes.LastText();
    }
    // A program started without quotes ("NoQuote" on its command line) applies none of the
    // profit-and-loss rules.
    global.m_CmdInfo.ParseParam("NoQuote", true, true);
    ASSERT_TRUE(global.NoQuoteSwitch());
    EXPECT_TRUE(Check('B', 100, 10.0));
    global.m_CmdInfo.m_bQuote = true;
    // Before the position list is complete the rule does not apply.
    cache->m_bPositionsComplete = false;
    EXPECT_TRUE(Check('B', 100, 10.0));
}

// Each money rule that refuses leaves its own result code for the automation orders.
TEST_F(MoneyRules, EachRefusingRuleLeavesItsOwnCode)
{
    struct Case {
        const char* name;
        std::function<void(CAcctItem&)> setup;
        bool futures;
        int code;
    };
    const Case cases[] = {
        {"loss beyond the maximum", [](CAcctItem& a) { a.Flags = 0x40000; a.MaxLoss = 1000; a.MaxLossAction = 'C'; },
         false, -21},
        {"balance under the minimum", [](CAcctItem& a) { a.Flags = 0x800000; a.MinBal = 100000; a.MinBalAction = 'C'; },
         false, -24},
        {"futures balance under the minimum",
         [](CAcctItem& a) { a.Flags = 0x800000; a.MinBal = 100000; a.MinBalAction = 'C'; a.ExposureLmt = 5000; }, true,
         -24},
        {"profit fallen from its peak", [](CAcctItem& a) { a.Flags2 = 0x80000; a.LmpAction = 'C'; a.LmpPercent = 10; },
         false, -29},
        {"buying power", [](CAcctItem& a) { a.Flags = kBuyingPower; a.DayBuyPower = 1000; }, false, -20},
        {"the float buying power's pass",
         [](CAcctItem& a) { a.Flags = kBuyingPower | kCountOpenOrders; a.Flags3 = 0x100; a.DayBuyPower = 100000; a.DayFloatBp = 1000; },
         false, -44},
        {"gross exposure", [](CAcctItem& a) { a.Flags = 0x4000; a.NetLiq = 1000; }, false, -20},
        {"futures exposure", [](CAcctItem& a) { a.Flags = 0x4000; a.ExposureLmt = 10; }, true, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache->m_mapItemInfo.clear();
        cache->m_mapRiskItems.clear();
        cache->m_mapFutureSymItems.clear();
        cache->m_bPositionsComplete = true;
        CAcctItem& a = Account(0, 0);
        a.NetLiq = 50000;
        a.AcctStatus = 1;  // already disabled: no status request goes out
        c.setup(a);
        Realised(-2000.0);
        cache->GetLocalAcctInfo("A1").MaxReal = 10000.0;
        RiskItem("ES", 'F', 100);
        cache->m_mapFutureSymItems.Set("ES", std::make_unique<CSymItem>())->Margin = 50;
        EXPECT_FALSE(c.futures ? CheckFutures('B', 5) : Check('B', 500, 10.0));
        EXPECT_EQ(gate->MoneyRefusal(), c.code);
    }
}

// The position value limit's view of the book: the account's open equity orders in the symbol on
// one side, each at its own price or the quote's, the replaced record left out; and the risk
// item's value limits, a negative one meaning none.
TEST_F(MoneyRules, OpenOrderValueAndValueLimitsOfTheRiskItem)
{
    Account(0, 100000);
    auto open = [&](int recordId, const std::string& acct, char side, int qty, double price) {
        tvl::cache::OrderPtr item(new COrderUpdateItem);
        item->Acct = acct;
        item->Sym = "XYZ";
        item->Side = side;
        item->Qty = item->LvsQty = qty;
        item->LmtPrice = price;
        item->RecordId = recordId;
        const std::string key = std::to_string(recordId);
        cache->m_mapOpenOrdersE.Set(key, item.get());
        cache->m_mapOrdersE.Set(key, std::move(item));
    };
    open(901, "A1", 'B', 100, 10.0);
    open(902, "A1", 'B', 50, 0.0);   // no price of its own
    open(903, "A1", 'S', 30, 11.0);  // the other side
    open(904, "A2", 'B', 70, 10.0);  // another account
    EXPECT_DOUBLE_EQ(gate->OpenOrdersValue("A1", "XYZ", true, 0), -1000.0);  // no quote: the unpriced one adds nothing
    auto& q = cache->m_mapQuotes.Set(cache->GetCacheSymbol("XYZ", 'E'), std::make_unique<CQuoteInfo>());
    q->Sym = "XYZ";
    q->AskPrice = 12.0;
    q->BidPrice = 11.5;
    EXPECT_DOUBLE_EQ(gate->OpenOrdersValue("A1", "XYZ", true, 0), -1600.0);
    EXPECT_DOUBLE_EQ(gate->OpenOrdersValue("A1", "XYZ", true, 901), -600.0);
    EXPECT_DOUBLE_EQ(gate->OpenOrdersValue("A1", "XYZ", false, 0), 330.0);

    RiskItem("*", 'E', 0);
    auto& item = *cache->m_mapRiskItems.Find("A1")->back();
    item.DollarLmt = 5000;
    tvl::ordersend::IGateHost::RiskLimits lim;
    ASSERT_TRUE(gate->FindRiskLimits("A1", "XYZ", 'E', false, lim));
    EXPECT_DOUBLE_EQ(lim.DollarLmt, 5000.0);
    EXPECT_LT(lim.PositionCostLmt, 0.0);  // the item's default of -2: no limit
}

} // namespace

TEST_F(MoneyRules, ThePermissionWordsAreTheStationsFirstFourFeatureWords)
{
    for (int i = 0; i < 8; ++i)
        global.m_StationCfg.Features[i] = 0x100u + static_cast<std::uint32_t>(i);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(gate->PermWord(n), 0x100u + static_cast<std::uint32_t>(n - 1)) << n;
    EXPECT_EQ(gate->PermWord(0), 0u);
    EXPECT_EQ(gate->PermWord(5), 0u);
}
