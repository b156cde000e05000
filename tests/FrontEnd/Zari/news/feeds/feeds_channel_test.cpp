// A channel element read into a channel: read marks and the unread count, the cache limit, the
// later of two items with one link, the date fallbacks, and a first-seen date out of range.
#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/RssParse.h"

#include <gtest/gtest.h>

using namespace tvl::feeds;

namespace {

XmlNode FeedItem(const std::string& link, const std::string& title, const std::string& pubDate,
                 std::vector<std::pair<std::string, std::string>> attrs = {}) {
    XmlNode n;
    n.Name = "item";
    n.Attributes = std::move(attrs);
    n.AddElement("title", title);
    n.AddElement("link", link);
    if (!pubDate.empty())
        n.AddElement("pubDate", pubDate);
    return n;
}

XmlNode FeedChannel() {
    XmlNode c;
    c.Name = "channel";
    c.AddElement("title", "Markets");
    c.AddElement("link", "http://127.0.0.1/markets.xml");
    c.AddElement("lastBuildDate", "Mon, 05 Feb 2024 10:00:00 GMT");
    return c;
}

} // namespace

TEST(RssChannelParse, ItemsMarksAndUnreadCount) {
    const std::int64_t now = LocalTime(2024, 2, 6, 12);
    XmlNode c = FeedChannel();
    c.Children.push_back(FeedItem("a", "first", "Mon, 05 Feb 2024 14:30:00 GMT"));
    c.Children.push_back(FeedItem("b", "seen", "bad date", {{"read", "true"}, {"timeAdded", "02/05/2024"}}));
    c.Children.push_back(FeedItem("c", "old", "", {{"timeAdded", "01/01/2024"}}));
    c.Children.push_back(FeedItem("a", "second", "", {{"read", "TRUE"}, {"deleted", "true"}}));
    auto ch = ParseChannel(c, nullptr, {3, now});
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->Address, "http://127.0.0.1/markets.xml");
    ASSERT_EQ(ch->Items.size(), 2u); // "c" older than 3 days is dropped
    const CRssFeedItem& a = *ch->Items.at("a");
    EXPECT_EQ(a.Title, "second");    // the later of the two with link "a"
    EXPECT_FALSE(a.Read);            // only "true" marks read
    EXPECT_TRUE(a.Deleted);
    EXPECT_EQ(a.TimeAdded, now);     // no attribute: first seen now
    EXPECT_EQ(a.Owner, ch.get());
    const CRssFeedItem& b = *ch->Items.at("b");
    EXPECT_TRUE(b.Read);
    EXPECT_EQ(b.TimeAdded, LocalTime(2024, 2, 5));
    EXPECT_EQ(b.PubDateText, "Mon, 05 Feb 2024 10:00:00 GMT"); // fell back to the channel's build date
    EXPECT_EQ(b.PubTime, PlaceholderTime());
    EXPECT_EQ(ch->GetUnreadCount(), 1);

    const std::string given = "http://127.0.0.1/given.xml";
    EXPECT_EQ(ParseChannel(c, &given, {3, now})->Address, given);
}

TEST(RssChannelParse, CacheLimitZeroKeepsTheLastDayAndBadFirstSeenFails) {
    const std::int64_t now = LocalTime(2024, 2, 6, 12);
    XmlNode c = FeedChannel();
    c.Children.push_back(FeedItem("today", "t", "", {{"timeAdded", "02/06/2024"}}));
    c.Children.push_back(FeedItem("yesterday", "y", "", {{"timeAdded", "02/05/2024"}}));
    auto ch = ParseChannel(c, nullptr, {0, now});
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->Items.size(), 1u);
    EXPECT_TRUE(ch->Items.count("today"));

    c.Children.push_back(FeedItem("z", "z", "", {{"timeAdded", "02/32/2024"}}));
    EXPECT_FALSE(ParseChannel(c, nullptr, {0, now}));
}

TEST(RssChannelTable, PseudoChannelIsTheKeyNotTheTitle) {
    RssChannelTable table;
    table.AllChannels();
    table.Channels["http://x/feed"] = std::make_unique<CRssChannel>("All Channels", "", "http://x/feed", "", "");
    EXPECT_TRUE(RssChannelTable::IsPseudo("All Channels"));
    EXPECT_FALSE(RssChannelTable::IsPseudo(table.Find("http://x/feed")->Address));
    EXPECT_EQ(&table.AllChannels(), table.Find("All Channels"));
    EXPECT_EQ(table.Channels.size(), 2u);
}
