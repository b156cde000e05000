// The options chain's list request (source "$"): besides the monthly expiries, a series that
// expired yesterday (the window drops it) and one that expires today (the window keeps it).
#include "testserver/ServerImpl.h"

#include <algorithm>
#include <cmath>

namespace tvl::testserver {

// Adds near-the-money option rows to a chain reply and serves single option series by symbol, all
// priced from the underlying's walk. OnSeriesEntry parses a series symbol, prices it from its
// root's quote and, for a subscriber, records the connection in seriesSubs. PushSeries goes over
// that map and hands SendQuote the root's current walk under the series' name. The map is keyed by
// the symbol exactly as it was asked for, ".O" ending included, so a cancel has to use the
// spelling of its subscription.
void TestServer::Impl::AddChainExpiries(CQuoteRplyMsg& reply, const SyntheticQuote& q) {
    const double step = q.LastPrice < 25.0 ? 1.0 : q.LastPrice < 200.0 ? 5.0 : 10.0;
    // The strike is the multiple of the step nearest the price: 187.30 has a step of 5, 187.30 / 5
    // = 37.46 rounds to 37, and the strike is 185.
    const double strike = std::round(q.LastPrice / step) * step;
    // A price under half a step, such as 0.40 with a step of 1, rounds to strike 0 and adds no
    // rows.
    if (strike <= 0)
        return;
    for (int days : {-1, 0}) {
        const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
        std::tm expiry{};
        localtime_r(&t, &expiry);
        for (char pc : {'C', 'P'}) {
            auto* item = new CQuoteItem;
            item->Instrument = 'O';
            item->Sym = OptionSymbol(q.Sym, expiry, pc, strike);
            item->Market = 'O';
            item->QuoteType = 'S';
            item->SetUnderlying(q.Sym);
            item->Maturity = DayText(days);
            item->StrikePrice = strike;
            item->PutCall = pc;
            item->AuxDouble8 = ServerVolatilityOf(q.Sym);
            const double mid = SeriesMid(q.LastPrice, strike, pc, days);
            item->BidPrice = std::max(0.01, mid - 0.05);
            item->AskPrice = mid + 0.05;
            item->LastPrice = mid;
            item->BidSize = item->AskSize = 10;
            item->UpdateTime = TimeText("%H%M%S");
            item->SetPriceFlag(0);
            item->SetPriceFlag(1);
            item->SetPriceFlag(2);
            reply.AddQuoteItem(item);
        }
    }
}

}  // namespace tvl::testserver

namespace tvl::testserver {

bool TestServer::Impl::OnSeriesEntry(Conn& c, const std::string& sym, char source, bool answer, bool subscribe,
                                     CQuoteRplyMsg& reply) {
    if (sym.find(' ') == std::string::npos)
        return false;
    const bool dotted = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
    SeriesTerms terms;
    if (!ParseSeries(dotted ? sym.substr(0, sym.size() - 2) : sym, terms) || !KnownSymbol(terms.root))
        return false;
    if (!answer) {
        if (auto it = seriesSubs.find(sym); it != seriesSubs.end()) {
            it->second.ids.erase(c.id);
            if (it->second.ids.empty())
                seriesSubs.erase(it);
        }
        // True means the entry was a series, also when there was nothing to cancel or, below, no
        // quote to give.
        return true;
    }
    const SyntheticQuote* u = QuoteFor(c, terms.root);
    if (u == nullptr)
        return true;
    // Works on a copy, so the underlying's own quote keeps its symbol.
    SyntheticQuote walk = *u;
    walk.Sym = sym;
    const SyntheticQuote priced = PricedSeries(walk, terms);
    auto* item = new CQuoteItem;
    FillItem(*item, priced, source);
    AddOptionTerms(*item, priced);
    item->SetUnderlying(terms.root);
    item->Maturity = terms.maturity;
    item->StrikePrice = terms.strike;
    item->PutCall = terms.putCall;
    item->Market = 'O';
    reply.AddQuoteItem(item);
    if (subscribe) {
        SeriesSub& sub = seriesSubs[sym];
        sub.root = terms.root;
        sub.ids.insert(c.id);
    }
    return true;
}

// Each subscribed series moves with its underlying's walk.
void TestServer::Impl::PushSeries() {
    for (auto& [sym, sub] : seriesSubs) {
        const SyntheticQuote* u = feed.Find(sub.root);
        if (u == nullptr)
            continue;
        SyntheticQuote walk = *u;
        walk.Sym = sym;
        SendQuote(walk, 'O', sub.ids);
    }
}

}  // namespace tvl::testserver
