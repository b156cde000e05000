// The quote handler: monitoring of quote objects, the images answering the waiting requests, and
// the compact updates of level-1 records and of the level-2 records of ten levels.
#include "FrontEnd/Brindlow/QuoteHandler.h"

#include <set>

#include "FrontEnd/Brindlow/SymbolMap.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"

namespace brindlow {

using infolink::CInfoValue;
using infolink::IQuote;

namespace {

// Service field ids of a quote record.
enum QuoteField : int {
    // Ids are numbers of the service's records. They serve twice: to fetch a value, and as case
    // labels for the changed fields of an update.
    kLastTime = 1, kLast = 2, kLastSize = 3, kBid = 4, kAsk = 5, kBidSize = 6, kAskSize = 7, kBidTime = 11,
    kAskTime = 12, kVolume = 100, kHigh = 300, kLow = 301, kOpen = 302, kClose = 304,
};

// How one field of the image goes into the item.
enum class Read { Double, Int, Text, Char, Time, Day };
// One row of the table that SendQuoteImage walks. Only Time and Day alter the fetch, to GetDate;
// the other kinds all go through GetValue, and the conversion happens in put. The functions
// capture nothing, which lets them be plain pointers, so the exchange has to be passed in.
struct ImageField {
    int id;
    Read read;
    void (*put)(CQuoteItem&, const CInfoValue&, char exchange);
};

// The image's fields in the order they are read.
const ImageField kImageFields[] = {
    {kLast, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char x) { i.LastPrice = v.AsDouble(); i.SetPriceFlag(0); i.LastExch = x; }},
    {kBid, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char x) { i.BidPrice = v.AsDouble(); i.SetPriceFlag(1); i.BidExch = x; }},
    {kBidTime, Read::Time, [](CQuoteItem& i, const CInfoValue& v, char) { i.BidTime = v.FormatDate("%H%M%S"); }},
    {kAsk, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char x) { i.AskPrice = v.AsDouble(); i.SetPriceFlag(2); i.AskExch = x; }},
    {kAskTime, Read::Time, [](CQuoteItem& i, const CInfoValue& v, char) { i.AskTime = v.FormatDate("%H%M%S"); }},
    {kHigh, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.HighPrice = v.AsDouble(); i.SetPriceFlag(4); }},
    {kLow, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.LowPrice = v.AsDouble(); i.SetPriceFlag(5); }},
    {kOpen, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.OpenPrice = v.AsDouble(); i.SetPriceFlag(3); }},
    {kClose, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.ClosePrice = v.AsDouble(); i.SetPriceFlag(6); }},
    {kLastSize, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.LastSize = v.AsInt(); }},
    {kBidSize, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.BidSize = v.AsInt(); }},
    {kAskSize, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.AskSize = v.AsInt(); }},
    {kVolume, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.CumVolume = v.AsInt(); }},
    {kLastTime, Read::Time, [](CQuoteItem& i, const CInfoValue& v, char) { i.UpdateTime = v.FormatDate("%H%M%S"); }},
    {5119, Read::Char, [](CQuoteItem& i, const CInfoValue& v, char) { i.AuxChar1 = v.FirstChar(); }},
    {5600, Read::Char, [](CQuoteItem& i, const CInfoValue& v, char) {
         // Any character besides + and - leaves LastTick as it was.
         const char c = v.FirstChar();
         if (c == '+') i.LastTick = 'U';
         else if (c == '-') i.LastTick = 'D';
     }},
    // 5002 and 5003 are the item's pair of doubles; either sets the pair's presence.
    {5002, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i._52WeekHigh = v.AsDouble(); i.QuoteFlags[0] |= 0x01; }},
    {5003, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i._52WeekLow = v.AsDouble(); i.QuoteFlags[0] |= 0x01; }},
    {411, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.AuxInt1 = v.AsInt(); }},
    {400, Read::Text, [](CQuoteItem& i, const CInfoValue& v, char) { i.CompanyName = v.AsText(); }},
    {402, Read::Text, [](CQuoteItem& i, const CInfoValue& v, char) { i.AuxText1 = v.AsText(); }},
    {5104, Read::Text, [](CQuoteItem& i, const CInfoValue& v, char) { i.ExtraText[1] = v.AsText(); }},
    {6403, Read::Text, [](CQuoteItem& i, const CInfoValue& v, char) { i.ExtraText[2] = v.AsText(); }},
    {107, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.Eps = v.AsDouble(); }},
    {5252, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.SharesOutstanding = v.AsInt(); }},
    {5124, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.AvgVolume = v.AsInt(); }},
    {106, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.DivAmt = v.AsDouble(); }},
    {472, Read::Int, [](CQuoteItem& i, const CInfoValue& v, char) { i.DivFreq = v.AsInt(); }},
    {419, Read::Double, [](CQuoteItem& i, const CInfoValue& v, char) { i.AuxDouble4 = v.AsDouble(); }},
    {405, Read::Day, [](CQuoteItem& i, const CInfoValue& v, char) { i.ExtraDate[0] = v.FormatDate("%Y%m%d"); }},
    {406, Read::Day, [](CQuoteItem& i, const CInfoValue& v, char) { i.ExDivDate = v.FormatDate("%Y%m%d"); }},
};

