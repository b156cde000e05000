// Reading and writing the item cache file: all of its channels are loaded (each keyed by its
// link, the feed address it is downloaded from) and a failed load leaves the file untouched.
#include "FrontEnd/Zari/news/feeds/ServiceCacheFile.h"

#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "platform/core/AtomicFile.h"

#include <QFile>

namespace tvl::feeds {

// Loads in two stages: the channels are parsed into a local list, which moves into the table once
// all of them succeeded, so a failure leaves the table as it was. CServiceCache remembers whether
// its latest load failed and refuses to save while that holds. The guard belongs to the object, so
// Load and Save must go through the same one; SaveItemCache itself does not check.
ServiceCacheLoad LoadItemCache(const std::string& path, RssChannelTable& table, const ChannelParseOptions& options)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return ServiceCacheLoad::NoFile;
    const XmlDocument doc = ReadXmlDocument(file.readAll().toStdString());
    // Reported as Failed rather than NoFile, so that CServiceCache will not write over the file.
    if (!doc.TooDeep.empty())
        return ServiceCacheLoad::Failed;
    const auto& root = doc.Root;
    if (!root || root->Name != "rss" || root->ChildrenNamed("channel").empty())
        return ServiceCacheLoad::NoFile;
    std::vector<std::unique_ptr<CRssChannel>> channels;
    for (const XmlNode* node : root->ChildrenNamed("channel")) {
        // The null link makes the parser take the address from the channel's own link element.
        auto channel = ParseServiceChannel(*node, nullptr, options);
        if (!channel)
            return ServiceCacheLoad::Failed;
        channels.push_back(std::move(channel));
    }
    for (auto& channel : channels) {
        // A channel already in the table under this address is replaced, and of two in the file
        // the later one stays.
        const std::string key = channel->Address;
        table.Channels[key] = std::move(channel);
    }
    return ServiceCacheLoad::Loaded;
}

bool SaveItemCache(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options)
{
    return tvl::WriteFileAtomically(path, WriteXml(ServiceCacheDocument(table, options)), nullptr);
}

ServiceCacheLoad CServiceCache::Load(const std::string& path, RssChannelTable& table,
                                     const ChannelParseOptions& options)
{
    const ServiceCacheLoad r = LoadItemCache(path, table, options);
    m_bFailed = r == ServiceCacheLoad::Failed;
    return r;
}

bool CServiceCache::Save(const std::string& path, const RssChannelTable& table,
                         const ChannelParseOptions& options) const
{
    return !m_bFailed && SaveItemCache(path, table, options);
}

} // namespace tvl::feeds
