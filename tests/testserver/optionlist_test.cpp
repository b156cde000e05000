// Option lists: a quote request with SpecialInst 2 is answered with the underlying's calls and puts
// around its price, each with its terms, addressed back to the asking window.
#include <gtest/gtest.h>

#include <set>

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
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

}  // namespace
