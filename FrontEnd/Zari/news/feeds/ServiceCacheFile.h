// The news-service window's item cache file "SeekingAlpha.xml": every channel loaded into the
// window's table, and written back only when what the file held was read.
#pragma once
#include "FrontEnd/Zari/news/feeds/ServiceDocument.h"

#include <string>

namespace tvl::feeds {

enum class ServiceCacheLoad {
    NoFile,  // missing or not a feed document: nothing to keep
    Loaded,  // every channel in the table
    Failed,  // a channel could not be read (warning 6681); the file must not be overwritten
};

ServiceCacheLoad LoadItemCache(const std::string& path, RssChannelTable& table, const ChannelParseOptions& options);

// Writes the table to path through a temporary file; false when it could not (the old file stays).
bool SaveItemCache(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options);

// The state of one run's cache file: saving is refused after a failed load, so that what the
// file held is not replaced by an empty table.
class CServiceCache {
public:
    ServiceCacheLoad Load(const std::string& path, RssChannelTable& table, const ChannelParseOptions& options);
    bool Save(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options) const;
    bool LoadFailed() const { return m_bFailed; }

private:
    bool m_bFailed = false;
};

} // namespace tvl::feeds
