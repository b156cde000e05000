// What a futures contract's quote record takes from its product in the futures list: the point
// value as its contract multiplier, and the product's name with the contract's month and year.
#pragma once

class CBaseCache;
class CQuoteInfo;

namespace tvl::cache {

class ICacheHost;

// For a future whose product the futures list holds: its multiplier and description; a future
// of an unknown product, and any other record, is left as it is.
void ApplyFuturesTerms(CQuoteInfo& record, const CBaseCache& cache, const ICacheHost& host);

} // namespace tvl::cache