// Does two things in one call: it writes the symbol without its exchange into root and returns the
// exchange's first character, or '*' when the symbol names none.
char ExchangeOf(const std::string& zari, std::string& root) {
    std::string exchange;
    SplitSymbol(zari, root, exchange);
    return exchange.empty() ? '*' : exchange[0];
}

// Gives an empty text, not a formatted zero, when the record carries no last time.
std::string TimeOf(IQuote& q) {
    const CInfoValue d = q.GetDate(kLastTime);
    return d.empty() ? std::string() : d.FormatDate("%H%M%S");
}

}  // namespace

// Shared by the level-1 and level-2 images. It copies the request's identification into the reply,
// so that the reply can be matched to the request that waited for it.
void FillReplyHeader(CQuoteRplyMsg& reply, const CQuoteRqstMsg& rq, const std::string& zari) {
    reply.Compressed = false;
    reply.Instrument = rq.Instrument;
    reply.RqstId = rq.RqstId;
    reply.Market = rq.Market;
    reply.Level = rq.Level;
    reply.Registering = rq.Registering;
    reply.SnapQuote = rq.SnapQuote;
    reply.TimeSalesType = rq.TimeSalesType;
    reply.RecordCnt = rq.RecordCnt;
    reply.Time = rq.Time;
    reply.RqstType = rq.RqstType;
    reply.RqstFields = rq.RqstFields;
    reply.Registration = rq.Registration;
    // The request's own bits are kept and 0x200 is added, so a reply always differs from a request
    // that lacked the bit.
    reply.SpecialInst = rq.SpecialInst | 0x200;
    reply.Underlying = zari;
    if (rq.SnapQuote) reply.GetDestFromSource(&rq);
}

// Reserving up front avoids rehashing while symbols are being added.
CQuoteHandler::CQuoteHandler(CBridgeContext& ctx) : ctx_(ctx) {
    pending_.reserve(1201);
    quotes_.reserve(10007);
    cookies_.reserve(10007);
    lastVolume_.reserve(1201);
    lastPrice_.reserve(1201);
}

// The quote objects were given this handler as their sink through Advise, so they are unadvised
// and closed before its members go.
CQuoteHandler::~CQuoteHandler() { CloseAll(); }

// Uses find, so that asking about a symbol does not leave an empty list behind in pending_.
std::size_t CQuoteHandler::PendingCount(const std::string& s) const {
    auto it = pending_.find(s);
    return it == pending_.end() ? 0 : it->second.size();
}

// The single entry for starting and stopping. s is the service's symbol and keys quotes_, cookies_
// and pending_; zari keys the stored volumes and prices.
void CQuoteHandler::Monitor(const std::string& s, bool start, const CQuoteRqstMsg& request, const std::string& zari) {
    Guarded(ctx_, [&] {
        if (start) StartMonitor(s, request, zari);
        else StopMonitor(s, zari);
    });
    // current_ serves only during the call. Left set, it would hold a reference to the quote
    // object after the work is done.
    current_.reset();
}

