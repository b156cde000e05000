// Market alerts (type 90) on the Level 1 quote bar: whether an alert belongs to the window's quote,
// and the indication codes it sets on the row (imbalance, day, event kind, opening indication).
#pragma once
#include <string>

class CAlert2Msg;
class CQuoteInfo;
class CSwRow;

// True when the alert's permission is allowed (127 needs none), there is a quote, and the alert's
// symbol and market are the quote's.
// The quote's market code: its market unless none or the composite "*", else its listing exchange.
std::string L1QuoteMarket(const CQuoteInfo& quote);

// The key of the quote's market alert record in the cache: "%s_%s" of symbol and market code.
std::string L1MarketRecordKey(const CQuoteInfo& quote);
// True when the row's linked market record carries a short-sale restriction (status 2, 3 or 5).
bool L1ShortSaleRestricted(const CSwRow& row);

bool L1AlertForQuote(const CAlert2Msg& alert, const CQuoteInfo* quote, bool permitted);

// The quote-list row's own alert rule (CSwRow::ApplyAlertMsg): the first matching step applies,
// each changing only its own code.
void L1ApplyAlertMsg(CSwRow& row, const CAlert2Msg& alert);
