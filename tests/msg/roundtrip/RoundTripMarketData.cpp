// Market data: books, charts, news, quotes, scanners, symbols and top tens:
// their part of the round-trip registry, compiled apart so no compile holds every class at once.
#include "tests/msg/roundtrip/RoundTripRegistry.h"

#if TVL_RT_HAS_tvl_msg_book
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
// Registers the market data classes in eight blocks that switch on and off independently; quote
// and quoterqst are separate families, so either can be built without the other. For the message
// classes, the corpus test picks entries by the message type found in a seed frame, not by class
// name. If two entries share that type, both are tried, and one that refuses the frame is passed
// over without failing. A new class must stand under the guard of the family whose header declares
// it, or a build lacking that family does not compile.
TVL_RT_CLASS(CBookRplyMsg)
TVL_RT_CLASS(CBookRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_chart
#include "msg/marketdata/chart/ChartMsgs.h"
TVL_RT_CLASS(CChartRplyMsg)
TVL_RT_CLASS(CChartRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_news
#include "msg/marketdata/news/NewsHeadlineItem.h"
#include "msg/marketdata/news/NewsMsgs.h"
TVL_RT_CLASS(CNewsHeadlineItem)
TVL_RT_CLASS(CNewsHeadlineMsg)
TVL_RT_CLASS(CNewsHeadlineRplyMsg)
TVL_RT_CLASS(CNewsHeadlineRqstMsg)
TVL_RT_CLASS(CNewsStoryRplyMsg)
TVL_RT_CLASS(CNewsStoryRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_quote
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
TVL_RT_CLASS(CQuoteRplyMsg)
TVL_RT_CLASS(CQuoteStatusMsg)
#endif

#if TVL_RT_HAS_tvl_msg_quoterqst
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
TVL_RT_CLASS(CQuoteRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_scanner
#include "msg/marketdata/scanner/ScannerMsgs.h"
TVL_RT_CLASS(CScannerListRplyMsg)
TVL_RT_CLASS(CScannerListRqstMsg)
TVL_RT_CLASS(CScannerRplyMsg)
TVL_RT_CLASS(CScannerRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_symbol
#include "msg/marketdata/symbol/SymItem.h"
#include "msg/marketdata/symbol/SymMsgs.h"
TVL_RT_CLASS(CSymItem)
TVL_RT_CLASS(CFuturesSymListRplyMsg)
TVL_RT_CLASS(CFuturesSymListRqstMsg)
TVL_RT_CLASS(CSymInfoRplyMsg)
TVL_RT_CLASS(CSymInfoRqstMsg)
TVL_RT_CLASS(CSymLookupRplyMsg)
TVL_RT_CLASS(CSymLookupRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_topten
#include "msg/marketdata/topten/TopTenMsgs.h"
TVL_RT_CLASS(CTopTenRplyMsg)
TVL_RT_CLASS(CTopTenMsg)
TVL_RT_CLASS(CTopTenRqstMsg)
#endif
