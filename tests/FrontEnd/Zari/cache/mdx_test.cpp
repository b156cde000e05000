// The cache's market alert records: an alert's and a status-list entry's side states, condition,
// prices and status code applied to the record of their symbol and source, and the quote state.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

class CacheMdx : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // An alert of IBM on "N" with buy size 3000 and sell size 1200 in its role members.
    static CAlert2Msg Alert(std::uint32_t flags, char reason = 0, int restriction = 0) {
        CAlert2Msg m;
        m.Sym = "IBM";
        m.Source = "N";
        m.AlertTypes[0] = flags;
        m.Value12 = 3000;
        m.Value13 = 1200;
        m.Code6 = reason;
        m.Value9 = restriction;
        return m;
    }
    const CMdxInfo& Record(const std::string& key) {
        const CMdxInfo* info = cache.FindMdxInfo(key);
        EXPECT_NE(info, nullptr) << key;
        static const CMdxInfo none;
        return info ? *info : none;
    }
};

} // namespace

TEST_F(CacheMdx, AnAlertsStateBytesSetTheSidesConditionAndStatus) {
    struct Case {
        const char* what;
        std::uint32_t flags;  // low byte: state byte; next byte: second state byte
        char reason;
        int restriction;
        int quantity, first, second, firstState, secondState, condition;
        char halt;
        int status;
    };
    const Case cases[] = {
        {"buy imbalance", 0x01, 0, 0, 3000, 3000, 0, 1, 0, 0, 0, 0},
        {"sell imbalance", 0x02, 0, 0, -1200, -1200, 0, 2, 0, 0, 0, 0},
        {"no imbalance", 0x03, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0},
        {"intraday sell", 0x8000, 0, 0, -1200, 0, -1200, 0, 2, 0, 0, 0},
        {"halt with its reason", 0x04, 'D', 0, 0, 0, 0, 0, 0, 1, 'D', 0},
        {"indication keeps no reason of state 4", 0x10, 'X', 0, 0, 0, 0, 0, 0, 4, 0, 0},
        {"short-sale restriction, low three bits", 0x00, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        CBaseCache fresh{host};
        const CMdxInfo* info = fresh.UpdateMdxFromAlert(Alert(c.flags, c.reason, c.restriction));
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_EQ(info->Imbalance(), c.quantity) << c.what;
        EXPECT_EQ(info->MktImbalance(), c.first) << c.what;
        EXPECT_EQ(info->IntradayMktImbalance(), c.second) << c.what;
        EXPECT_EQ(info->MktImbalanceSide(), c.firstState) << c.what;
        EXPECT_EQ(info->IntradayImbalanceSide(), c.secondState) << c.what;
        EXPECT_EQ(info->HaltState(), c.condition) << c.what;
        EXPECT_EQ(info->HaltReason(), c.halt) << c.what;
        EXPECT_EQ(info->ShortRestriction(), c.status) << c.what;
        EXPECT_EQ(fresh.FindMdxInfo("IBM_N"), info) << c.what;
    }
}

TEST_F(CacheMdx, LaterAlertsBuildOnTheRecordAndAResumeClearsIt) {
    cache.UpdateMdxFromAlert(Alert(0x01 | 0x04, 'D', 2));  // buy imbalance, halted for news
    CAlert2Msg quiet = Alert(0x00);
    quiet.Value12 = 999;
    cache.UpdateMdxFromAlert(quiet);  // side state 0 and no condition: nothing moves
    EXPECT_EQ(Record("IBM_N").MktImbalance(), 3000);
    EXPECT_EQ(Record("IBM_N").HaltReason(), 'D');
    EXPECT_EQ(Record("IBM_N").ShortRestriction(), 2);

    cache.UpdateMdxFromAlert(Alert(0x0C, 'Z'));  // condition 3: trading resumes
    const CMdxInfo& r = Record("IBM_N");
    EXPECT_EQ(r.HaltState(), 3);
    EXPECT_EQ(r.HaltReason(), 0);
    EXPECT_EQ(r.MktImbalanceSide(), 3);
    EXPECT_EQ(r.IntradayImbalanceSide(), 3);
    EXPECT_EQ(r.Imbalance(), 0);
    EXPECT_EQ(r.MktImbalance(), 0);
    EXPECT_EQ(r.ShortRestriction(), 2);  // a code of 0 leaves it
    EXPECT_EQ(cache.m_mapMdxInfo.size(), 1u);
}

TEST_F(CacheMdx, AnAlertTakesOnlyThePricesItMarks) {
    CAlert2Msg a = Alert(0x20 | 0x1000);  // both price pairs
    a.Price8 = 101.5;
    a.Price10 = 99.5;
    a.Price26 = 100.25;
    a.Price27 = 100.0;
    a.PriceFlags = 0x01 | 0x10;  // the high and the reference price only
    a.Value28 = 42000;
    a.Code24 = 'S';
    a.Code25 = 'O';
    a.Time17 = "093000";
    a.QuoteEntitlement0 = 4;
    cache.UpdateMdxFromAlert(a);
    const CMdxInfo& r = Record("IBM_N");
    EXPECT_DOUBLE_EQ(r.IndicatorHigh(), 101.5);
    EXPECT_DOUBLE_EQ(r.IndicatorLow(), 0.0);
    EXPECT_DOUBLE_EQ(r.SecondPair[0], 101.5);
    EXPECT_DOUBLE_EQ(r.ClearingPrice(), 0.0);
    EXPECT_DOUBLE_EQ(r.ReferencePrice(), 100.0);
    EXPECT_EQ(r.PairedQty(), 42000);
    EXPECT_EQ(r.ImbalanceDirection(), 'S');
    EXPECT_EQ(r.CrossType(), 'O');
    EXPECT_EQ(r.Time(), "093000");
    EXPECT_EQ(r.MarketId, 4);
    // Without the state byte's bit 5 the pair stays.
    CAlert2Msg later = Alert(0x00);
    later.Price8 = 1.0;
    later.PriceFlags = 0x01;
    cache.UpdateMdxFromAlert(later);
    EXPECT_DOUBLE_EQ(Record("IBM_N").IndicatorHigh(), 101.5);
}

TEST_F(CacheMdx, ListEntriesFillTheRecordsOfTheRepliesSource) {
    CMdxListRply2Msg reply;
    reply.Source = "Q";
    reply.Selector = 7;
    reply.QuoteEntitlement0 = 3;
    auto* ibm = new CMdx2Item;
    ibm->Sym = "IBM";
    ibm->AlertTypes = 0x21 | 0x2000;  // buy side with indications; intraday sell (second byte bits 4-5)
    ibm->Value12 = 500;
    ibm->Value13 = 800;
    ibm->Price8 = 10.5;
    ibm->Price10 = 10.25;
    ibm->Price22 = 10.4;  // clearing
    ibm->Price23 = 0;     // not positive: not taken
    ibm->Value24 = 7000;
    ibm->Value9 = 5;
    ibm->Code20 = 'B';
    reply.AddMdxItem(ibm);
    auto* blank = new CMdx2Item;  // an entry without a symbol names no record
    reply.AddMdxItem(blank);
    EXPECT_EQ(cache.UpdateMdxFromList(reply), 1);
    const CMdxInfo& r = Record("IBM_Q");
    EXPECT_EQ(r.Number, 7);
    EXPECT_EQ(r.MarketId, 3);
    EXPECT_EQ(r.MktImbalance(), 500);
    EXPECT_EQ(r.IntradayMktImbalance(), -800);
    EXPECT_EQ(r.Imbalance(), -800);  // the last side applied
    EXPECT_DOUBLE_EQ(r.IndicatorHigh(), 10.5);
    EXPECT_DOUBLE_EQ(r.IndicatorLow(), 10.25);
    EXPECT_DOUBLE_EQ(r.ClearingPrice(), 10.4);
    EXPECT_DOUBLE_EQ(r.ReferencePrice(), 0.0);
    EXPECT_EQ(r.PairedQty(), 7000);
    EXPECT_EQ(r.ShortRestriction(), 5);
    EXPECT_EQ(r.Exchange(), "Q");

    // The alert of the same symbol and source updates the same record.
    CAlert2Msg a = Alert(0x02);
    a.Source = "Q";
    cache.UpdateMdxFromAlert(a);
    EXPECT_EQ(Record("IBM_Q").MktImbalance(), -1200);
    EXPECT_EQ(cache.m_mapMdxInfo.size(), 1u);
    CMdxListRply2Msg empty;
    EXPECT_EQ(cache.UpdateMdxFromList(empty), 0);
}

TEST_F(CacheMdx, AQuotesTradingStateBecomesTheStatusOfItsListingMarket) {
    CQuoteInfo q;
    q.Sym = "MSFT";
    q.ListingExch = "*";
    q.Market = 'Q';
    cache.UpdateMdxFromQuote(q, 0);  // no state: no record
    EXPECT_EQ(cache.FindMdxInfo("MSFT_Q"), nullptr);
    cache.UpdateMdxFromQuote(q, 3);
    EXPECT_EQ(Record("MSFT_Q").ShortRestriction(), 3);
    q.ListingExch = "NYSE";
    cache.UpdateMdxFromQuote(q, 5);
    EXPECT_EQ(Record("MSFT_NYSE").ShortRestriction(), 5);
    EXPECT_EQ(Record("MSFT_Q").ShortRestriction(), 3);
}

// The trading state reaches the market alert record from a quote reply's item (AuxInt1) and from a
// streamed quote (AuxInt11); a quote that carries none leaves the record as it was.
TEST_F(CacheMdx, QuoteRepliesAndStreamedQuotesCarryTheTradingStateToTheRecord) {
    CQuoteRplyMsg reply;
    auto item = std::make_unique<CQuoteItem>();
    item->Sym = "IBM";
    item->Market = 'N';
    item->ListingExch = "N";
    item->AuxInt1 = 4;
    reply.AddQuoteItem(item.release());
    ASSERT_TRUE(cache.ApplyQuoteReply(reply, nullptr));
    EXPECT_EQ(Record("IBM_N").ShortRestriction(), 4);

    CQuoteMsg q;
    q.Sym = "IBM";
    q.Market = 'N';
    q.FillKey();
    q.AuxInt11 = 7;
    ASSERT_NE(cache.ApplyQuoteMsg(q, "093000"), nullptr);
    EXPECT_EQ(Record("IBM_N").ShortRestriction(), 7);
    q.AuxInt11 = 0;
    cache.ApplyQuoteMsg(q, "093001");
    EXPECT_EQ(Record("IBM_N").ShortRestriction(), 7);
}
