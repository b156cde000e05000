// Trades in the cache: updates and deletions, the trade list reply, spread leg rows, the currency
// of a symbol and the commission description of a trade.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Each test sends trade messages to a CBaseCache built on the fake host and then reads the cache's
// own maps, rows and lists. The helpers build a message and look up a spread leg row, so a test
// states just the fields that matter to it.
class CacheTrades : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the cache holds on to the host, so
    // the host must be declared before it.
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // Quantity, price and side are not set here. A caller that needs them, or an instrument other
    // than 'O', changes the returned message.
    static CTradeUpdateMsg Trade(int recordId, const std::string& sym, const std::string& spread = "",
                                 const std::string& currency = "USD", char action = 'C') {
        CTradeUpdateMsg t;
        t.Instrument = 'O';
        t.RecordId = recordId;
        t.Sym = sym;
        t.Acct = "ACC1";
        t.SpreadId = spread;
        t.Currency = currency;
        t.Action = action;
        return t;
    }
    // Looks up the spread first and the leg symbol second, giving nullptr when either is absent.
    // The row stays owned by the cache.
    CPosRow* Row(const std::string& spread, const std::string& sym) {
        auto* rows = cache.m_mapSpreadRows.Find(spread);
        if (rows == nullptr)
            return nullptr;
        auto* row = rows->Find(sym);
        return row == nullptr ? nullptr : row->get();
    }
};

} // namespace

TEST_F(CacheTrades, SpreadTradesShareTheRowOfTheirLegSymbol) {
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    // Trade() sets no group, so the "G1" expected on the row has to come from this account.
    acct->GroupId = "G1";
    cache.m_mapAccounts.Set("ACC1", std::move(acct));
    cache.UpdateTrade(Trade(1, "LEG1", "S1"));
    cache.UpdateTrade(Trade(2, "LEG1", "S1"));
    cache.UpdateTrade(Trade(3, "LEG2", "S1"));
    ASSERT_NE(Row("S1", "LEG1"), nullptr);
    EXPECT_EQ(Row("S1", "LEG1")->Trades.size(), 2u);
    EXPECT_EQ(Row("S1", "LEG2")->Trades.size(), 1u);
    EXPECT_EQ(Row("S1", "LEG1")->GroupId, "G1");
    // Masked, so other flag bits may be set without failing the test.
    EXPECT_EQ(Row("S1", "LEG1")->Pos->Flags & 0x1, 0x1);
    EXPECT_EQ(Row("S1", "LEG1")->Pos->Instrument, 'O');
    EXPECT_TRUE(cache.m_mapChangedSpreads.Contains("S1"));

    // Emptied so that the next checks tell what the following update marks, not what the first
    // three trades left behind.
    cache.m_mapChangedSpreads.clear();
    cache.UpdateTrade(Trade(2, "LEG1", "S1"));  // an ordinary update leaves the rows alone
    EXPECT_EQ(Row("S1", "LEG1")->Trades.size(), 2u);
    EXPECT_FALSE(cache.m_mapChangedSpreads.Contains("S1"));

    // A deletion hands back the trade itself, which moves to the end of m_lstDeletedTrades and
    // stays alive there. It leaves the map and the leg row, whose count falls from 2 to 1.
    CTradeUpdateItem* kept = cache.UpdateTrade(Trade(2, "LEG1", "S1", "USD", 'D'));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(cache.m_lstDeletedTrades.back().get(), kept);
    EXPECT_FALSE(cache.m_mapTradesO.Contains(2));
    EXPECT_EQ(Row("S1", "LEG1")->Trades.size(), 1u);
    EXPECT_TRUE(cache.m_mapChangedSpreads.Contains("S1"));
    // Record 99 was never stored, so there is nothing to hand back.
    EXPECT_EQ(cache.UpdateTrade(Trade(99, "LEG1", "", "USD", 'D')), nullptr);
}

TEST_F(CacheTrades, CurrencyFollowsTheLatestTradeAndANewRowTakesTheOneKnownBefore) {
    cache.UpdateTrade(Trade(1, "VOD", "", "GBP"));
    EXPECT_EQ(cache.GetSymbolCurrency("VOD"), "GBP");
    cache.UpdateTrade(Trade(2, "VOD", "S2", "GBX"));
    EXPECT_EQ(cache.GetSymbolCurrency("VOD"), "GBX");
    // The row is made by trade 2, which carries GBX, yet it takes GBP, the currency known from
    // trade 1. The symbol itself has already moved on to GBX.
    EXPECT_EQ(Row("S2", "VOD")->Currency, "GBP");
    EXPECT_EQ(Row("S2", "VOD")->Description, "");  // unknown account: no account texts
    // Instrument 'B' is refused with nullptr; the lambda only changes that one field.
    EXPECT_EQ(cache.UpdateTrade([] { auto t = Trade(3, "X"); t.Instrument = 'B'; return t; }()), nullptr);
}

