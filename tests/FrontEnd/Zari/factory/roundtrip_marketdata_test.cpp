// The factory's round trips of the market-data families (quotes, books, charts, news, alerts,
// scanners, top tens, symbols), compiled apart from the other families so no compile holds them all.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#if TVL_HAS_QUOTE
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#endif
#if TVL_HAS_QUOTERQST
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if TVL_HAS_BOOK
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#endif
#if TVL_HAS_CHART
#include "msg/marketdata/chart/ChartMsgs.h"
#endif
#if TVL_HAS_NEWS
#include "msg/marketdata/news/NewsMsgs.h"
#endif
#if TVL_HAS_ALERT
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#endif
#if TVL_HAS_SCANNER
#include "msg/marketdata/scanner/ScannerMsgs.h"
#endif
#if TVL_HAS_TOPTEN
#include "msg/marketdata/topten/TopTenMsgs.h"
#endif
#if TVL_HAS_SYMBOL
#include "msg/marketdata/symbol/SymMsgs.h"
#endif

using factorytest::ExpectRoundTrip;
using M = MsgTypes;

#if TVL_HAS_QUOTE
// Encodes market-data messages, passes the frames through the factory and checks that each comes
// back as the class expected for its type code. Types that need no special setup go through
// ExpectRoundTrip; the others are filled by hand, encoded, given to Receive with a NeutralHost,
// and checked by dynamic_cast and by field. A family's headers and its test sit under the same
// TVL_HAS_ switch, so a build without that family drops both together.
TEST(FactoryRoundTrip, Quote) {
    factorytest::NeutralHost host;
    CQuoteMsg quote;
    quote.Sym = "IBM";
    quote.FillKey();
    std::string frame;
    ASSERT_TRUE(quote.TvlEncode(frame));
    // The typed message is reached through made, so made has to stay in scope for as long as q is
    // used. A dynamic_cast of a null pointer yields null, so the assertion below catches both a
    // frame that produced no object and one that produced the wrong class.
    auto made = factorytest::Receive(frame, host);
    auto* q = dynamic_cast<CQuoteMsg*>(made->typed);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Sym, "IBM");

    CQuote2Msg quote2;
    quote2.Sym = "MSFT";
    quote2.Object = "MSFT@E";
    std::string compact;
    // TvlEncode2 reports success as a number above zero, where TvlEncode is tested as true or
    // false. The fatal assertion keeps a failed encode from reaching Receive and showing up as a
    // decoding problem.
    ASSERT_GT(quote2.TvlEncode2(compact), 0);
    auto made2 = factorytest::Receive(compact, host);
    auto* q2 = dynamic_cast<CQuote2Msg*>(made2->typed);
    ASSERT_NE(q2, nullptr);
    EXPECT_EQ(q2->Sym, "MSFT");
    // The same host received both frames, so one zero count covers the plain and the compact form.
    EXPECT_EQ(host.decodeErrors, 0);

    // Three type codes share CQuoteRplyMsg, so a factory that maps only the first of them would
    // fail on the next two lines.
    ExpectRoundTrip<CQuoteRplyMsg>(M::QuoteRplyMsg);
    ExpectRoundTrip<CQuoteRplyMsg>(M::L2QuoteSnapUpdateMsg);
    ExpectRoundTrip<CQuoteRplyMsg>(M::BookOfBrokersRplyMsg);
    ExpectRoundTrip<CQuoteStatusMsg>(M::QuoteStatusMsg);
}
#endif

#if TVL_HAS_QUOTERQST
TEST(FactoryRoundTrip, QuoteRqst) { ExpectRoundTrip<CQuoteRqstMsg>(M::QuoteRqstMsg); }
#endif

#if TVL_HAS_BOOK
TEST(FactoryRoundTrip, Book) {
    ExpectRoundTrip<CBookRplyMsg>(M::BookRplyMsg);
    ExpectRoundTrip<CBookRplyMsg>(M::BookSnapUpdateMsg);
    // The update is built by hand with both Sym and Object set, then sent in the plain TvlEncode
    // form.
    CBookUpdateMsg update;
    update.Sym = "IBM";
    update.Object = "IBM@N";
    std::string frame;
    ASSERT_TRUE(update.TvlEncode(frame));
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(frame, host);
    auto* typed = dynamic_cast<CBookUpdateMsg*>(made->typed);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Sym, "IBM");
    EXPECT_EQ(host.decodeErrors, 0);
}
#endif