// Finds or creates the quote object, queues the request and asks for an image when none is on its
// way. A quote object is shared by all requests for the same symbol.
void CQuoteHandler::StartMonitor(const std::string& s, const CQuoteRqstMsg& request, const std::string& zari) {
    const std::string line = Format("Quote.Monitor (%s)", s.c_str());
    current_.reset();
    if (auto it = quotes_.find(s); it != quotes_.end()) current_ = it->second;
    const bool created = !current_;
    if (created) {
        current_ = ctx_.Factory()->CreateQuote();
        // Thrown before anything is stored, so a failed creation leaves neither a quote entry nor
        // a waiting request.
        if (!current_) throw infolink::CInfoLinkError("IFactory", "CreateQuote");
        current_->SetSymbol(s);
        const infolink::Cookie cookie = current_->Advise(this);
        // The symbol mapping, the object and its cookie are recorded before Monitor is called,
        // since an image may come back as soon as the service has been asked.
        ctx_.baseSymbols[s] = zari;
        quotes_[s] = current_;
        cookies_[s] = cookie;
    }
    auto& list = pending_[s];
    // The caller keeps its request, so a copy waits in the list until OnDataImage answers it.
    list.push_back(CopyQuoteRequest(request));
    // A new object is asked even when requests wait from before a stop: nothing else would bring
    // their image.
    if (list.size() == 1 || created) {
        // The first request calls Monitor, and a second one before the image only joins the list.
        // The image removes the list, so a later request is again the first and calls Monitor once
        // more on the existing object.
        ctx_.Log(line);
        // A refusal is only logged; the object and the waiting request both stay.
        if (!current_->Monitor()) ctx_.Log(Format("ERROR: Quote.Monitor failed (%s)", s.c_str()));
    }
}

// Takes the object out of the maps first and then lets go of it. Requests still waiting in
// pending_ are left there, and a symbol that isn't monitored is ignored.
void CQuoteHandler::StopMonitor(const std::string& s, const std::string& zari) {
    auto it = quotes_.find(s);
    if (it == quotes_.end()) return;
    current_ = it->second;
    ctx_.Log(Format("Quote.StopMonitor (%s)", s.c_str()));
    // The object goes whatever the service answers to the stop.
    quotes_.erase(it);
    // Dropped with the object, so that a later start does not compute a trade size against a
    // volume from before the stop.
    lastVolume_.erase(zari);
    lastPrice_.erase(zari);
    auto c = cookies_.find(s);
    const infolink::Cookie cookie = c == cookies_.end() ? 0 : c->second;
    // This local reference keeps the object alive through Unadvise and Close, now that quotes_ no
    // longer holds it.
    std::shared_ptr<IQuote> q = std::move(current_);
    // A guard of its own around the service call, so that an error raised by the stop does not
    // skip the Unadvise and Close below.
    Guarded(ctx_, [&] {
        if (!q->StopMonitor()) ctx_.Log(Format("ERROR: Quote.StopMonitor failed (%s)", s.c_str()));
    });
    q->Unadvise(cookie);
    q->Close();
}

// Reports only; no monitoring state changes, and requests that wait go on waiting.
void CQuoteHandler::OnError(long, const std::string& text, IQuote*) { ctx_.Log("Quote.OnError: " + text); }

// Answers all requests waiting for the symbol, each with its own reply built from the same image.
// An image nobody waits for is logged and dropped.
void CQuoteHandler::OnDataImage(IQuote* q) {
    if (!q) return;
    Guarded(ctx_, [&] {
        const std::string s = q->GetValue(IQuote::kSymbolField).AsText();
        if (s.empty()) {
            ctx_.Log("ERROR: Quote.OnDataImage missing symbol");
            return;
        }
        ctx_.Log(Format("Quote.OnDataImage: (%s)", s.c_str()));
        // Sets the context's current symbol. The Send methods read ctx_.currentZari instead of
        // taking it as an argument, so this has to come before them.
        ctx_.SetCurrent(s);
        auto it = pending_.find(s);
        if (it == pending_.end()) return;
        // The list is taken out and its entry erased before anything is sent. A request queued
        // during the sending then starts a new list, and the loop below doesn't run over a
        // changing container.
        auto list = std::move(it->second);
        pending_.erase(it);
        const bool book = IsLevel2Name(s);
        for (auto& rq : list) {
            if (book) SendBookImage(*q, *rq);
            else SendQuoteImage(*q, *rq);
        }
    });
}

