// The first quote item of a quote reply as quote info, with the reply's company name as fallback.
#include "FrontEnd/Zari/level1/core/L1QuoteReply.h"

#include "msg/marketdata/quote/QuoteRplyMsg.h"

L1ReplyQuote ReadL1ReplyQuote(CBaseMsg* msg, CQuoteInfo& info)
{
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    if (!reply)
        return L1ReplyQuote::NotQuote;
    const CQuoteItem* first = reply->GetFirstQuoteItem();
    if (!first)
        return L1ReplyQuote::Empty;
    if (reply->IsRejectReason(MsgRejectReasons::InvalidSym)) {
        info.Sym = first->Sym;
        return L1ReplyQuote::Unknown;
    }
    static_cast<CQuoteItem&>(info) = *first;
    info.ClampValues();
    if (info.CompanyName.empty())
        info.CompanyName = reply->CompanyName;
    return L1ReplyQuote::Item;
}
