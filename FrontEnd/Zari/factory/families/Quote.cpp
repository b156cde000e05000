// Factory rows of the quote messages: quotes in both forms, quote replies (level 1, level 2
// snapshots, book of brokers) and the quote status.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"

namespace tvl::zari {

using namespace conv;

namespace {

// Level 1 and level 2 snapshot replies: currency pairs keep their symbol; an option item asks for
// its source code 'O' as well.
void QuoteRplyToLocal(CQuoteRplyMsg& m, const Host& h) {
    Sym(m.Underlying, h);
    EachItem(m.QuoteItemList, [&](CQuoteItem& i) {
        if (!h.IsCurrencyPair(i.Sym))
            Sym(i.Sym, h);
        Sym(i.AuxText2, h);
        if (i.Instrument == 'O')
            i.Market = 'O';
    });
}

} // namespace

void RegisterQuoteFamily(CMsgTypeTable& t) {
    t.In<CQuoteMsg>(MsgTypes::QuoteMsg, [](CQuoteMsg& m, const Host& h) {
        if (m.Instrument == 'X')
            return;
        SplitObjectAndSymToLocal(m.Object, m.Sym, h);
    });
    t.In<CQuoteRplyMsg>(MsgTypes::QuoteRplyMsg, QuoteRplyToLocal);
    t.In<CQuoteRplyMsg>(MsgTypes::L2QuoteSnapUpdateMsg, QuoteRplyToLocal);
    t.In<CQuoteStatusMsg>(MsgTypes::QuoteStatusMsg);
    t.In<CQuoteRplyMsg>(MsgTypes::BookOfBrokersRplyMsg, [](CQuoteRplyMsg& m, const Host& h) {
        EachItem(m.QuoteItemList, [&](CQuoteItem& i) { Sym(i.Sym, h); });
    });
    t.In<CQuote2Msg>(MsgTypes::Quote2Msg, [](CQuote2Msg& m, const Host& h) {
        if (m.QuoteInstrument == 'X')
            return;
        SplitObjectAndSymToLocal(m.Object, m.Sym, h);
    });
}

} // namespace tvl::zari
