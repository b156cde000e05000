// The RSS window's rules: a merge adds only unseen links, deleted items linger as stubs for three
// days, and every change of a read mark moves its channel's unread count with it.
#include "FrontEnd/Zari/news/feeds/RssReader.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace tvl::feeds {

// Works on channels and items that the table owns, so the raw item pointers it returns last only
// as long as the channel keeps the item. Merging, marking and deleting change the count of the
// item's own channel; SumUnread then derives the pseudo-channel's total from those counts, so it
// has to run after them for ChannelLabel to show a current total. DeleteItem goes through
// MarkRead, and its stubs are what MergeDownload later finds under the same link. The label, list,
// time and preview functions leave their arguments unchanged.
int RefreshPeriodMs(int choice)
{
    switch (choice) {
    case 1: return 300000;
    case 2: return 600000;
    case 3: return 1800000;
    case 4: return 3600000;
    default: return 60000;
    }
}

std::vector<CRssFeedItem*> MergeDownload(RssChannelTable& table, const std::string& address,
                                         std::unique_ptr<CRssChannel> downloaded)
{
    std::vector<CRssFeedItem*> added;
    CRssChannel* cached = RssChannelTable::IsPseudo(address) ? nullptr : table.Find(address);
    if (!cached || !downloaded)
        return added;
    for (auto& [link, item] : downloaded->Items) {
        // A deleted item's stub still sits in Items under its link, so it counts as present here
        // and the download does not revive it.
        if (!item || cached->Items.count(link))
            continue;
        // The downloaded channel dies with this call and takes its items along, so the cached
        // channel needs its own copy, with Owner pointing to itself.
        auto copy = std::make_unique<CRssFeedItem>(*item);
        copy->Owner = cached;
        copy->Read = false;
        added.push_back(cached->AddItem(std::move(copy)));
        cached->IncrementUnread();
    }
    return added;
}

void SumUnread(RssChannelTable& table)
{
    int sum = 0;
    // The pseudo-channel is skipped because its old total would be added again: counts 2 and 3
    // with an old total of 5 would give 10.
    for (const auto& [key, channel] : table.Channels)
        if (!RssChannelTable::IsPseudo(key) && channel)
            sum += channel->GetUnreadCount();
    table.AllChannels().SetUnreadCount(sum);
}

std::string ChannelLabel(const RssChannelTable& table, const CRssChannel& channel, const std::string& allTitle)
{
    // The pseudo-channel is recognised by object identity, so a real channel that happens to bear
    // the same title keeps its own.
    const bool pseudo = table.Find(RssChannelTable::kAllChannels) == &channel;
    std::string label = pseudo ? allTitle : channel.Title;
    if (channel.GetUnreadCount() >= 1)
        label += " (" + std::to_string(channel.GetUnreadCount()) + ")";
    return label;
}

std::vector<CRssFeedItem*> ListedItems(const RssChannelTable& table, const CRssChannel& channel, bool ascending)
{
    std::vector<CRssFeedItem*> items;
    const auto take = [&](const CRssChannel& c) {
        for (const auto& [link, item] : c.Items)
            if (item && !item->Deleted)
                items.push_back(item.get());
    };
    if (table.Find(RssChannelTable::kAllChannels) == &channel) {
        for (const auto& [key, c] : table.Channels)
            if (!RssChannelTable::IsPseudo(key) && c)
                take(*c);
    } else {
        take(channel);
    }
    // The sort is stable, so items with equal times keep the order in which they were gathered.
    std::stable_sort(items.begin(), items.end(), [ascending](const CRssFeedItem* a, const CRssFeedItem* b) {
        return ascending ? a->PubTime < b->PubTime : a->PubTime > b->PubTime;
    });
    return items;
}

bool MarkRead(CRssFeedItem& item)
{
    // Without this return, marking a read item again would lower the owner's count a second time.
    if (item.Read)
        return false;
    item.Read = true;
    if (item.Owner)
        item.Owner->DecrementUnread();
    return true;
}

bool MarkUnread(CRssFeedItem& item)
{
    if (!item.Read)
        return false;
    item.Read = false;
    if (item.Owner)
        item.Owner->IncrementUnread();
    return true;
}

bool DeleteItem(CRssFeedItem& item, std::int64_t now)
{
    // This has to come before the erase below, while the item and its Owner can still be used to
    // lower the count.
    MarkRead(item);
    item.Deleted = true;
    if (item.PubTime == PlaceholderTime())
        item.PubTime = now;
    const std::int64_t age = now - item.TimeAdded;
    // The limit is in seconds: 3 * 86400 = 259200. An age of 259199 leaves a stub, 259200 erases.
    // An item without an owner has no map to be erased from, so it stays a stub too.
    if (age < 259200 || item.TimeAdded > now || !item.Owner) {
        item.Title.clear();
        item.Description.clear();
        item.Zone.clear();
        return false;
    }
    CRssChannel* owner = item.Owner;
    // After this, item and all pointers to it dangle; a caller that gets true must drop them.
    owner->Items.erase(item.Link); // destroys item
    return true;
}

std::string FormatItemTime(std::int64_t pubTime, const std::string& zone, std::int64_t now, bool twelveHour)
{
    if (pubTime == PlaceholderTime())
        return {};
    // Both times are broken down in the machine's local time zone; zone is only appended as text
    // and converts nothing.
    const std::time_t p = static_cast<std::time_t>(pubTime), n = static_cast<std::time_t>(now);
    std::tm pt{}, nt{};
    localtime_r(&p, &pt);
    localtime_r(&n, &nt);
    char text[64];
    // The whole date decides: the same day of another month or year shows the date.
    if (pt.tm_mday == nt.tm_mday && pt.tm_mon == nt.tm_mon && pt.tm_year == nt.tm_year) {
        if (twelveHour)
            std::strftime(text, sizeof text, "%I:%M", &pt);
        else
            std::strftime(text, sizeof text, "%H:%M", &pt);
        std::string s = text;
        if (twelveHour)
            s += pt.tm_hour > 11 ? " PM" : " AM";
        return s + " " + zone;
    }
    std::strftime(text, sizeof text, "%m/%d/%Y", &pt);
    return text;
}

namespace {
std::string Escaped(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    // One pass over the input keeps the added entities intact: "<" gives "&lt;", whose ampersand
    // is not escaped again.
    for (char c : s) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Rgb(std::uint32_t c)
{
    char text[16];
    // Red is the lowest byte, so 0xff8000 gives "#0080ff"; bits above the third byte are ignored.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    return text;
}
} // namespace

std::string PreviewHtml(const CRssFeedItem& item, std::uint32_t text, std::uint32_t back, const std::string& linkText)
{
    std::string html = "<html><body bgcolor=\"" + Rgb(back) + "\"><font color=\"" + Rgb(text) + "\">";
    html += "<b>" + Escaped(item.Title) + "</b>";
    if (!item.PubDateText.empty())
        html += "<br><font size=\"1\">" + Escaped(item.PubDateText) + "</font>";
    if (!item.Description.empty())
        html += "<br><br>" + item.Description;
    html += "<br><br><a href=\"" + Escaped(item.Link) + "\">" + Escaped(linkText) + "</a></font></body></html>";
    return html;
}

} // namespace tvl::feeds
