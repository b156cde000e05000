// The news-service window's symbol filter without a widget: in single-symbol mode the items that
// carry the bar's symbol (all while it is empty), in multi-symbol mode those carrying any symbol of
// the set (all while the set is empty); deleted items never. Symbols compare without case.
#pragma once
#include "FrontEnd/Zari/cache/RssChannel.h"

#include <set>
#include <string>
#include <vector>

namespace tvl::feeds {

struct ServiceFilter {
    bool MultiSym = false;
    std::string Symbol;         // single-symbol mode
    std::set<std::string> Set;  // multi-symbol mode, upper-case
    bool Passes(const CRssFeedItem& item) const;
};

// Every listed item of the table's channels that passes, newest first.
std::vector<CRssFeedItem*> ServiceItems(const RssChannelTable& table, const ServiceFilter& filter);

// The address a refresh asks for: the feed address with "?notused=n" (or "&notused=n" when it has
// a query already), so that no answer comes from a cache on the way.
std::string ServiceRequestAddress(const std::string& address, int counter);

// The caption once a quote reply named the company: "[IBM] Name" with the symbol on the left,
// else "Name [IBM]".
std::string ServiceCaption(const std::string& symbol, const std::string& company, bool symbolOnLeft);

} // namespace tvl::feeds
