// One quote request of the cache's own, in the main frame's name, holding each symbol once.
#pragma once
#include <set>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

struct CBaseCache::QuoteBatch {
    CQuoteRqstMsg rqst;
    std::set<std::string> seen;
};
