// Option orders trade at the prices the series' quotes show: a series named by its symbol is
// priced from its underlying's walk, so its orders are matched against that price, not the walk's.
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

}  // namespace tvl::testserver
