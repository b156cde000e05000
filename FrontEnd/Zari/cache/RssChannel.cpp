// The feed records: construction and the unread count, which only its changes lock.
#include "FrontEnd/Zari/cache/RssChannel.h"

// Builds feed channels and their items and looks channels up by address. A channel owns its items,
// keyed by link, and the table owns the channels, so the raw pointers handed out are borrowed. The
// mutex here guards only changes of the unread count, not the item or channel maps.
CRssFeedItem::CRssFeedItem(std::string title, std::string description, std::string link, std::string author,
                           std::string pubDateText, std::int64_t pubTime, std::string zone, std::int64_t timeAdded,
                           bool read, bool deleted)
    : Title(std::move(title)), Description(std::move(description)), Link(std::move(link)),
      PubDateText(std::move(pubDateText)), Zone(std::move(zone)), Author(std::move(author)), PubTime(pubTime),
      TimeAdded(timeAdded), Deleted(deleted), Read(read) {}

CRssChannel::CRssChannel(std::string title, std::string description, std::string address, std::string pubDate,
                         std::string lastBuildDate)
    : Title(std::move(title)), Description(std::move(description)), Address(std::move(address)),
      PubDateText(std::move(pubDate)), LastBuildDateText(std::move(lastBuildDate)) {}

CRssFeedItem* CRssChannel::AddItem(std::unique_ptr<CRssFeedItem> item) {
    item->Owner = this;
    // An item with a link already present replaces and destroys the earlier one, so pointers to
    // that one become invalid. The unread count is left to the caller.
    auto& slot = Items[item->Link];
    slot = std::move(item);
    return slot.get();
}

void CRssChannel::IncrementUnread() {
    std::lock_guard<std::mutex> lock(m_Lock);
    ++m_nUnread;
}

void CRssChannel::DecrementUnread() {
    std::lock_guard<std::mutex> lock(m_Lock);
    --m_nUnread;
}

void CRssChannel::SetUnreadCount(int n) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_nUnread = n;
}

CRssChannel* RssChannelTable::Find(const std::string& address) const {
    auto it = Channels.find(address);
    return it == Channels.end() ? nullptr : it->second.get();
}

CRssChannel& RssChannelTable::AllChannels() {
    // Created on first use, then returned again; Find, by contrast, never adds a channel.
    auto& slot = Channels[kAllChannels];
    if (!slot)
        slot = std::make_unique<CRssChannel>(kAllChannels, "", "", "", "");
    return *slot;
}
