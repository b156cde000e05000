// The RSS window's feed file "rss.xml" (its channels, items and their read, deleted and first-seen
// marks) and a downloaded feed document read into a channel.
#pragma once
#include "FrontEnd/Zari/news/feeds/RssParse.h"

#include <optional>
#include <cstddef>
#include <string>
#include <vector>

namespace tvl::feeds {

// Elements nested deeper than this (the root at depth 1) are never read: no feed needs them, and
// a tree that deep would only cost stack and memory.
constexpr int kXmlDepthLimit = 256;
// A document still not read after this long is given up: the cost of one feed stays bounded
// whatever its shape.
constexpr int kXmlReadLimitMs = 60000;

struct XmlDocument {
    std::optional<XmlNode> Root; // nothing when the text is not well-formed XML
    // The root's children that held elements beyond the depth limit, in order; those elements
    // are left out of them.
    std::vector<std::size_t> TooDeep;
    // Why the document was not read at all although it may be well-formed (too costly: see
    // XmlCost.h, or past the time limit); empty otherwise.
    std::string Refused;
};
// The document's root element and the children of it that went beyond the depth limit.
XmlDocument ReadXmlDocument(const std::string& bytes);
// The document's root element, or nothing when the text is not well-formed XML or nests
// beyond the depth limit.
std::optional<XmlNode> ReadXml(const std::string& bytes);
// The element as XML text (no declaration), every node as it is.
std::string WriteXml(const XmlNode& element);

// The first channel of a downloaded "rss" document under address; null when there is none or it
// cannot be read.
std::unique_ptr<CRssChannel> ChannelFromFeed(const std::string& bytes, const std::string& address,
                                             const ChannelParseOptions& options);

struct LoadResult {
    bool FileRead = false;
    int Unreadable = 0; // channels kept as read because they could not be parsed
    int TooDeep = 0;    // channels left out because they nest beyond the depth limit
};
// Fills the table from the file, the pseudo-channel first. A missing or malformed file leaves
// only the pseudo-channel. A channel that cannot be parsed is kept in UnreadableChannels and the
// others still load; one nesting beyond the depth limit is left out, and the others still load.
LoadResult LoadChannels(const std::string& path, RssChannelTable& table, const ChannelParseOptions& options);
// Writes every real channel with its items within the cache limit, then the channels kept as
// read; false when the file could not be written (the old file then stays).
bool SaveChannels(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options);
// The document SaveChannels writes.
std::string ChannelsDocument(const RssChannelTable& table, const ChannelParseOptions& options);

} // namespace tvl::feeds
