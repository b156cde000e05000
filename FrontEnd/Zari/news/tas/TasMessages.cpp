// Prints from quote messages and records, and the window's requests.
#include "FrontEnd/Zari/news/tas/TasMessages.h"

#include "FrontEnd/Zari/news/tas/TasContext.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <cstdio>

namespace tvl::tas {

namespace {
// The price-flag bit of a record whose alternate price is set.
constexpr int kAltPriceFlag = 15;
} // namespace

// A message has no counterpart here for LastTime, BidTime, AskTime, LongTime, Id or the alternate
// price, so those fields keep whatever TasPrint starts with. Code that needs them must take the
// print from PrintOfItem.
TasPrint PrintOfQuote(const CQuoteMsg& m)
{
    TasPrint p;
    p.Instrument = m.Instrument;
    p.Entitlement = m.QuoteEntitlement0;
    p.PriceDisplay = m.PriceDisplay;
    p.Symbol = m.Sym;
    p.Exch = m.Exch;
    p.LastExch = m.LastExch;
    p.LastPrice = m.LastPrice;
    p.LastSize = m.LastSize;
    p.Tick = m.LastTick;
    p.Bbo = m.LastTradeSide;
    p.BidExch = m.BidExch;
    p.BidPrice = m.BidPrice;
    p.BidSize = m.BidSize;
    p.AskExch = m.AskExch;
    p.AskPrice = m.AskPrice;
    p.AskSize = m.AskSize;
    p.PrintPosition = m.StateDigit;
    p.TradeCondition = m.QuoteCondition();
    // Only the low three flag bits are kept; higher bits never reach Valid.
    p.Valid = m.PriceFlags & 0x7u;
    p.UpdateTime = m.UpdateTime;
    p.BidBrokerCode = m.BidBrokerCode;
    p.AskBrokerCode = m.AskBrokerCode;
    return p;
}

TasPrint PrintOfItem(const CQuoteItem& i)
{
    TasPrint p;
    p.Instrument = i.Instrument;
    p.Entitlement = i.QuoteEntitlement0;
    p.PriceDisplay = i.PriceDisplay;
    p.Symbol = i.Sym;
    p.Exch = i.Exch;
    p.LastExch = i.LastExch;
    p.LastPrice = i.LastPrice;
    p.LastSize = i.LastSize;
    p.Tick = i.LastTick;
    p.Bbo = i.LastTradeSide;
    p.BidExch = i.BidExch;
    p.BidPrice = i.BidPrice;
    p.BidSize = i.BidSize;
    p.AskExch = i.AskExch;
    p.AskPrice = i.AskPrice;
    p.AskSize = i.AskSize;
    p.PrintPosition = i.StateDigit;
    p.TradeCondition = i.QuoteCondition();
    p.Valid = i.PriceFlags[0] & 0x7u;
    p.UpdateTime = i.UpdateTime;
    // The update time counts as the trade's time only when the record carries a valid last price;
    // otherwise the text stays empty.
    p.LastTime = (p.Valid & kValidLast) ? i.UpdateTime : std::string();
    // A record with neither a bid time nor a valid last price takes the update time for its bid.
    // With a valid last price an empty bid time stays empty, and the ask time has no such
    // fallback.
    p.BidTime = i.BidTime.empty() && !(p.Valid & kValidLast) ? i.UpdateTime : i.BidTime;
    p.AskTime = i.AskTime;
    // Seconds of the day, so "093005" gives 34205; a text that is no time gives 0.
    p.LongTime = SecondsOfDay(i.UpdateTime);
    p.Id = i.AuxText4;
    p.BidBrokerCode = i.BidBrokerCode;
    p.AskBrokerCode = i.AskBrokerCode;
    p.AltLastPrice = i.AltLastPrice;
    // This flag lies outside the three bits kept in Valid, so it needs its own field.
    p.HasAltPrice = i.HasPriceFlag(kAltPriceFlag);
    return p;
}

// Walks the reply with its own first/next cursor, which is why the reply is not const. Record
// order is kept, and a reply without records gives an empty vector.
std::vector<TasPrint> PrintsOfReply(CQuoteRplyMsg& reply)
{
    std::vector<TasPrint> out;
    for (CQuoteItem* i = reply.GetFirstQuoteItem(); i; i = reply.GetNextQuoteItem())
        out.push_back(PrintOfItem(*i));
    return out;
}

std::unique_ptr<CQuoteRqstMsg> DescriptionRequest(const std::string& root, const std::string& suffixText)
{
    auto r = std::make_unique<CQuoteRqstMsg>();
    r->Object = "-QUOTES-";
    r->RqstId = kDescriptionRqstId;
    r->Level = 1;
    r->Registering = false;
    r->SnapQuote = true;
    r->FundamentalData = 1;
    // "*" stands for no suffix and is sent as an empty one.
    r->AddSym(root, suffixText == "*" ? std::string() : suffixText);
    return r;
}

// Adds one second with carry: "093059" is 34259, becomes 34260 and prints as "093100". The last
// second of the day stays "235959" instead of wrapping to midnight.
std::string NextSecond(const std::string& t)
{
    const int s = SecondsOfDay(t);
    // Texts of another length, such as an empty one or a 14-digit date and time, pass through
    // unchanged.
    if (t.size() != 6)
        return t;
    const int next = s >= 86399 ? 86399 : s + 1;
    char text[40];  // room for any int in each field
    std::snprintf(text, sizeof text, "%02d%02d%02d", next / 3600, next / 60 % 60, next % 60);
    return text;
}

namespace {
// Registering and SnapQuote go on or off together with the subscription.
std::unique_ptr<CQuoteRqstMsg> Base(bool subscribe)
{
    auto r = std::make_unique<CQuoteRqstMsg>();
    r->Object = "-MDCHARTS-";
    r->Level = 1;
    r->Registering = subscribe;
    r->SnapQuote = subscribe;
    r->FundamentalData = 1;
    return r;
}
} // namespace

std::unique_ptr<CQuoteRqstMsg> PrintRequest(const PrintRequestArgs& a)
{
    auto r = Base(a.Subscribe);
    // Suffix 'O' leaves early with an empty Object, so mode, count and history settings have no
    // effect on it.
    if (a.Suffix == 'O') {
        r->AddSym(a.Root, "O");
        r->Object.clear();
        return r;
    }
    r->AddSym(a.Root, a.Mode == 2 ? "t" : "&");
    // Mode 3 asks for 'B' only along with history; without it, it shares 'Q' with the other modes.
    r->TimeSalesType = a.Mode == 2 ? 'T' : (a.Mode == 3 && a.History) ? 'B' : 'Q';
    // History needs a subscribing call; with Subscribe off the request keeps its ordinary message
    // type and the fixed counts below.
    if (a.Subscribe && a.History) {
        r->MsgType = static_cast<std::int32_t>(MsgTypes::TimeSalesRqstMsg);
        r->Time = NextSecond(a.HistoryTime);
        r->RecordCnt = a.Count;
        r->RqstType = '<';
        r->SpecialInst = 8;
    } else {
        r->RecordCnt = a.Mode == 2 ? 100 : 1;
    }
    return r;
}

std::unique_ptr<CQuoteRqstMsg> ListRequest(const std::string& root, const std::string& suffixText, bool subscribe,
                                           int mode)
{
    auto r = Base(subscribe);
    if (suffixText == "O") {
        r->AddSym(root, "O");
        r->Object.clear();
        return r;
    }
    // Unlike PrintRequest, mode 3 is always 'Q' here and even mode 2 asks for one record.
    r->AddSym(root, mode == 2 ? "t" : "&");
    r->RecordCnt = 1;
    r->TimeSalesType = mode == 2 ? 'T' : 'Q';
    return r;
}

// The time is sent as given, without the extra second PrintRequest adds, and mode 3 is always 'B'.
std::unique_ptr<CQuoteRqstMsg> HistoryPageRequest(const std::string& root, int mode, const std::string& time,
                                                  int longTime, char direction, int count, const std::string& id)
{
    auto r = Base(true);
    r->AddSym(root, mode == 2 ? "t" : "&");
    r->TimeSalesType = mode == 2 ? 'T' : mode == 3 ? 'B' : 'Q';
    r->RecordCnt = count;
    r->MsgType = static_cast<std::int32_t>(MsgTypes::TimeSalesRqstMsg);
    r->Time = time;
    r->LongTime = longTime;
    r->Id = id;
    r->RqstType = direction;
    r->SpecialInst = 8;
    return r;
}

std::string PushedKeyOf(const CQuoteRqstMsg& rqst)
{
    // Only the first symbol decides the key; the empty check must come first because front() on an
    // empty list is undefined.
    return rqst.SymList.empty() ? std::string() : rqst.SymKey(rqst.SymList.front());
}

} // namespace tvl::tas
