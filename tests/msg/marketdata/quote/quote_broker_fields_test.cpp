// The brokers' fields of a print and of a reply item: they travel and read back, a message
// without them keeps its old bytes, and the next item block is still found behind them.
#include <gtest/gtest.h>

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

CQuoteMsg BrokerPrint()
{
    CQuoteMsg m;
    m.Sym = "PETR4.BR";
    m.Market = 't';
    m.LastPrice = 31.25;
    m.LastSize = 400;
    m.PriceFlags = CQuoteMsg::kLast;
    m.BidBrokerCode = "9";
    m.AskBrokerCode = "10";
    m.TradeFlags = 1;
    return m;
}

} // namespace

TEST(QuoteBrokerFields, APrintNamesItsBrokersInTheTextForm)
{
    CQuoteMsg sent = BrokerPrint();
    const std::string f = tvltest::Encode(sent);
    EXPECT_NE(f.find("617=9~619=10~299=1~"), std::string::npos);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->BidBrokerCode, "9");
    EXPECT_EQ(got->AskBrokerCode, "10");
    EXPECT_EQ(got->TradeFlags, 1);
    EXPECT_EQ(got->LastSize, 400);
    EXPECT_DOUBLE_EQ(got->LastPrice, 31.25);

    // Without brokers the frame is what it always was.
    CQuoteMsg plain = BrokerPrint();
    plain.BidBrokerCode.clear();
    plain.AskBrokerCode.clear();
    plain.TradeFlags = 0;
    EXPECT_EQ(tvltest::Encode(plain).find("617="), std::string::npos);

    // A code with the field end cannot travel: the encoder refuses rather than send a broken frame.
    CQuoteMsg bad = BrokerPrint();
    bad.BidBrokerCode = "9~1";
    std::string out;
    EXPECT_FALSE(bad.TvlEncode(out));
}

TEST(QuoteBrokerFields, AnItemCarriesThemBehindItsFieldsAndTheNextBlockIsFound)
{
    CQuoteItem a;
    a.Sym = "PETR4.BR";
    a.BidPrice = 31.2;
    a.SetPriceFlag(1);
    a.BidSize = 1200;
    a.BidBrokerCode = "37500.00";
    a.BidBrokerName = "9";
    a.AskBrokerCode = "12500.5";
    a.TicketsBot = 3;
    a.TicketsSld = 1;
    a.Flags = 6;
    a.Cusip = "459200101";
    CQuoteItem b;
    b.Sym = "VALE3.BR";
    std::string bytes;
    const int n = a.TvlEncode(bytes);
    ASSERT_GT(n, 0);
    ASSERT_GT(b.TvlEncode(bytes), 0);

    CQuoteItem got, next;
    ASSERT_EQ(got.TvlDecode(bytes), n);
    ASSERT_GT(next.TvlDecode(std::string_view(bytes).substr(static_cast<std::size_t>(n))), 0);
    EXPECT_EQ(next.Sym, "VALE3.BR");
    EXPECT_TRUE(next.BidBrokerCode.empty());
    EXPECT_EQ(got.Sym, "PETR4.BR");
    EXPECT_EQ(got.BidSize, 1200);
    EXPECT_EQ(got.BidBrokerCode, "37500.00");
    EXPECT_EQ(got.BidBrokerName, "9");
    EXPECT_EQ(got.AskBrokerCode, "12500.5");
    EXPECT_EQ(got.TicketsBot, 3);
    EXPECT_EQ(got.TicketsSld, 1);
    EXPECT_EQ(got.Flags, 6);
    EXPECT_EQ(got.Cusip, "459200101");

    // An item without them keeps its old block; a CUSIP alone travels the same way.
    CQuoteItem plain = a;
    plain.BidBrokerCode = plain.BidBrokerName = plain.AskBrokerCode = plain.Cusip = "";
    plain.TicketsBot = plain.TicketsSld = plain.Flags = 0;
    std::string old;
    EXPECT_EQ(plain.TvlEncode(old),
              n - static_cast<int>(std::string("617=37500.00~618=9~619=12500.5~154=3~155=1~299=6~30=459200101~").size()));
    CQuoteItem withCusip = plain;
    withCusip.Cusip = "594918104";
    std::string one;
    const int m = withCusip.TvlEncode(one);
    CQuoteItem back;
    ASSERT_EQ(back.TvlDecode(one), m);
    EXPECT_EQ(back.Cusip, "594918104");
}

TEST(QuoteBrokerFields, ABookOfBrokersReplyKeepsThemThroughItsFrame)
{
    CQuoteRplyMsg sent;
    sent.MsgType = 178;
    auto* item = new CQuoteItem;
    item->Sym = "PETR4.BR";
    item->BidBrokerName = "27";
    item->TicketsBot = 2;
    item->Flags = 2;
    sent.AddQuoteItem(item);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteRplyMsg>(tvltest::Encode(sent), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetQuoteItemCount(), 1);
    CQuoteItem* back = got->GetFirstQuoteItem();
    EXPECT_EQ(back->BidBrokerName, "27");
    EXPECT_EQ(back->TicketsBot, 2);
    EXPECT_EQ(back->Flags, 2);
}
