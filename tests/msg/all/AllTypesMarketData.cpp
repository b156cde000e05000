// Market data: alerts, books, charts, news, quotes, scanners, symbols and top tens:
// their part of the every-type round trip, compiled apart so no compile holds every class at once.
#include "tests/msg/all/AllTypesRoundTrip.h"

#if defined(TVL_HAVE_TVL_MSG_ALERT)
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_BOOK)
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_CHART)
#include "msg/marketdata/chart/ChartMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_NEWS)
#include "msg/marketdata/news/NewsMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTE)
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTERQST)
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_SCANNER)
#include "msg/marketdata/scanner/ScannerMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_SYMBOL)
#include "msg/marketdata/symbol/SymMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_TOPTEN)
#include "msg/marketdata/topten/TopTenMsgs.h"
#endif

namespace alltypes {

void AddMarketDataClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_ALERT)
    TVL_CLASS(CAlert2Msg, Alert2Msg)
    TVL_CLASS(CAlert2Msg, NasdaqAlertMsg)
    TVL_CLASS(CAlert2Msg, BovespaAlertMsg)
    TVL_CLASS(CAlert2Msg, TmxAlertMsg)
    TVL_CLASS(CAlert2Msg, ArcaAlertMsg)
    TVL_CLASS(CMdxListRqst2Msg, MdxListRqst2Msg)
    TVL_CLASS(CMdxListRply2Msg, MdxListRply2Msg)
#endif
#if defined(TVL_HAVE_TVL_MSG_BOOK)
    TVL_CLASS(CBookRplyMsg, BookRplyMsg)
    TVL_CLASS(CBookRqstMsg, BookRqstMsg)
    TVL_CLASS(CBookUpdateMsg, BookUpdateMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_CHART)
    TVL_CLASS(CChartRqstMsg, ChartRqstMsg)
    TVL_CLASS(CChartRplyMsg, ChartRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_NEWS)
    TVL_CLASS(CNewsHeadlineMsg, NewsHeadlineMsg)
    TVL_CLASS(CNewsHeadlineRqstMsg, NewsHeadlineRqstMsg)
    TVL_CLASS(CNewsHeadlineRplyMsg, NewsHeadlineRplyMsg)
    TVL_CLASS(CNewsStoryRqstMsg, NewsStoryRqstMsg)
    TVL_CLASS(CNewsStoryRplyMsg, NewsStoryRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTE)
    TVL_CLASS(CQuoteRplyMsg, QuoteRplyMsg)
    TVL_CLASS(CQuoteStatusMsg, QuoteStatusMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTERQST)
    TVL_CLASS(CQuoteRqstMsg, QuoteRqstMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_SCANNER)
    TVL_CLASS(CScannerRqstMsg, ScannerRqstMsg)
    TVL_CLASS(CScannerRplyMsg, ScannerRplyMsg)
    TVL_CLASS(CScannerMsg, ScannerMsg)
    TVL_CLASS(CScannerListRqstMsg, ScannerListRqstMsg)
    TVL_CLASS(CScannerListRplyMsg, ScannerListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_SYMBOL)
    TVL_CLASS(CSymInfoRqstMsg, SymInfoRqstMsg)
    TVL_CLASS(CSymInfoRplyMsg, SymInfoRplyMsg)
    TVL_CLASS(CSymLookupRqstMsg, SymLookupRqstMsg)
    TVL_CLASS(CSymLookupRplyMsg, SymLookupRplyMsg)
    TVL_CLASS(CFuturesSymListRqstMsg, FuturesSymListRqstMsg)
    TVL_CLASS(CFuturesSymListRplyMsg, FuturesSymListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_TOPTEN)
    TVL_CLASS(CTopTenRqstMsg, TopTenRqstMsg)
    TVL_CLASS(CEtfUtpListMsg, EtfUtpListMsg)
    TVL_CLASS(CTopTenRplyMsg, TopTenRplyMsg)
    TVL_CLASS(CTopTenMsg, TopTenMsg)
#endif
    (void)classes;
}

} // namespace alltypes