#if TVL_HAS_CHART
TEST(FactoryRoundTrip, Chart) {
    ExpectRoundTrip<CChartRqstMsg>(M::ChartRqstMsg);
    ExpectRoundTrip<CChartRplyMsg>(M::ChartRplyMsg);
}
#endif

#if TVL_HAS_NEWS
TEST(FactoryRoundTrip, News) {
    ExpectRoundTrip<CNewsHeadlineMsg>(M::NewsHeadlineMsg);
    ExpectRoundTrip<CNewsStoryRplyMsg>(M::NewsStoryRplyMsg);
    ExpectRoundTrip<CNewsHeadlineRplyMsg>(M::NewsHeadlineRplyMsg);
}
#endif

#if TVL_HAS_ALERT
TEST(FactoryRoundTrip, Alert) {
    // Five alert codes share CAlert2Msg, so the class alone can't tell them apart. MsgType is
    // therefore set before encoding and compared after decoding: an alert sent as TmxAlertMsg must
    // not come back as Alert2Msg.
    for (M t : {M::Alert2Msg, M::NasdaqAlertMsg, M::BovespaAlertMsg, M::TmxAlertMsg, M::ArcaAlertMsg}) {
        // The passes share the same source lines; the trace adds the numeric type code to a
        // failure so that the failing pass can be told.
        SCOPED_TRACE(static_cast<int>(t));
        CAlert2Msg alert;
        alert.MsgType = static_cast<int>(t);
        alert.Sym = "IBM";
        std::string frame;
        ASSERT_TRUE(alert.TvlEncode(frame));
        // A new host for each pass starts its error count at zero, so an error belongs to the type
        // under test.
        factorytest::NeutralHost host;
        auto made = factorytest::Receive(frame, host);
        auto* typed = dynamic_cast<CAlert2Msg*>(made->typed);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->MsgType, static_cast<int>(t));
        EXPECT_EQ(typed->Sym, "IBM");
        EXPECT_EQ(host.decodeErrors, 0);
    }
    ExpectRoundTrip<CMdxListRqst2Msg>(M::MdxListRqst2Msg);
    for (M t : {M::MdxListRply2Msg, M::NasdaqMdxListRplyMsg, M::BovespaMdxListRplyMsg, M::TmxMdxListRplyMsg,
                M::ArcaMdxListRplyMsg})
        ExpectRoundTrip<CMdxListRply2Msg>(t);
}
#endif

#if TVL_HAS_SCANNER
TEST(FactoryRoundTrip, Scanner) {
    ExpectRoundTrip<CScannerRplyMsg>(M::ScannerRplyMsg);
    CScannerMsg scan;
    scan.Sym = "IBM";
    scan.Object = "-SCANNER-";
    std::string compact;
    // Scanner updates are checked in the compact form, where success is a result above zero.
    ASSERT_GT(scan.TvlEncode2(compact), 0);
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(compact, host);
    auto* typed = dynamic_cast<CScannerMsg*>(made->typed);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Sym, "IBM");
    EXPECT_EQ(host.decodeErrors, 0);
}
#endif

#if TVL_HAS_TOPTEN
TEST(FactoryRoundTrip, TopTen) {
    ExpectRoundTrip<CTopTenRplyMsg>(M::TopTenRplyMsg);
    ExpectRoundTrip<CTopTenMsg>(M::TopTenMsg);
}
#endif

#if TVL_HAS_SYMBOL
TEST(FactoryRoundTrip, Symbol) {
    ExpectRoundTrip<CSymLookupRplyMsg>(M::SymLookupRplyMsg);
    ExpectRoundTrip<CFuturesSymListRqstMsg>(M::FuturesSymListRqstMsg);
    ExpectRoundTrip<CFuturesSymListRplyMsg>(M::FuturesSymListRplyMsg);
    // The type code and the class have different names here: LeveragedEtfMsg is expected back as
    // CSymInfoRplyMsg.
    ExpectRoundTrip<CSymInfoRplyMsg>(M::LeveragedEtfMsg);
}
#endif
