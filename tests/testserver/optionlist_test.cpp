// Option lists: a quote request with SpecialInst 2 is answered with the underlying's calls and puts
// around its price, each with its terms, addressed back to the asking window.
#include <gtest/gtest.h>

#include <set>

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "utility/enums/PriceTypes.h"

#include <ctime>
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

using OptionListTest = ServerTest;

TEST_F(OptionListTest, TheUnderlyingsCallsAndPutsComeWithTheirTerms) {
    TestClient q;
    OpenQcs(q, 4);  // the options region
    CQuoteRqstMsg rq;
    rq.SnapQuote = true;
    rq.SpecialInst = 2;
    rq.AddSym("IBM", "O");
    rq.SourceThreadId = 21;
    ASSERT_TRUE(q.Send(rq));
    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->DestThreadId, 21);
    EXPECT_EQ(reply->Underlying, "IBM");
    EXPECT_TRUE(reply->SpecialInst & 2);
    ASSERT_EQ(reply->GetQuoteItemCount(), 20);  // two expiries, five strikes, call and put
    std::set<std::string> maturities, symbols;
    int calls = 0;
    for (int i = 0; i < reply->GetQuoteItemCount(); ++i) {
        const CQuoteItem& item = *reply->QuoteItemList.At(static_cast<std::size_t>(i));
        SCOPED_TRACE(item.Sym);
        EXPECT_EQ(item.Instrument, 'O');
        EXPECT_EQ(item.Underlying(), "IBM");
        EXPECT_GT(item.StrikePrice, 0.0);
        EXPECT_TRUE(item.PutCall == 'C' || item.PutCall == 'P');
        EXPECT_GE(item.AuxDouble8, 0.20);  // the underlying's server volatility
        EXPECT_LT(item.BidPrice, item.AskPrice);
        // "IBM yymmddC00125000": the symbol carries the terms.
        ASSERT_EQ(item.Sym.size(), 19u);
        EXPECT_EQ(item.Sym[10], item.PutCall);
        EXPECT_EQ(item.Sym.substr(4, 6), item.Maturity.substr(2, 6));
        calls += item.PutCall == 'C' ? 1 : 0;
        maturities.insert(item.Maturity);
        symbols.insert(item.Sym);
    }
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(maturities.size(), 2u);
    EXPECT_EQ(symbols.size(), 20u);
}

TEST_F(OptionListTest, AnUnknownUnderlyingIsRefused) {
    TestClient q;
    OpenQcs(q, 4);
    CQuoteRqstMsg rq;
    rq.SnapQuote = true;
    rq.SpecialInst = 2;
    rq.AddSym("bad sym", "O");
    ASSERT_TRUE(q.Send(rq));
    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->IsReject());
}

// An option order of trader1 for a series expiring on the given day offset from today.
bool SendOptionOrder(TestClient& cs, int dayOffset, const char* tempId) {
    std::time_t t = std::time(nullptr) + static_cast<std::time_t>(dayOffset) * 86400;
    std::tm day{};
    localtime_r(&t, &day);
    char sym[32];
    std::strftime(sym, sizeof sym, "IBM %y%m%dC00185000", &day);
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Instrument = 'O';
    o.Acct = "ACC1";
    o.Sym = sym;
    o.Side = 'B';
    o.Qty = 2;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = 0.01;  // far under the market: it rests
    o.Tif = 'D';
    o.Dest = "OPAL";
    o.TempId = tempId;
    o.SourceThreadId = 5;
    return cs.Send(o);
}

TEST_F(OptionListTest, AnExpiredSeriesIsRefusedAndARestingOptionOrderCancels) {
    TestClient cs;
    LogInCs(cs);
    CRegisterMsg reg;  // the option order updates too, as the options windows register them
    reg.Registering = true;
    reg.AddObject("ACC1", false);
    reg.AddMsgType(MsgTypes::OptionsOrderUpdateMsg);
    ASSERT_TRUE(cs.Send(reg));
    ASSERT_TRUE(SendOptionOrder(cs, -1, "EXP"));
    auto rej = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(rej) << "yesterday's series was not refused";
    EXPECT_TRUE(rej->IsRejectReason(MsgRejectReasons::InvalidSym)) << rej->GetRejectReasonString();
    EXPECT_EQ(rej->TempId, "EXP");

    // A series expiring today still trades; its resting order cancels as an option order.
    ASSERT_TRUE(SendOptionOrder(cs, 0, "TODAY"));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OptionsOrderUpdateMsg));
    ASSERT_TRUE(added) << "today's series was refused";
    EXPECT_GT(added->LvsQty, 0);
    COrderMsg cxl;
    cxl.SetRequestKind(MsgReasons::Cancel);
    cxl.Instrument = 'O';
    cxl.Acct = "ACC1";
    cxl.RecordId = added->RecordId;
    cxl.SourceThreadId = 5;
    ASSERT_TRUE(cs.Send(cxl));
    std::unique_ptr<COrderUpdateMsg> gone;
    for (int i = 0; i < 5 && !(gone && gone->LvsQty == 0); ++i)
        gone = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OptionsOrderUpdateMsg));
    ASSERT_TRUE(gone) << "no update after the cancel";
    EXPECT_EQ(gone->RecordId, added->RecordId);
    EXPECT_EQ(gone->LvsQty, 0);
    EXPECT_EQ(gone->MsgType, static_cast<int>(MsgTypes::OptionsOrderUpdateMsg));
}

// Each series is quoted by its own terms: a later expiry of the same strike is dearer, and its sizes
// and volume are contracts of its own, not the underlying's shares.
TEST_F(OptionListTest, SeriesQuotesHaveTheirOwnPricesSizesAndVolume) {
    TestClient q;
    OpenQcs(q, 4);
    CQuoteRqstMsg list;
    list.SnapQuote = true;
    list.SpecialInst = 2;
    list.AddSym("IBM", "O");
    ASSERT_TRUE(q.Send(list));
    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    std::vector<std::string> near;
    const double strike = reply->QuoteItemList.At(4)->StrikePrice;  // the middle strike's call of the first expiry
    for (int i = 0; i < reply->GetQuoteItemCount(); ++i) {
        const CQuoteItem* item = reply->QuoteItemList.At(static_cast<std::size_t>(i));
        if (item->PutCall == 'C' && item->StrikePrice == strike)
            near.push_back(item->Sym);
    }
    ASSERT_EQ(near.size(), 2u) << "one call of the strike in each expiry";
    auto snap = [&](const std::string& sym) {
        CQuoteRqstMsg rq;
        rq.SnapQuote = true;
        rq.AddSym(sym, "O");
        EXPECT_TRUE(q.Send(rq));
        std::unique_ptr<CQuoteItem> out;
        if (auto r = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg)); r && r->GetFirstQuoteItem())
            out = std::make_unique<CQuoteItem>(*r->GetFirstQuoteItem());
        return out;
    };
    auto under = snap("IBM");
    auto first = snap(near[0]);
    auto second = snap(near[1]);
    ASSERT_TRUE(under && first && second);
    EXPECT_LT(first->LastPrice, second->LastPrice) << "the later expiry has more time value";
    for (const CQuoteItem* s : {first.get(), second.get()}) {
        SCOPED_TRACE(s->Sym);
        EXPECT_LT(s->BidSize, 100) << "contracts, not the underlying's round lots";
        EXPECT_LT(s->AskSize, 100);
        EXPECT_LT(s->CumVolume, under->CumVolume);
        EXPECT_GT(s->CumVolume, 0);
    }
}

}  // namespace
