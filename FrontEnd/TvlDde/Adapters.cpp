// Reads the quote roles from the message classes: the market letter is the source, the first byte
// of the price flags the presence (or change) bits. Missing prices (-1 on the wire) count as 0.
// Alerts: Price8 is the indicative high, Price10 the indicative low, Value12 and Value13 the buy and
// sell imbalance quantities; the low word of the alert flags is the kind bit set.
#include "FrontEnd/TvlDde/Adapters.h"

#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"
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

bool AlertQualifies(std::uint16_t kind) { return (kind & 0xC023) != 0; }

AlertIn FromAlert(const CAlert2Msg& m) {
    AlertIn a;
    a.sym = m.Sym;
    a.kind = static_cast<std::uint16_t>(m.AlertFlags() & 0xFFFF);
    a.buyQty = m.Value12;
    a.sellQty = m.Value13;
    a.indHigh = m.Price8;
    a.indLow = m.Price10;
    // The message flags Price8 (bit 0) and Price10 (bit 1) as given.
    a.validity = static_cast<std::uint8_t>(((m.PriceFlags & 0x02) ? 0x01 : 0) | ((m.PriceFlags & 0x01) ? 0x02 : 0));
    return a;
}

AlertIn FromMdxItem(const CMdx2Item& e) {
    AlertIn a;
    a.sym = e.Sym;
    a.kind = e.AlertFlags();
    a.buyQty = e.Value12;
    a.sellQty = e.Value13;
    a.indHigh = e.Price8;
    a.indLow = e.Price10;
    a.validity = 0x03;
    return a;
}

}  // namespace tvldde
