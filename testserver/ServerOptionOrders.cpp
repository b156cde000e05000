// Option orders trade at the prices the series' quotes show: a series named by its symbol is
// priced from its underlying's walk, so its orders are matched against that price, not the walk's.
// An order for a series that expired before today is refused, as the exchanges refuse it.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

const SyntheticQuote* TestServer::Impl::TradingQuote(const SyntheticQuote* walk) {
    if (walk == nullptr)
        return nullptr;
    const std::string& sym = walk->Sym;
    const bool dotted = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
    SeriesTerms series;
    if (!ParseSeries(dotted ? sym.substr(0, sym.size() - 2) : sym, series))
        return walk;
    SyntheticQuote& priced = seriesTradingQuotes[sym];
    priced = PricedSeries(*walk, series);
    return &priced;
}

bool TestServer::Impl::OptionRefusal(const COrderMsg& rq, MsgRejectReasons& why, const char*& text) {
    if (rq.Instrument != 'O')
        return false;
    const std::string& sym = rq.Sym;
    const bool dotted = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
    SeriesTerms series;
    if (!ParseSeries(dotted ? sym.substr(0, sym.size() - 2) : sym, series))
        return false;
    if (series.maturity >= TimeText("%Y%m%d"))
        return false;
    why = MsgRejectReasons::InvalidSym;
    text = "Option series has expired.";
    return true;
}

}  // namespace tvl::testserver
