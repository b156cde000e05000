// The RSS window's rules without a window: a download merged into its channel, deletion stubs
// against the next refresh, labels and unread counts, the list's time texts and the preview.
#include "FrontEnd/Zari/news/feeds/ColumnOrder.h"
#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/RssReader.h"

#include <gtest/gtest.h>

using namespace tvl::feeds;

namespace {

// The item starts out neither read nor deleted, and its texts are built from the link so that each
// item can be told apart.
std::unique_ptr<CRssFeedItem> ReaderItem(const std::string& link, std::int64_t pub, std::int64_t added)
{
    return std::make_unique<CRssFeedItem>("T " + link, "D " + link, link, "", "date " + link, pub, "GMT", added,
                                          false, false);
}

// The publication time moves on by 60 seconds before each item is made: for "a", "b", "c" it is
// added + 60, + 120 and + 180, so a later link is a newer item.
std::unique_ptr<CRssChannel> ReaderFeed(const std::vector<std::string>& links, std::int64_t added)
{
    auto c = std::make_unique<CRssChannel>("Markets", "", "http://127.0.0.1/m.xml", "", "");
    std::int64_t pub = added;
    for (const auto& l : links)
        c->AddItem(ReaderItem(l, pub += 60, added));
    return c;
}

// The call to AllChannels puts the pseudo-channel into the table. The real channel is stored under
// its own address, the key that Find and MergeDownload are given.
RssChannelTable ReaderTable()
{
    RssChannelTable t;
    t.AllChannels();
    t.Channels["http://127.0.0.1/m.xml"] = std::make_unique<CRssChannel>("Markets", "", "http://127.0.0.1/m.xml", "", "");
    return t;
}

} // namespace

TEST(RssReader, AMergeAddsOnlyNewLinksAndDeletedItemsLingerThreeDays)
{
    const std::int64_t now = LocalTime(2024, 3, 10, 12);
    const std::string address = "http://127.0.0.1/m.xml";
    RssChannelTable table = ReaderTable();
    // This reference is used across all the merges below, so a merge has to add to the existing
    // channel and not put a new one in its place.
    CRssChannel& cached = *table.Find(address);
    EXPECT_EQ(MergeDownload(table, address, ReaderFeed({"a", "b"}, now)).size(), 2u);
    EXPECT_EQ(cached.GetUnreadCount(), 2);
    // The item was made for the downloaded channel, so the merge must point its owner at the
    // channel that now holds it.
    EXPECT_EQ(cached.Items.at("a")->Owner, &cached);
    // The same items again add nothing and leave the count.
    EXPECT_TRUE(MergeDownload(table, address, ReaderFeed({"a", "b"}, now)).empty());
    EXPECT_EQ(cached.GetUnreadCount(), 2);

    // Two days old: a stub that keeps the link; four days old: gone, and it comes back unread.
    cached.Items.at("a")->TimeAdded = now - 2 * 86400;
    // The ages lie on either side of the three-day limit of 259200 seconds: 172800 for "a" and
    // 345600 for "b".
    cached.Items.at("b")->TimeAdded = now - 4 * 86400;
    // The result tells whether the item was taken out of the channel. False means it stays as an
    // emptied stub; after true the item is gone and a reference to it must not be used.
    EXPECT_FALSE(DeleteItem(*cached.Items.at("a"), now));
    EXPECT_TRUE(DeleteItem(*cached.Items.at("b"), now));
    EXPECT_EQ(cached.GetUnreadCount(), 0);
    ASSERT_TRUE(cached.Items.count("a"));
    EXPECT_TRUE(cached.Items.at("a")->Deleted);
    EXPECT_EQ(cached.Items.at("a")->Title, "");
    EXPECT_FALSE(cached.Items.count("b"));
    // The stub of "a" still holds its link, so the merge sees nothing new there, while "b" has
    // left no trace and is added again.
    const auto back = MergeDownload(table, address, ReaderFeed({"a", "b"}, now));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front()->Link, "b");
    EXPECT_FALSE(back.front()->Read);
    EXPECT_EQ(ListedItems(table, cached).size(), 1u) << "the stub is not listed";

    // A channel deleted while its download ran takes nothing; nor does the pseudo-channel.
    EXPECT_TRUE(MergeDownload(table, "http://127.0.0.1/gone.xml", ReaderFeed({"c"}, now)).empty());
    // The pseudo-channel holds no items of its own; its list is gathered from the other channels.
    EXPECT_TRUE(MergeDownload(table, RssChannelTable::kAllChannels, ReaderFeed({"c"}, now)).empty());
    EXPECT_TRUE(table.AllChannels().Items.empty());
}

