// Symbol and time conversions of received messages (to the local form) and of outgoing ones (to the
// servers' form) on an installation with country code CA, and what is left alone.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#include "FrontEnd/Zari/factory/Conversions.h"

#if TVL_HAS_CONTROL
#include "msg/control/GeneralMsg.h"
#include "msg/control/LoginMsg.h"
#endif
#if TVL_HAS_ORDERS
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if TVL_HAS_QUOTE
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#endif
#if TVL_HAS_QUOTERQST
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if TVL_HAS_SYMBOL
#include "msg/marketdata/symbol/SymMsgs.h"
#endif
#if TVL_HAS_CHART
#include "msg/marketdata/chart/ChartMsgs.h"
#endif

using factorytest::CanadaHost;
using factorytest::NeutralHost;
using factorytest::Receive;

// Gives the factory's result as T, and throws when it is null or of another class, which fails the
// test at once. The reference points into an object the Made may own, so keep the Made alive while
// using it.
template <class T>
T& As(const std::unique_ptr<factorytest::Made>& m) {
    auto* t = dynamic_cast<T*>(m->typed);
    if (t == nullptr)
        throw std::runtime_error("factory made another class");
    return *t;
}

#if TVL_HAS_ORDERS
// Symbols in the host's own market lose ".CA" and bare ones gain ".US", since a bare symbol from
// the servers is not a Canadian one. The received type picks the conversion, and the options type
// here shares its class with other order updates.
TEST(ToLocal, OrderUpdateSymbolsTimesAndMaturity) {
    COrderUpdateMsg sent;
    sent.MsgType = static_cast<int>(MsgTypes::OptionsOrderUpdateMsg);
    sent.Sym = "XYZ.CA";
    sent.Underlying = "ABC";
    sent.Maturity = " 20240621 ";
    sent.OrderTime = "093000";
    sent.UpdateTime = "20240102093000";
    CanadaHost host;
    auto made = Receive(tvltest::Encode(sent), host);
    auto& got = As<COrderUpdateMsg>(made);
    EXPECT_EQ(got.Sym, "XYZ");
    EXPECT_EQ(got.Underlying, "ABC.US");
    // The maturity is trimmed of its blanks but gets no "L:", so it is not handled as a time.
    EXPECT_EQ(got.Maturity, "20240621");
    EXPECT_EQ(got.OrderTime, "L:093000");
    EXPECT_EQ(got.UpdateTime, "L:20240102093000");
}

TEST(ToLocal, ForeignSuffixIsKeptAndEachListItemConverted) {
    COrderListRplyMsg sent;
    // One item for each outcome: a foreign market suffix kept, the home suffix dropped, and a bare
    // symbol extended.
    for (const char* sym : {"DEF.LN", "XYZ.CA", "ABC"}) {
        auto* item = new COrderUpdateItem;
        item->Sym = sym;
        item->StartTime = "090000";
        sent.OrderUpdateItemList.Add(item);
    }
    CanadaHost host;
    auto made = Receive(tvltest::Encode(sent), host);
    auto& got = As<COrderListRplyMsg>(made);
    ASSERT_EQ(got.OrderUpdateItemList.GetCount(), 3);
    EXPECT_EQ(got.OrderUpdateItemList.At(0)->Sym, "DEF.LN");
    EXPECT_EQ(got.OrderUpdateItemList.At(1)->Sym, "XYZ");
    EXPECT_EQ(got.OrderUpdateItemList.At(2)->Sym, "ABC.US");
    EXPECT_EQ(got.OrderUpdateItemList.At(2)->StartTime, "L:090000");
}

// The reverse direction changes the message in place: the bare local symbol gains ".CA" and ".US"
// is dropped. No type is set here, so the conversion relies on the one COrderMsg gives itself.
TEST(ToServer, OrderSymbolsAndTimes) {
    CanadaHost host;
    COrderMsg order;
    order.Sym = "XYZ";
    order.Underlying = "ABC.US";
    order.OrderSentTime = "093000";
    tvl::zari::ConvertForServer(&order, host);
    EXPECT_EQ(order.Sym, "XYZ.CA");
    EXPECT_EQ(order.Underlying, "ABC");
    EXPECT_EQ(order.OrderSentTime, "S:093000");
}