// Builds one item by walking kImageFields. Fields without a value are skipped, so the item keeps
// its defaults and no price flag is set for them.
void CQuoteHandler::SendQuoteImage(IQuote& q, const CQuoteRqstMsg& rq) {
    CQuoteRplyMsg reply;
    FillReplyHeader(reply, rq, ctx_.currentZari);
    auto item = std::make_unique<CQuoteItem>();
    // Also fills item->Sym, through the second argument.
    const char x = ExchangeOf(ctx_.currentZari, item->Sym);
    item->Market = x;
    for (const ImageField& f : kImageFields) {
        const bool dated = f.read == Read::Time || f.read == Read::Day;
        CInfoValue v = dated ? q.GetDate(f.id) : q.GetValue(f.id);
        if (v.empty()) continue;
        f.put(*item, v, x);
        // A day before 1900 means none.
        if (f.read == Read::Day) {
            // 405 and 406 are the table's only Day rows, so whatever is not 405 belongs to
            // ExDivDate.
            std::string& day = f.id == 405 ? item->ExtraDate[0] : item->ExDivDate;
            // Eight-digit days compare correctly as text: serial 0 gives "18991230", which sorts
            // before "19000000" and is cleared. The validity test is needed besides, because
            // "Invalid DateTime" sorts after the digits and would be kept.
            if (!v.IsValidDate() || day < "19000000") day.clear();
        }
    }
    if (CInfoValue v = q.GetValue(403); !v.empty()) item->ExtraText[0] = v.AsText();
    // Seeds the volume and price that SendQuoteUpdate later uses to fill in trades whose updates
    // lack a size or a price.
    if (IsChinaSuffix(ctx_.currentZari)) {
        lastVolume_[ctx_.currentZari] = item->CumVolume;
        lastPrice_[ctx_.currentZari] = item->LastPrice;
    }
    // The reply takes over the item; release gives up the local ownership so that it isn't deleted
    // twice.
    reply.AddQuoteItem(item.release());
    ctx_.SendText(reply, false);
}

// Sends ten items, one for each level, even for levels without values; those just lack prices and
// flags.
void CQuoteHandler::SendBookImage(IQuote& q, const CQuoteRqstMsg& rq) {
    CQuoteRplyMsg reply;
    FillReplyHeader(reply, rq, ctx_.currentZari);
    // The record has one time, read once and used for both sides of all ten levels.
    const std::string time = TimeOf(q);
    const std::string code = MarketCode(ctx_.currentZari);
    for (int level = 1; level <= 10; ++level) {
        auto item = std::make_unique<CQuoteItem>();
        item->Instrument = rq.Instrument;
        item->QuoteEntitlement0 = 127;
        item->QuoteType = '2';
        item->Sym = ctx_.currentZari;
        item->AuxChar1 = item->Market = item->AuxChar2 = '*';
        item->ListingExch = code;
        item->AuxText1 = FormatLevelId(code, level);
        // Four blocks of ten ids: bid prices 201 to 210, bid sizes 211 to 220, ask prices 221 to
        // 230 and ask sizes 231 to 240. Level 3 reads 203, 213, 223 and 233.
        if (CInfoValue v = q.GetValue(200 + level); !v.empty()) { item->BidPrice = v.AsDouble(); item->SetPriceFlag(1); }
        if (CInfoValue v = q.GetValue(210 + level); !v.empty()) item->BidSize = v.AsInt();
        item->BidTime = time;
        if (CInfoValue v = q.GetValue(220 + level); !v.empty()) { item->AskPrice = v.AsDouble(); item->SetPriceFlag(2); }
        if (CInfoValue v = q.GetValue(230 + level); !v.empty()) item->AskSize = v.AsInt();
        item->AskTime = time;
        reply.AddQuoteItem(item.release());
    }
    ctx_.SendText(reply, false);
}

// A level-2 symbol sends its changed levels and is done. A level-1 symbol sends one message with
// everything that changed, then one or two that carry a single side.
void CQuoteHandler::OnDataUpdate(IQuote* q) {
    if (!q) return;
    Guarded(ctx_, [&] {
        const std::string s = q->GetValue(IQuote::kSymbolField).AsText();
        if (s.empty()) {
            ctx_.Log("ERROR: Quote.OnDataUpdate missing symbol");
            return;
        }
        ctx_.SetCurrent(s);
        if (IsLevel2Name(s)) {
            SendBookUpdate(*q);
            return;
        }
        // -1 stands for no new volume. SendQuoteUpdate sets it when the update brings one.
        updateVolume_ = -1;
        // Has to run first, because it sets the tradeSeen_ that SendTradeAndQuoteUpdates branches
        // on.
        SendQuoteUpdate(*q, 0, false);
        SendTradeAndQuoteUpdates(*q);
        // Stored only after all messages have gone out, as each works out its size from the old
        // volume. Going from 1000 to 1500, every message gets 500; stored after the first, the
        // next would get 0.
        if (updateVolume_ >= 0) lastVolume_[ctx_.currentZari] = updateVolume_;
    });
}

