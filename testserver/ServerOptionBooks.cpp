// Option books by exchange: each exchange's quote of a series carries the exchange's one-letter
// code on both sides, and the series is priced from its underlying's walk.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

char TestServer::Impl::OptionExchangeCode(const std::string& name) {
    static const std::pair<const char*, char> kCodes[] = {{"CBOE", 'C'}, {"ISE", 'I'}, {"AMEX", 'A'},
                                                          {"PHLX", 'X'}, {"BOX", 'B'}, {"PCX", 'N'}};
    for (const auto& [n, code] : kCodes)
        if (name == n)
            return code;
    return 0;
}

SyntheticQuote TestServer::Impl::OptionBookQuote(const SyntheticQuote& q, std::string* underlying) {
    SeriesTerms series;
    if (!ParseSeries(q.Sym, series))
        return q;
    if (underlying != nullptr)
        *underlying = series.root;
    return PricedSeries(q, series);
}

}  // namespace tvl::testserver
