// Market alerts on the Level 1 row: the match against the window's quote and the codes an alert's
// flags word, side and imbalance type set.
#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "msg/marketdata/alert/Alert2Msg.h"

bool L1AlertForQuote(const CAlert2Msg& a, const CQuoteInfo* q, bool permitted)
{
    if (a.QuoteEntitlement0 != 127 && !permitted)
        return false;
    if (!q || a.Sym != q->Sym)
        return false;
    return a.Exchange() == L1QuoteMarket(*q);
}

std::string L1QuoteMarket(const CQuoteInfo& q)
{
    if (q.Market && q.Market != '*')
        return std::string(1, q.Market);
    return q.ListingExch.empty() ? std::string() : q.ListingExch.substr(0, 1);
}

std::string L1MarketRecordKey(const CQuoteInfo& q) { return q.Sym + "_" + L1QuoteMarket(q); }

bool L1ShortSaleRestricted(const CSwRow& row)
{
    const auto* record = row.Mdx;
    if (!record)
        return false;
    const int code = record->ShortRestriction();
    return code == 2 || code == 3 || code == 5;
}

void L1ApplyAlertMsg(CSwRow& row, const CAlert2Msg& a) { row.ApplyAlertMsg(a); }