// Builds the message anew from the changed fields on each call. Kind 0 addresses it to the
// symbol's exchange and keeps both sides; '&' and 't' put that character after the @ and keep one
// side, chosen by clearLast.
void CQuoteHandler::SendQuoteUpdate(IQuote& q, char kind, bool clearLast) {
    const std::string& zari = ctx_.currentZari;
    CQuoteMsg m;
    m.Compressed = false;
    m.Level = 1;
    m.Instrument = InstrumentOf(zari);
    m.QuoteType = SecurityTypeOf(zari);
    m.QuoteEntitlement0 = 127;
    const char x = ExchangeOf(zari, m.Sym);
    m.Market = x;
    m.Object = m.Sym + "@" + std::string(1, kind ? kind : x);

    tradeSeen_ = false;
    // A price and its size travel together: a change of either sends both current values. Changed
    // ids without a case are ignored.
    for (int id : q.GetChangedFields(0)) {
        switch (id) {
        case 0: m.UpdateTime = TimeOf(q); break;
        case 1: case 2:
            if (CInfoValue v = q.GetValue(kLast); !v.empty()) { m.LastPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kLast; }
            if (CInfoValue v = q.GetValue(kLastSize); !v.empty()) m.LastSize = v.AsInt();
            m.LastExch = x;
            tradeSeen_ = true;
            break;
        case 3: case 5:
            if (CInfoValue v = q.GetValue(kBid); !v.empty()) { m.BidPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kBid; }
            if (CInfoValue v = q.GetValue(kBidSize); !v.empty()) m.BidSize = v.AsInt();
            m.BidExch = x;
            break;
        case 4: case 6:
            if (CInfoValue v = q.GetValue(kAsk); !v.empty()) { m.AskPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kAsk; }
            if (CInfoValue v = q.GetValue(kAskSize); !v.empty()) m.AskSize = v.AsInt();
            m.AskExch = x;
            break;
        case kVolume:
            if (CInfoValue v = q.GetValue(kVolume); !v.empty()) m.CumVolume = v.AsInt();
            // A change in volume counts as a trade even when neither last price nor last size
            // changed.
            tradeSeen_ = true;
            break;
        case kHigh:
            if (CInfoValue v = q.GetValue(kHigh); !v.empty()) { m.HighPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kHigh; }
            break;
        case kLow:
            if (CInfoValue v = q.GetValue(kLow); !v.empty()) { m.LowPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kLow; }
            break;
        case kOpen:
            if (CInfoValue v = q.GetValue(kOpen); !v.empty()) { m.OpenPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kOpen; }
            break;
        default: break;
        }
    }

    // For these symbols a trade may show up as nothing more than a larger volume, so the price and
    // size are completed from what was remembered.
    if (IsChinaSuffix(zari) && tradeSeen_) {
        if (m.LastExch == 0) m.LastExch = '*';
        if (!(m.PriceFlags & CQuoteMsg::kLast)) {
            // The price last seen stands in when this update brought none.
            if (auto p = lastPrice_.find(zari); p != lastPrice_.end()) m.LastPrice = p->second;
            m.PriceFlags |= CQuoteMsg::kLast;
        } else {
            // Remembered for the next update that brings only a volume.
            lastPrice_[zari] = m.LastPrice;
        }
        if (m.CumVolume >= 0) {
            updateVolume_ = m.CumVolume;
            auto v = lastVolume_.find(zari);
            // The size is the growth in volume: with 1200 remembered and 1500 reported it is 300.
            // A size the service sent itself is kept, and without a remembered volume none is made
            // up.
            if (m.LastSize < 0 && v != lastVolume_.end() && v->second >= 0) m.LastSize = m.CumVolume - v->second;
        }
    }

    // This comes after the completion above, which could otherwise put a last price back into a
    // message meant for the bid and ask only.
    if (kind == '&' || kind == 't') {
        if (clearLast) {
            m.LastPrice = -1.0;
            m.LastSize = -1;
            m.LastExch = 0;
            // The complement is computed as int, hence the cast back to the 16-bit flags. The flag
            // is cleared with the value, so that -1 is not taken for a price.
            m.PriceFlags &= static_cast<std::uint16_t>(~CQuoteMsg::kLast);
        } else {
            m.BidPrice = m.AskPrice = -1.0;
            m.BidSize = m.AskSize = -1;
            m.BidExch = m.AskExch = 0;
            m.PriceFlags &= static_cast<std::uint16_t>(~(CQuoteMsg::kBid | CQuoteMsg::kAsk));
        }
    }
    ctx_.SendCompact(m);
}