TEST(RssReader, LabelsCountsOrderAndReadMarks)
{
    const std::int64_t now = LocalTime(2024, 3, 10, 12);
    RssChannelTable table = ReaderTable();
    const std::string other = "http://127.0.0.1/o.xml";
    // With an empty title the label below is just " (1)"; the address does not stand in for it.
    table.Channels[other] = std::make_unique<CRssChannel>("", "", other, "", "");
    MergeDownload(table, "http://127.0.0.1/m.xml", ReaderFeed({"a", "b", "c"}, now));
    // Added an hour earlier, "z" is published at now - 3540, before the three Markets items, and
    // so comes last in the newest-first list.
    MergeDownload(table, other, ReaderFeed({"z"}, now - 3600));
    CRssChannel& markets = *table.Find("http://127.0.0.1/m.xml");
    // The pseudo-channel's count is a stored sum, here 3 + 1 = 4, and has to be worked out again
    // after items change and before its label is read.
    SumUnread(table);
    EXPECT_EQ(ChannelLabel(table, table.AllChannels(), "All Feeds"), "All Feeds (4)");
    EXPECT_EQ(ChannelLabel(table, markets, "All Feeds"), "Markets (3)");
    EXPECT_EQ(ChannelLabel(table, *table.Find(other), "All Feeds"), " (1)");

    const auto all = ListedItems(table, table.AllChannels());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front()->Link, "c");
    EXPECT_EQ(all.back()->Link, "z");
    // The third argument turns the order round, oldest first.
    EXPECT_EQ(ListedItems(table, table.AllChannels(), true).front()->Link, "z");

    for (auto* item : ListedItems(table, markets))
        EXPECT_TRUE(MarkRead(*item));
    // Both marking calls return whether anything changed, so repeating one gives false and the
    // count does not move twice.
    EXPECT_FALSE(MarkRead(*markets.Items.at("a")));
    EXPECT_EQ(ChannelLabel(table, markets, "All Feeds"), "Markets");
    EXPECT_TRUE(MarkUnread(*markets.Items.at("a")));
    EXPECT_FALSE(MarkUnread(*markets.Items.at("a")));
    SumUnread(table);
    // The two are "a", marked unread again, and "z", which was never marked read.
    EXPECT_EQ(table.AllChannels().GetUnreadCount(), 2);
}

TEST(RssReader, RefreshPeriods)
{
    // Choices outside 0 to 4 get the same one-minute period as choice 0.
    for (const auto& [choice, ms] : std::vector<std::pair<int, int>>{
             {0, 60000}, {1, 300000}, {2, 600000}, {3, 1800000}, {4, 3600000}, {5, 60000}, {-1, 60000}})
        EXPECT_EQ(RefreshPeriodMs(choice), ms) << choice;
}

TEST(RssReader, ItemTimeShowsTheTimeOfDayOnlyForTodaysDate)
{
    const std::int64_t now = LocalTime(2024, 3, 5, 15, 0);
    struct Case {
        std::int64_t pub;
        bool twelve;
        const char* text;
    };
    // The February case has the same day of the month as now, and the 2023 case the same day and
    // month, so only a comparison of the full date passes. The zone is shown with a time of day
    // but not with a date, and the placeholder time gives an empty text.
    for (const Case& c : {Case{LocalTime(2024, 3, 5, 9, 7), false, "09:07 GMT"},
                          Case{LocalTime(2024, 3, 5, 14, 30), true, "02:30 PM GMT"},
                          Case{LocalTime(2024, 3, 5, 9, 7), true, "09:07 AM GMT"},
                          Case{LocalTime(2024, 2, 5, 9, 7), false, "02/05/2024"},
                          Case{LocalTime(2023, 3, 5, 9, 7), false, "03/05/2023"},
                          Case{PlaceholderTime(), false, ""}})
        EXPECT_EQ(FormatItemTime(c.pub, "GMT", now, c.twelve), c.text);
}

TEST(RssReader, ThePreviewShowsTitleAndLinkAsText)
{
    // Title and link each hold characters that mean something in HTML, while the description holds
    // markup that is meant to stay.
    CRssFeedItem item("<script>alert(1)</script> & co", "<p>body</p>", "http://x/?a=\"b\"", "", "Tue, 05 Mar", 0,
                      "", 0, false, false);
    const std::string html = PreviewHtml(item, 0xe6e6e6, 0x3c3c3c, "Open");
    EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"), std::string::npos) << html;
    // An unescaped quote in the link would end the href attribute early.
    EXPECT_NE(html.find("href=\"http://x/?a=&quot;b&quot;\""), std::string::npos) << html;
    EXPECT_NE(html.find("<p>body</p>"), std::string::npos) << "the description keeps its markup";
    EXPECT_NE(html.find("bgcolor=\"#3c3c3c\""), std::string::npos);
}

TEST(RssColumnOrder, StoredOrdersAreTakenAndDamagedOnesFallBackToTheNaturalOrder)
{
    // Each number names the column for its position, and missing positions keep their own index.
    // The result counts only if it holds each of 0 to 3 once; otherwise the whole stored order is
    // dropped, not just the wrong entry.
    const struct {
        const char* text;
        ColumnOrder order;
    } cases[] = {
        {"3 0 1 2", {3, 0, 1, 2}},   // the title first
        {"", {0, 1, 2, 3}},          // never saved
        {"1 0", {1, 0, 2, 3}},       // the rest keep their own index
        {"1 0 2 3 4", {1, 0, 2, 3}}, // a fifth number is ignored
        {"0 0 0 0", {0, 1, 2, 3}},   // a column twice would hide another
        {"3 0 1", {0, 1, 2, 3}},     // column 3 twice once the last keeps its index
        {"0 1 2 9", {0, 1, 2, 3}},
        {"a b", {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseColumnOrder(c.text), c.order) << c.text;
    EXPECT_EQ(ColumnOrderText({3, 0, 1, 2}), "3 0 1 2");
    // What is written can be read back unchanged, so a saved order survives a restart.
    EXPECT_EQ(ParseColumnOrder(ColumnOrderText({2, 3, 1, 0})), (ColumnOrder{2, 3, 1, 0}));
}