TEST(ToServer, TypesOutsideTheRangeAndOtherClassesAreLeftAlone) {
    CanadaHost host;
    COrderMsg order;
    order.Sym = "XYZ";
    // The object is still a COrderMsg, so an unchanged symbol shows that the type number is
    // checked too and the class alone is not enough.
    order.MsgType = 192;
    tvl::zari::ConvertForServer(&order, host);
    EXPECT_EQ(order.Sym, "XYZ");
    order.MsgType = 1;
    tvl::zari::ConvertForServer(&order, host);
    EXPECT_EQ(order.Sym, "XYZ");
    // A bare message that claims to be an order is not treated as one.
    CBaseMsg bare(MsgTypes::OrderMsg);
    // These two calls have no expectation on a result; they pass by returning. The class has to be
    // checked before any order field is touched, because the bare message has none, and null must
    // be accepted.
    tvl::zari::ConvertForServer(&bare, host);
    tvl::zari::ConvertForServer(nullptr, host);
}
#endif

#if TVL_HAS_CONTROL
// The value is cut at the comma, and the symbol after it ends at the first blank. "12,XYZ.CA more
// text" keeps "12,", turns XYZ.CA into XYZ and drops the trailing words. Without a comma the whole
// text stays, even when it holds a symbol with a suffix.
TEST(ToLocal, EtbReplyValueSplit) {
    struct Case {
        const char* value;
        const char* expected;
    };
    for (Case c : {Case{"12,XYZ.CA more text", "12,XYZ"}, Case{"12,ABC", "12,ABC.US"}, Case{"no comma XYZ.CA", "no comma XYZ.CA"}}) {
        CGeneralMsg sent;
        sent.MsgType = static_cast<int>(MsgTypes::EtbInfoRplyMsg);
        sent.Value = c.value;
        CanadaHost host;
        auto made = Receive(tvltest::Encode(sent), host);
        EXPECT_EQ(As<CGeneralMsg>(made).Value, c.expected) << c.value;
    }
}

// The request is split the same way in the other direction: "5," stays, XYZ becomes XYZ.CA and "
// rest" is dropped.
TEST(ToServer, EtbRequestValueSplit) {
    CanadaHost host;
    CGeneralMsg rqst;
    rqst.MsgType = static_cast<int>(MsgTypes::EtbInfoRqstMsg);
    rqst.Value = "5,XYZ rest";
    tvl::zari::ConvertForServer(&rqst, host);
    EXPECT_EQ(rqst.Value, "5,XYZ.CA");
}

TEST(ToLocal, LoginTimesOnly) {
    CLoginMsg sent;
    sent.Time = "093000";
    sent.MarketOpenTime = "093000";
    sent.MarketCloseTime = "160000";
    CanadaHost host;
    auto made = Receive(tvltest::Encode(sent), host);
    auto& got = As<CLoginMsg>(made);
    EXPECT_EQ(got.Time, "L:093000");
    EXPECT_EQ(got.MarketOpenTime, "L:093000");
    EXPECT_EQ(got.MarketCloseTime, "L:160000");
}
#endif

#if TVL_HAS_QUOTE
TEST(ToLocal, QuoteObjectSplitAndForeignExchangeLeftAlone) {
    CanadaHost host;
    CQuoteMsg quote;
    quote.Sym = "XYZ.CA";
    quote.Object = "XYZ.CA@E";
    auto made = Receive(tvltest::Encode(quote), host);
    EXPECT_EQ(As<CQuoteMsg>(made).Object, "XYZ@E");
    EXPECT_EQ(As<CQuoteMsg>(made).Sym, "XYZ");

    CQuoteMsg fx;
    fx.Sym = "EUR/USD.CA";
    fx.Object = "EUR/USD.CA@F";
    // The instrument decides here. With its suffix the symbol is ten characters long, so the
    // host's IsCurrencyPair, which wants seven, would say no, and ".CA" would be stripped like any
    // other.
    fx.Instrument = 'X';
    auto madeFx = Receive(tvltest::Encode(fx), host);
    EXPECT_EQ(As<CQuoteMsg>(madeFx).Object, "EUR/USD.CA@F");
    EXPECT_EQ(As<CQuoteMsg>(madeFx).Sym, "EUR/USD.CA");

    CQuote2Msg q2;
    q2.Sym = "XYZ.CA";
    q2.Object = "XYZ.CA@E";
    std::string compact;
    // TvlEncode2 writes the compact form, and Receive takes that frame through the same call as
    // the text form.
    ASSERT_GT(q2.TvlEncode2(compact), 0);
    auto made2 = Receive(compact, host);
    EXPECT_EQ(As<CQuote2Msg>(made2).Object, "XYZ@E");
    EXPECT_EQ(As<CQuote2Msg>(made2).Sym, "XYZ");

    // Only the instrument differs from the message above, so the kept suffix can come from nothing
    // else.
    q2.QuoteInstrument = 'X';
    ASSERT_GT(q2.TvlEncode2(compact), 0);
    auto made2x = Receive(compact, host);
    EXPECT_EQ(As<CQuote2Msg>(made2x).Object, "XYZ.CA@E");
}

