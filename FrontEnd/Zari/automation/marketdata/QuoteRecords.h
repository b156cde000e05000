// The quote object's records built from the workstation's market data: snapshots, updates (merged
// into a pending one when quotes are combined), greeks, news, scanner hits and level 2 lines. Free
// of Qt; each builder reads only its arguments.
#pragma once
#include "platform/automation/Records.h"

class CQuoteItem;
class CQuoteInfo;
class CQuoteMsg;
class CBookUpdateMsg;
class CNewsHeadlineMsg;
class CScannerMsg;
class CAlert2Msg;
class CMdx2Item;

namespace tvl::automation {

// A snapshot of a reply's item or of the cached record (cached: the cache's record of the same
// symbol and source, or null); visible: the trader may see the quote's source.
structTVLQuoteSnap BuildQuoteSnap(const CQuoteItem& item, const CQuoteInfo* cached, bool visible);

// Whether a quote message carries a trade.
bool IsTradeQuote(const CQuoteMsg& q);

// Fills an update from a quote: a new record takes every field, a pending one (isNew false) keeps
// what this quote does not carry, and its bid/ask indicator follows the merge rules.
void FillQuoteUpdate(structTVLQuoteUpdate& r, const CQuoteMsg& q, const CQuoteInfo* cached, bool isNew);

// The merged bid/ask indicator of a pending record (P) and a new quote's indicator (M).
std::string MergeBbo(const std::string& pending, const std::string& incoming, double bid, double ask);

// A market-data exchange alert (imbalance, halt, indication prices, short-sale restriction) as a
// quote update: the kind of news by the alert's two status bytes, in nMdxMsgType 1 to 5.
structTVLQuoteUpdate BuildAlertQuote(const CAlert2Msg& alert);
// One entry of a market-data exchange list reply (its exchange text given) as a snapshot update:
// the intraday imbalance when bits 4 and 5 of its second status byte say so, else as an alert.
structTVLQuoteUpdate BuildMdxQuote(const CMdx2Item& item, const std::string& exchange);

structTVLGreeksUpdate BuildGreeks(const CQuoteInfo& record);
structTVLNewsUpdate BuildNews(const CNewsHeadlineMsg& news);
structTVLScannerUpdate BuildScanner(const CScannerMsg& hit);
// A book line as a level 2 record: "D" for a size of 0 (not on a Brazilian book), the origin as maker
// ("ATB" shown as "EAB", "NOB" as "EXB"), an identifier of the origin and the scaled price.
structTVLL2Update BuildL2FromBook(const CBookUpdateMsg& u, bool brazil, int priceDecimals);
// One side of a level 2 quote.
structTVLL2Update BuildL2FromQuote(const CQuoteMsg& q, bool bid);

} // namespace tvl::automation
