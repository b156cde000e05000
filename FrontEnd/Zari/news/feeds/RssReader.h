// The RSS window's rules without a widget: merging a downloaded feed into its cached channel,
// labels and unread counts, the item list's order, read marks, deletion stubs and the preview text.
#pragma once
#include "FrontEnd/Zari/cache/RssChannel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvl::feeds {

// The refresh period of a refresh choice (0 to 4); any other choice gives a minute.
int RefreshPeriodMs(int choice);

// Adds the downloaded channel's items whose links the cached channel under address lacks, unread
// and owned by it; returns them. Nothing when the channel was deleted while it downloaded.
std::vector<CRssFeedItem*> MergeDownload(RssChannelTable& table, const std::string& address,
                                         std::unique_ptr<CRssChannel> downloaded);

// The pseudo-channel's unread count is the sum of the real ones'.
void SumUnread(RssChannelTable& table);

// "title (n)" while n items are unread, else the title; allTitle stands for the pseudo-channel's.
std::string ChannelLabel(const RssChannelTable& table, const CRssChannel& channel, const std::string& allTitle);

// The items the list shows for channel (every real channel's for the pseudo-channel), without the
// deleted ones, by publication time, newest first unless ascending.
std::vector<CRssFeedItem*> ListedItems(const RssChannelTable& table, const CRssChannel& channel, bool ascending = false);

// Read marks keep the owner's unread count in step; false when the item already was so.
bool MarkRead(CRssFeedItem& item);
bool MarkUnread(CRssFeedItem& item);

// Deletes an item from the list: read first; one first seen under 3 days ago (or in the future)
// stays as an emptied stub so that a refresh does not bring it back, an older one leaves its
// channel (and is destroyed). True when it was destroyed.
bool DeleteItem(CRssFeedItem& item, std::int64_t now);

// The list's time text: the time of day for an item of today's date, else the date; empty for the
// 1970 placeholder (the row then shows the date text as it came).
std::string FormatItemTime(std::int64_t pubTime, const std::string& zone, std::int64_t now, bool twelveHour = false);

// The preview as HTML: title, date text, description as the feed gave it (the view runs no
// scripts), and the link; the title, date and link are escaped so that they show as text.
std::string PreviewHtml(const CRssFeedItem& item, std::uint32_t text, std::uint32_t back, const std::string& linkText);

} // namespace tvl::feeds
