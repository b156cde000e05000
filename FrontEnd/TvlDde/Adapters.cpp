// Reads the quote roles from the message classes: the market letter is the source, the first byte
// of the price flags the presence (or change) bits. Missing prices (-1 on the wire) count as 0.
#include "FrontEnd/TvlDde/Adapters.h"

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace tvldde {

namespace {
double P(double v) { return v < 0 ? 0.0 : v; }
int N(int v) { return v < 0 ? 0 : v; }
}  // namespace

QuoteItemIn FromQuoteItem(const CQuoteItem& it) {
    QuoteItemIn q;
    q.entitlement = it.QuoteEntitlement0;
    q.sym = it.Sym;
    q.source = it.Market;
    q.lastPrice = P(it.LastPrice);
    q.lastSize = N(it.LastSize);
    q.bid = P(it.BidPrice);
    q.bidSize = N(it.BidSize);
    q.ask = P(it.AskPrice);
    q.askSize = N(it.AskSize);
    q.high = P(it.HighPrice);
    q.low = P(it.LowPrice);
    q.open = P(it.OpenPrice);
    q.close = P(it.ClosePrice);
    q.volume = N(it.CumVolume);
    q.tradedValue = it.TradedValue;
    q.lastTradeTime = it.UpdateTime;
    q.avgVolume = it.AvgVolume;
    q.high52 = it._52WeekHigh;
    q.low52 = it._52WeekLow;
    q.eps = it.Eps;
    q.sharesOutstanding = it.SharesOutstanding;
    q.spCode = it.SpCode;
    q.beta = it.Beta;
    q.exDivDate = it.ExDivDate;
    q.divFrequency = it.DivFreq;
    q.divAmount = it.DivAmt;
    q.presence = it.PriceFlags[0] & 0x7F;
    return q;
}

QuoteChangeIn FromQuoteMsg(const CQuoteMsg& m) {
    QuoteChangeIn q;
    q.entitlement = m.QuoteEntitlement0;
    q.sym = m.Sym;
    q.source = m.Market;
    q.lastPrice = P(m.LastPrice);
    q.lastSize = N(m.LastSize);
    q.bid = P(m.BidPrice);
    q.bidSize = N(m.BidSize);
    q.ask = P(m.AskPrice);
    q.askSize = N(m.AskSize);
    q.high = P(m.HighPrice);
    q.low = P(m.LowPrice);
    q.open = P(m.OpenPrice);
    q.volume = N(m.CumVolume);
    q.time = m.UpdateTime;
    q.tradedValue = m.TradedValue;
    q.bits = static_cast<std::uint8_t>(m.PriceFlags & 0xFF);
    return q;
}

}  // namespace tvldde
