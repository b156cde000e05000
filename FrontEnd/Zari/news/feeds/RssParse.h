// A feed document as a plain tree of elements and texts, and the channel element read into a
// CRssChannel: its items by link, the cache-limit age and the unread count.
#pragma once
#include "FrontEnd/Zari/cache/RssChannel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tvl::feeds {

// An element (Name set) or a text node (Name empty, Text set), children in document order.
struct XmlNode {
    std::string Name;
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlNode> Children;

    const XmlNode* Child(const std::string& name) const;
    std::vector<const XmlNode*> ChildrenNamed(const std::string& name) const;
    const std::string* Attribute(const std::string& name) const;
    // Every text below the node, in order.
    std::string AllText() const;
    XmlNode& AddElement(const std::string& name, const std::string& text = {});
    void AddText(const std::string& text);
};

struct ChannelParseOptions {
    int CacheLimitDays = 0;
    std::int64_t Now = 0; // when the parse started
};

// The channel, or null when a "timeAdded" date is out of range. address names the channel when
// given (a download); else the "link" element does (the feed file keeps the address there).
std::unique_ptr<CRssChannel> ParseChannel(const XmlNode& channel, const std::string* address,
                                          const ChannelParseOptions& options);
// Whole days between time added and now, truncated, kept when at most the cache limit.
bool WithinCacheLimit(std::int64_t timeAdded, std::int64_t now, int cacheLimitDays);

} // namespace tvl::feeds
