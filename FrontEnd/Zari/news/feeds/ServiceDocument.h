// The news service's feed document and the news-service window's item cache file: a channel
// element read into a CRssChannel with each item's symbols, and the cache document built back.
#pragma once
#include "FrontEnd/Zari/news/feeds/RssParse.h"

#include <memory>
#include <string>

namespace tvl::feeds {

// The service's own namespace (its "sa" prefix) and the content module's.
constexpr const char* kServiceNamespace = "urn:tvl:news-service";
constexpr const char* kContentNamespace = "http://purl.org/rss/1.0/modules/content/";

// The channel of a service document, items dated by ParseServiceDate, their symbols from
// "sa:symbols"; null when an item's "timeAdded" is no valid date (the whole parse fails).
std::unique_ptr<CRssChannel> ParseServiceChannel(const XmlNode& channel, const std::string* link,
                                                 const ChannelParseOptions& options);

// The cache document: every channel of the table but the pseudo-channel, with the items within
// the cache limit, deleted ones marked so.
XmlNode ServiceCacheDocument(const RssChannelTable& table, const ChannelParseOptions& options);

} // namespace tvl::feeds
