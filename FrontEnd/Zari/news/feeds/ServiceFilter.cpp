// The news-service filter: symbols are compared upper-cased, so a symbol typed in lower case
// finds the service's items; the request suffix keeps each address unique.
#include "FrontEnd/Zari/news/feeds/ServiceFilter.h"

#include <algorithm>
#include <cctype>

namespace tvl::feeds {

namespace {
// Selects items by symbol and builds the window's request address and caption. ServiceItems runs
// Passes over the table's items and returns borrowed pointers, which last while the channels keep
// those items. Case is folded at comparison time: single-symbol mode upper-cases both sides,
// multi-symbol mode only the item's symbol, so whoever fills Set must upper-case it.
std::string ServiceUpper(std::string s)
{
    // The cast matters: toupper is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

bool ServiceFilter::Passes(const CRssFeedItem& item) const
{
    // Tested first, because an empty filter below lets an item through without a further look.
    if (item.Deleted)
        return false;
    if (!MultiSym) {
        if (Symbol.empty())
            return true;
        const std::string wanted = ServiceUpper(Symbol);
        return std::any_of(item.Symbols.begin(), item.Symbols.end(),
                           [&](const std::string& s) { return ServiceUpper(s) == wanted; });
    }
    if (Set.empty())
        return true;
    // One shared symbol is enough. An entry "ibm" in Set would never match, since the lookup asks
    // for "IBM".
    return std::any_of(item.Symbols.begin(), item.Symbols.end(),
                       [&](const std::string& s) { return Set.count(ServiceUpper(s)) > 0; });
}

std::vector<CRssFeedItem*> ServiceItems(const RssChannelTable& table, const ServiceFilter& filter)
{
    std::vector<CRssFeedItem*> items;
    for (const auto& [key, channel] : table.Channels)
        if (channel)
            for (const auto& [link, item] : channel->Items)
                if (item && filter.Passes(*item))
                    items.push_back(item.get());
    std::stable_sort(items.begin(), items.end(),
                     [](const CRssFeedItem* a, const CRssFeedItem* b) { return a->PubTime > b->PubTime; });
    return items;
}

std::string ServiceRequestAddress(const std::string& address, int counter)
{
    // With counter 7, "a" becomes "a?notused=7" and "a?x=1" becomes "a?x=1&notused=7". The address
    // is new only if the caller changes counter between requests.
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "notused=" + std::to_string(counter);
}

std::string ServiceCaption(const std::string& symbol, const std::string& company, bool symbolOnLeft)
{
    return symbolOnLeft ? "[" + symbol + "] " + company : company + " [" + symbol + "]";
}

} // namespace tvl::feeds