// The object's symbol part shortened, lengthened or kept, the rest after '@' as it was.
TEST(ToLocal, ObjectSymbolPartOnly) {
    CanadaHost host;
    // The cut is at the first '@', so "XYZ.CA@E@2" keeps "@E@2" whole. An object without '@' is
    // not taken for a symbol; "-SCANNER-" would otherwise gain ".US". An empty symbol part stays
    // empty.
    for (auto [in, out] : {std::pair{"XYZ.CA@E", "XYZ@E"}, std::pair{"IBM@E", "IBM.US@E"},
                           std::pair{"BMO.TO@E", "BMO.TO@E"}, std::pair{"-SCANNER-", "-SCANNER-"},
                           std::pair{"@E", "@E"}, std::pair{"XYZ.CA@E@2", "XYZ@E@2"}}) {
        std::string object = in;
        tvl::zari::conv::SplitObjectToLocal(object, host);
        EXPECT_EQ(object, out) << in;
    }
    // With the symbol beside it: the same symbol converted once for both, another symbol on its own.
    struct Case {
        const char *object, *sym, *objectOut, *symOut;
    };
    // The pair "XYZ.CA@E" and "XYZ.C" guards the comparison of the two: the symbol is only a
    // prefix of the object's part, so sharing one result would be wrong. On its own "XYZ.C" has no
    // two-letter market suffix and becomes "XYZ.C.US".
    for (const Case& c : {Case{"XYZ.CA@E", "XYZ.CA", "XYZ@E", "XYZ"}, Case{"IBM@E", "IBM", "IBM.US@E", "IBM.US"},
                          Case{"BMO.TO@E", "BMO.TO", "BMO.TO@E", "BMO.TO"}, Case{"XYZ.CA@E", "IBM", "XYZ@E", "IBM.US"},
                          Case{"-SCANNER-", "XYZ.CA", "-SCANNER-", "XYZ"}, Case{"XYZ.CA@E", "XYZ.C", "XYZ@E", "XYZ.C.US"},
                          Case{"@E", "", "@E", ""}}) {
        std::string object = c.object, sym = c.sym;
        tvl::zari::conv::SplitObjectAndSymToLocal(object, sym, host);
        EXPECT_EQ(object, c.objectOut) << c.object << " " << c.sym;
        EXPECT_EQ(sym, c.symOut) << c.object << " " << c.sym;
    }
}

namespace {

// Builds the same three items for either reply type, so any difference between the tests using it
// comes from the type alone. Market is 'Q' on each item, which makes an overwritten value visible.
std::string ReplyFrame(MsgTypes type) {
    CQuoteRplyMsg reply;
    reply.MsgType = static_cast<int>(type);
    for (auto [sym, instrument] : {std::pair{"EUR/USD", 'X'}, std::pair{"IBM", 'E'}, std::pair{"IBM 240621C00100000", 'O'}}) {
        auto* item = new CQuoteItem;
        item->Sym = sym;
        item->Instrument = instrument;
        item->Market = 'Q';
        if (instrument == 'O')
            item->AuxText2 = "IBM";
        reply.QuoteItemList.Add(item);
    }
    return tvltest::Encode(reply);
}

} // namespace

// The currency pair stays as sent and the stock gains ".US". For the option the underlying in
// AuxText2 is converted, and its Market is set to 'O' in place of the 'Q' received.
TEST(ToLocal, QuoteReplyItems) {
    CanadaHost host;
    auto made = Receive(ReplyFrame(MsgTypes::QuoteRplyMsg), host);
    auto& got = As<CQuoteRplyMsg>(made);
    ASSERT_EQ(got.QuoteItemList.GetCount(), 3);
    EXPECT_EQ(got.QuoteItemList.At(0)->Sym, "EUR/USD");
    EXPECT_EQ(got.QuoteItemList.At(1)->Sym, "IBM.US");
    EXPECT_EQ(got.QuoteItemList.At(1)->Market, 'Q');
    EXPECT_EQ(got.QuoteItemList.At(2)->AuxText2, "IBM.US");
    EXPECT_EQ(got.QuoteItemList.At(2)->Market, 'O');
}

