// Time and sales on the quote servers: subscriptions to a symbol's prints ('t') or prints and quotes
// ('&') answered with the newest records of its tape and then streamed, and history pages (type 96)
// before or after a time or a record.
#include "testserver/ServerImpl.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <tuple>

namespace tvl::testserver {

namespace {

// Turns tape records into quote messages in two shapes: ItemOf makes the items of a reply,
// FillPrint the message streamed to subscribers. OnTasEntry and OnTimeSalesRqst seed the symbol's
// tape before they read it, as the look-ups do not seed it themselves. OnTasEntry also enters the
// connection in quoteSubs, which StepTapes walks to extend the subscribed tapes and send what is
// new. Records are seeded and stamped in seconds of the local day.
int NowSecondsOfDay()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

// Six digits of fixed width, which SecondsOf cuts apart again by position: 34205 gives 093005. The
// hour wraps at 24.
std::string Hhmmss(int s)
{
    char text[16];  // room for the fields' whole range, signs included
    std::snprintf(text, sizeof text, "%02d%02d%02d", s / 3600 % 24, s / 60 % 60, s % 60);
    return text;
}

// Text of another length counts as 0, midnight. With no id either, a page after that time starts
// at the tape's oldest record and a page before it is empty.
int SecondsOf(const std::string& hhmmss)
{
    if (hhmmss.size() != 6)
        return 0;
    return std::atoi(hhmmss.substr(0, 2).c_str()) * 3600 + std::atoi(hhmmss.substr(2, 2).c_str()) * 60 +
           std::atoi(hhmmss.substr(4, 2).c_str());
}

// Builds a heap item that the callers hand straight to AddQuoteItem. A trade fills the last
// price's fields, a quote change those of the bid and ask.
CQuoteItem* ItemOf(const std::string& sym, char source, const TapeRecord& r)
{
    auto* item = new CQuoteItem;
    item->Instrument = 'E';
    item->Sym = sym;
    item->Market = source;
    item->UpdateTime = Hhmmss(r.Seconds);
    // Before and After parse this decimal text back into a Seq when a request names a record.
    item->AuxText4 = std::to_string(r.Seq);
    item->LastTradeSide = r.Bbo;
    if (r.Trade) {
        item->LastExch = r.Exch;
        item->LastPrice = r.Price;
        item->LastSize = r.Size;
        item->StateDigit = r.PrintPosition;
        item->SetQuoteCondition(r.Condition);
        item->SetPriceFlag(0);
    } else {
        item->BidTime = item->UpdateTime;
        item->BidExch = r.BidExch;
        item->BidPrice = r.Bid;
        item->BidSize = r.BidSize;
        item->AskExch = r.AskExch;
        item->AskPrice = r.Ask;
        item->AskSize = r.AskSize;
        item->SetPriceFlag(1);
        item->SetPriceFlag(2);
    }
    return item;
}

void FillPrint(CQuoteMsg& m, const std::string& sym, char source, const TapeRecord& r)
{
    m.Clear();
    m.Object = sym + '@' + source;
    m.Instrument = 'E';
    m.Sym = sym;
    m.Market = source;
    m.Level = 1;
    m.UpdateTime = Hhmmss(r.Seconds);
    m.LastTradeSide = r.Bbo;
    if (r.Trade) {
        m.LastExch = r.Exch;
        m.LastPrice = r.Price;
        m.LastSize = r.Size;
        m.StateDigit = r.PrintPosition;
        m.SetQuoteCondition(r.Condition);
        m.PriceFlags = CQuoteMsg::kLast;
    } else {
        m.BidExch = r.BidExch;
        m.BidPrice = r.Bid;
        m.BidSize = r.BidSize;
        m.AskExch = r.AskExch;
        m.AskPrice = r.Ask;
        m.AskSize = r.AskSize;
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
    }
}

} // namespace

void TestServer::Impl::OnTasEntry(Conn& c, const CQuoteRqstMsg& rq, const std::string& sym, char source, bool answer)
{
    // Unsubscribing comes before the symbol checks, so it works for a symbol that has no quote
    // now.
    if (!answer) {
        RemoveQuoteSub(c, Key(sym, source), true);
        return;
    }
    if (!KnownSymbol(sym))
        return;
    const SyntheticQuote* q = QuoteFor(c, sym);
    if (q == nullptr)
        return;
    tape.Ensure(sym, q->LastPrice, NowSecondsOfDay());
    if (rq.Registering)
        AddQuoteSub(c, sym, source);
    CQuoteRplyMsg reply;
    // Clamped while still signed, as a negative count would turn into a huge size_t: 0 gives 1
    // record, 500 gives 100.
    const std::size_t count = static_cast<std::size_t>(std::clamp(rq.RecordCnt, 1, 100));
    for (const TapeRecord& r : tape.Newest(sym, count, source == 't'))
        reply.AddQuoteItem(ItemOf(sym, source, r));
    reply.GetDestFromSource(const_cast<CQuoteRqstMsg*>(&rq));
    CopyRequest(reply, rq);
    reply.Level = 1;
    reply.SpecialInst |= CQuoteRplyMsg::kLongItemBlocks; // the records' ids travel in the long blocks
    Send(c, reply);
}

// False means the request did not decode. An entry that does not split, is unknown or has no quote
// is passed over without a reply; the others get one reply each.
bool TestServer::Impl::OnTimeSalesRqst(Conn& c, CBaseMsg& base)
{
    CQuoteRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    for (std::string entry = rq.GetFirstSym(); !entry.empty(); entry = rq.GetNextSym()) {
        std::string sym;
        char source = 0;
        if (!SplitKey(entry, rq.Market, sym, source) || !KnownSymbol(sym))
            continue;
        const SyntheticQuote* q = QuoteFor(c, sym);
        if (q == nullptr)
            continue;
        tape.Ensure(sym, q->LastPrice, NowSecondsOfDay());
        const bool trades = rq.TimeSalesType == 'T';
        const std::size_t count = static_cast<std::size_t>(std::clamp(rq.RecordCnt, 1, 200));
        // The time counts when rq.Id yields no record number; LongTime, already in seconds, goes
        // before the text form.
        const int seconds = rq.LongTime > 0 ? rq.LongTime : SecondsOf(rq.Time);
        const std::vector<TapeRecord> page = rq.RqstType == '>' ? tape.After(sym, seconds, rq.Id, count, trades)
                                                                : tape.Before(sym, seconds, rq.Id, count, trades);
        CQuoteRplyMsg reply;
        for (const TapeRecord& r : page)
            reply.AddQuoteItem(ItemOf(sym, source, r));
        reply.GetDestFromSource(&rq);
        CopyRequest(reply, rq);
        reply.Level = 1;
        reply.SpecialInst |= CQuoteRplyMsg::kLongItemBlocks;
        Send(c, reply);
    }
    return true;
}

void TestServer::Impl::StepTapes()
{
    const int now = NowSecondsOfDay();
    for (auto& [sym, sources] : quoteSubs) {
        const auto prints = sources.find('t');
        const auto all = sources.find('&');
        if (prints == sources.end() && all == sources.end())
            continue;
        const SyntheticQuote* q = feed.Find(sym);
        if (q == nullptr)
            continue;
        // One step serves both sources, so their subscribers see the same records. A tape without
        // such a subscriber stands still between requests.
        for (const TapeRecord& r : tape.Step(sym, q->LastPrice, q->BidPrice, q->AskPrice, now)) {
            for (const auto& [source, subs] : {std::pair{'t', prints}, std::pair{'&', all}}) {
                if (subs == sources.end() || (source == 't' && !r.Trade))
                    continue;
                CQuoteMsg m;
                FillPrint(m, sym, source, r);
                std::string text, withBrokers;
                if (!m.TvlEncode(text))
                    continue;
                // A ".BR" print names its brokers to the stations that see the book of brokers.
                if (r.Trade && IsBrokerSymbol(sym)) {
                    std::tie(m.BidBrokerCode, m.AskBrokerCode) = PrintBrokers(r.Seq);
                    m.TradeFlags = 1;
                    // The first text stays without the codes. If this second encoding fails, the
                    // cleared string makes the loop below send the plain text instead.
                    if (!m.TvlEncode(withBrokers))
                        withBrokers.clear();
                }
                // An id whose connection is gone is skipped.
                for (int id : subs->second)
                    if (auto it = conns.find(id); it != conns.end())
                        SendText(*it->second, !withBrokers.empty() && SeesBrokers(*it->second) ? withBrokers : text);
            }
        }
    }
}

} // namespace tvl::testserver