TEST_F(CacheTrades, TradeListReplyStoresCopiesAndAnswersTheLastRecordId) {
    CTradeListRplyMsg reply;
    reply.Instrument = 'E';
    for (int id : {10, 11}) {
        auto* t = new CTradeUpdateItem();
        t->RecordId = id;
        t->Sym = "IBM";
        t->SpreadId = "S3";
        t->Currency = "CAD";
        reply.AddTradeUpdateItem(t);
    }
    // The answer is the id of the last record of the page, here 11 out of 10 and 11. A reply
    // without trades answers 0, as checked at the end.
    EXPECT_EQ(cache.OnTradeListReply(reply), 11);
    EXPECT_EQ(cache.m_mapTradesE.size(), 2u);
    EXPECT_EQ(cache.GetSymbolCurrency("IBM"), "CAD");
    // The same page again replaces the records; the leg row holds only the live ones.
    EXPECT_EQ(cache.OnTradeListReply(reply), 11);
    EXPECT_EQ(cache.m_mapTradesE.size(), 2u);
    ASSERT_EQ(Row("S3", "IBM")->Trades.size(), 2u);
    // Compares addresses: a row still pointing at the trade replaced by the second page would fail
    // here even with the right count.
    EXPECT_EQ(Row("S3", "IBM")->Trades[0], cache.m_mapTradesE.Find(10)->get());
    CTradeListRplyMsg empty;
    EXPECT_EQ(cache.OnTradeListReply(empty), 0);
}

// One trade is changed step by step to show which text wins: its own name, then its type and rate,
// then the account's text. A linked order's name goes before the account's text.
TEST_F(CacheTrades, CommissionTextRules) {
    EXPECT_EQ(CBaseCache::CommUnitText('C'), "/shr");
    EXPECT_EQ(CBaseCache::CommUnitText('N'), "%not");
    // A letter without a unit of its own still gives a text.
    EXPECT_EQ(CBaseCache::CommUnitText('Q'), "/?");

    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    acct->CommName = "Plan A";
    acct->OptionsMin = 1;
    cache.m_mapAccounts.Set("ACC1", std::move(acct));

    CTradeUpdateItem t;
    t.Acct = "ACC1";
    t.Instrument = 'E';
    t.CommName = "Own";
    EXPECT_EQ(cache.TradeCommissionText(t), "Own");
    t.CommName.clear();
    t.CommType = 'C';
    t.CommRate = 0.005;
    EXPECT_EQ(cache.TradeCommissionText(t), "0.005000 /shr");
    t.CommType = 'G';
    EXPECT_EQ(cache.TradeCommissionText(t), "0.005 g/a");
    t.CommType = 0;
    EXPECT_EQ(cache.TradeCommissionText(t), "Plan A");
    // For 'O' the account's OptionsMin of 1 is shown instead of its plan name. The trailing blank
    // is part of the text.
    t.Instrument = 'O';
    EXPECT_EQ(cache.TradeCommissionText(t), "min 1.000000 ");
    // A monitor row reads its trade's text; a row without a trade has none.
    EXPECT_EQ(cache.RowCommissionText(&t), "min 1.000000 ");
    EXPECT_EQ(cache.RowCommissionText(nullptr), "");

    COrderUpdateMsg order;
    order.Instrument = 'E';
    order.RecordId = 70;
    order.CommName = "Order plan";
    cache.UpdateOrder(order, 'E');
    t.OrderRecordId = 70;
    EXPECT_EQ(cache.TradeCommissionText(t), "Order plan");
    // The link to order 70 is cut first, otherwise the order's name could still answer for the
    // unknown account.
    t.OrderRecordId = 0;
    t.Acct = "NOBODY";
    EXPECT_EQ(cache.TradeCommissionText(t), "");
}

// The refresh recalculates the leg rows: their figures follow the trades the legs hold now, a
// deleted trade taken out, and a quote that came after the first trade is attached.
TEST_F(CacheTrades, TheRefreshRecalculatesTheSpreadLegRows) {
    auto trade = [](int id, char side, int qty, double price) {
        CTradeUpdateMsg t = Trade(id, "LEG1", "S1");
        t.Instrument = 'E';
        t.Side = side;
        t.Qty = qty;
        t.ExecPrice = price;
        return t;
    };
    cache.UpdateTrade(trade(1, 'B', 300, 10.0));
    cache.UpdateTrade(trade(2, 'S', 100, 11.0));
    cache.RefreshTick(false);
    CPosRow* leg = Row("S1", "LEG1");
    ASSERT_NE(leg, nullptr);
    // Bought 300 and sold 100: the position is 300 - 100 = 200, the shares traded 300 + 100 = 400.
    // The sale at 11.0 does not enter the average buy price.
    EXPECT_EQ(leg->Pos->Position, 200);
    EXPECT_EQ(leg->Pos->SharesTraded, 400);
    EXPECT_DOUBLE_EQ(leg->Pos->AvgBuy, 10.0);
    EXPECT_EQ(leg->Quote, nullptr);

    auto q = std::make_unique<CQuoteInfo>();
    q->ContractMultiplier = 1;
    // Taken before the move, since q is empty afterwards and the row's pointer is compared with
    // this one.
    CQuoteInfo* quote = q.get();
    cache.m_mapQuotes.Set("LEG1", std::move(q));
    CTradeUpdateMsg gone = Trade(2, "LEG1", "S1", "USD", 'D');
    // Trade() sets 'O', but this trade was stored under 'E', and each instrument has its own trade
    // map.
    gone.Instrument = 'E';
    cache.UpdateTrade(gone);
    cache.RefreshTick(false);
    // Without the sale the position is 300. With a multiplier of 1 and no price set on the quote,
    // the position value comes to 300.0. The row is the one found before, updated in place.
    EXPECT_EQ(leg->Pos->Position, 300);
    EXPECT_EQ(leg->Quote, quote);
    EXPECT_DOUBLE_EQ(leg->Pos->PositionValue, 300.0);
}