// This type shares the class with the quote reply but has no exception for currency pairs, so even
// EUR/USD gains ".US". The option keeps its AuxText2 and Market, so the quote reply's item
// handling must not be applied here.
TEST(ToLocal, BookOfBrokersReplyConvertsEverySymbolAndNothingElse) {
    CanadaHost host;
    auto made = Receive(ReplyFrame(MsgTypes::BookOfBrokersRplyMsg), host);
    auto& got = As<CQuoteRplyMsg>(made);
    ASSERT_EQ(got.QuoteItemList.GetCount(), 3);
    EXPECT_EQ(got.MsgType, 178);
    EXPECT_EQ(got.QuoteItemList.At(0)->Sym, "EUR/USD.US");
    EXPECT_EQ(got.QuoteItemList.At(2)->AuxText2, "IBM");
    EXPECT_EQ(got.QuoteItemList.At(2)->Market, 'Q');
}
#endif

#if TVL_HAS_QUOTERQST
TEST(ToServer, QuoteRequestSymbolListRebuilt) {
    struct Case {
        MsgTypes type;
        bool canada;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // "BRK.B" is split by the host at the last dot because exactly one character follows, and is
    // rejoined with '@'. With a country code the suffix goes before the '@': "IBM@E" becomes
    // "IBM.CA@E". "EUR/USD@F" passes as a pair, since the host looks only at the part before '@',
    // but the book of brokers request converts it all the same.
    const Case cases[] = {
        // Without a country code only the form changes: a one-character class after the last dot.
        {MsgTypes::QuoteRqstMsg, false, {"BRK.B", "IBM@E", "MSFT", "EUR/USD@F"}, {"BRK@B", "IBM@E", "MSFT", "EUR/USD@F"}},
        {MsgTypes::QuoteRqstMsg, true, {"IBM@E", "MSFT", "EUR/USD@F", "ABC.US"}, {"IBM.CA@E", "MSFT.CA", "EUR/USD@F", "ABC"}},
        {MsgTypes::TimeSalesRqstMsg, true, {"EUR/USD@F", "XYZ@T"}, {"EUR/USD@F", "XYZ.CA@T"}},
        {MsgTypes::BookOfBrokersRqstMsg, true, {"EUR/USD@F"}, {"EUR/USD.CA@F"}},
    };
    for (const Case& c : cases) {
        CQuoteRqstMsg rqst;
        rqst.MsgType = static_cast<int>(c.type);
        rqst.SymList = c.in;
        CanadaHost ca;
        NeutralHost neutral;
        tvl::zari::ConvertForServer(&rqst, c.canada ? static_cast<const tvl::zari::CMsgConversionHost&>(ca) : neutral);
        EXPECT_EQ(rqst.SymList, c.out) << "type " << static_cast<int>(c.type);
    }
}
#endif

#if TVL_HAS_SYMBOL
// Type decides what Text means: with 'S' it is a symbol and gets the suffix, with 'N' the same
// letters are left as typed.
TEST(ToServer, SymbolLookupTextOnlyForSymbolSearches) {
    CanadaHost host;
    CSymLookupRqstMsg bySymbol;
    bySymbol.Type = 'S';
    bySymbol.Text = "XYZ";
    tvl::zari::ConvertForServer(&bySymbol, host);
    EXPECT_EQ(bySymbol.Text, "XYZ.CA");
    CSymLookupRqstMsg byName;
    byName.Type = 'N';
    byName.Text = "XYZ";
    tvl::zari::ConvertForServer(&byName, host);
    EXPECT_EQ(byName.Text, "XYZ");
}
#endif

#if TVL_HAS_CHART
// The part before '@' is converted, the source after it is kept, and the text from the blank on is
// dropped. Without an '@' the symbol is left as it is, so a bare "XYZ" gains no ".CA".
TEST(ToServer, ChartRequestRootConvertedSourceKept) {
    CanadaHost host;
    CChartRqstMsg rqst;
    rqst.Sym = "XYZ@E more";
    tvl::zari::ConvertForServer(&rqst, host);
    EXPECT_EQ(rqst.Sym, "XYZ.CA@E");
    rqst.Sym = "XYZ";
    tvl::zari::ConvertForServer(&rqst, host);
    EXPECT_EQ(rqst.Sym, "XYZ");
}
#endif
