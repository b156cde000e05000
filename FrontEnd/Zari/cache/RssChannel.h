// The feed windows' records: a channel (one feed) with its items keyed by link, and the cache's
// table of channels keyed by address with the "All Channels" pseudo-channel beside them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CRssChannel;

class CRssFeedItem {
public:
    CRssFeedItem() = default;
    CRssFeedItem(std::string title, std::string description, std::string link, std::string author,
                 std::string pubDateText, std::int64_t pubTime, std::string zone, std::int64_t timeAdded, bool read,
                 bool deleted);

    std::string Title, Description, Link, PubDateText, Zone, Author;
    std::int64_t PubTime = 0;   // seconds since the epoch; the local 1970-01-01 00:00 when the date did not parse
    std::vector<std::string> Symbols; // the news-service window's only
    std::string SymbolText;
    std::int64_t TimeAdded = 0; // when the item was first seen
    bool Deleted = false;
    CRssChannel* Owner = nullptr; // not owned
    bool Read = false;
};

class CRssChannel {
public:
    CRssChannel() = default;
    CRssChannel(std::string title, std::string description, std::string address, std::string pubDate,
                std::string lastBuildDate);
    CRssChannel(const CRssChannel&) = delete;
    CRssChannel& operator=(const CRssChannel&) = delete;

    std::string Title, Description, Address, PubDateText, LastBuildDateText;
    // The items by link; a second item of the same link replaces the first.
    std::map<std::string, std::unique_ptr<CRssFeedItem>> Items;

    // The item is owned by the channel from here on; returns it.
    CRssFeedItem* AddItem(std::unique_ptr<CRssFeedItem> item);
    void IncrementUnread();
    void DecrementUnread();
    void SetUnreadCount(int n);
    int GetUnreadCount() const { return m_nUnread; }

private:
    std::mutex m_Lock; // guards the unread count's changes only
    int m_nUnread = 0;
};

// One window's channels by address. The pseudo-channel is the entry under kAllChannels, never a
// channel found by its title. Channels the file held but that could not be read are kept as read
// (their XML) so that saving writes them back.
struct RssChannelTable {
    static constexpr const char* kAllChannels = "All Channels";
    std::map<std::string, std::unique_ptr<CRssChannel>> Channels;
    std::vector<std::string> UnreadableChannels;

    CRssChannel* Find(const std::string& address) const;
    // Creates the pseudo-channel when it is missing; returns it.
    CRssChannel& AllChannels();
    static bool IsPseudo(const std::string& key) { return key == kAllChannels; }
};