// After a trade, both '&' and 't' go out with the last price and without bid and ask; otherwise a
// single '&' carries only the quote side. The test comes before the calls because each
// SendQuoteUpdate resets and recomputes tradeSeen_.
void CQuoteHandler::SendTradeAndQuoteUpdates(IQuote& q) {
    if (tradeSeen_) {
        SendQuoteUpdate(q, '&', false);
        SendQuoteUpdate(q, 't', false);
    } else {
        SendQuoteUpdate(q, '&', true);
    }
}

// Turns changed field ids into levels and sends each affected level once, however many of its four
// fields changed.
void CQuoteHandler::SendBookUpdate(IQuote& q) {
    std::set<int> sent;
    for (int id : q.GetChangedFields(0)) {
        if (id < 201 || id > 240) continue;
        // The last digit picks the level whatever the block: 213 gives 12 % 10 + 1 = 3, and 240
        // gives 39 % 10 + 1 = 10.
        const int level = (id - 201) % 10 + 1;
        // insert reports whether the level is new. One message is enough, since SendBookLevel
        // reads all four values of the level.
        if (sent.insert(level).second) SendBookLevel(q, level);
    }
}

// The update counterpart of one item in SendBookImage, with the same field ids. Here the level id
// goes into Exch instead of AuxText1, and the message is sent in compact form.
void CQuoteHandler::SendBookLevel(IQuote& q, int level) {
    const std::string& zari = ctx_.currentZari;
    CQuoteMsg m;
    m.Compressed = false;
    m.QuoteEntitlement0 = 127;
    m.Level = 2;
    m.Instrument = InstrumentOf(zari);
    m.QuoteType = '2';
    m.Sym = zari;
    m.Market = '*';
    // Level-2 updates are addressed by the full symbol and "@2", apart from the "@" and exchange
    // of level 1.
    m.Object = zari + "@2";
    const std::string code = MarketCode(zari);
    m.ListingExch = code;
    m.Exch = FormatLevelId(code, level);
    m.UpdateTime = TimeOf(q);
    // A missing value leaves its field at the default with the price flag unset.
    if (CInfoValue v = q.GetValue(200 + level); !v.empty()) { m.BidPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kBid; }
    if (CInfoValue v = q.GetValue(210 + level); !v.empty()) m.BidSize = v.AsInt();
    if (CInfoValue v = q.GetValue(220 + level); !v.empty()) { m.AskPrice = v.AsDouble(); m.PriceFlags |= CQuoteMsg::kAsk; }
    if (CInfoValue v = q.GetValue(230 + level); !v.empty()) m.AskSize = v.AsInt();
    ctx_.SendCompact(m);
}

// Drops waiting requests unanswered, detaches and closes every object, then empties the maps. The
// destructor runs it too, and a second call finds nothing left to do.
void CQuoteHandler::CloseAll() {
    pending_.clear();
    for (auto& [s, q] : quotes_) {
        auto c = cookies_.find(s);
        // The try is inside the loop, so a service error on one object is logged and the others
        // are still closed. It also keeps that error from leaving the destructor.
        try {
            q->Unadvise(c == cookies_.end() ? 0 : c->second);
            q->Close();
        } catch (const infolink::CInfoLinkError& e) {
            ctx_.Log(std::string("ERROR: ") + e.what());
        }
    }
    // Cleared after the loop, because erasing entries while walking quotes_ would invalidate the
    // iteration.
    quotes_.clear();
    cookies_.clear();
    lastVolume_.clear();
    lastPrice_.clear();
    current_.reset();
}

}  // namespace brindlow
