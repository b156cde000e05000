// The news service's documents without a window: dates as the instants they name whatever the
// machine's zone, items with their symbols, the cache limit, and the cache document's shape.
#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/ServiceDocument.h"
#include "FrontEnd/Zari/news/feeds/ServiceFilter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace tvl::feeds;

namespace {

// Runs body under the machine zone tz, then restores the previous one.
template <class Body>
void UnderZone(const char* tz, Body body)
{
    // The value is copied before setenv runs, because the pointer getenv returns may no longer
    // hold the old text afterwards. The pointer itself is later used only to tell whether TZ was
    // set.
    const char* was = std::getenv("TZ");
    const std::string saved = was ? was : "";
    setenv("TZ", tz, 1);
    // The C library takes up a changed TZ at tzset, so it is called after the change and again
    // after the restore.
    tzset();
    body();
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (was)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Builds an item as the parser receives it, with bare element names and no sa: prefix. An empty
// pubDate leaves the element out altogether, while the symbols element is present even when the
// list is empty.
XmlNode ServiceItem(const std::string& link, const std::string& pubDate, std::vector<std::string> symbols,
                    std::vector<std::pair<std::string, std::string>> attrs = {})
{
    XmlNode n;
    n.Name = "item";
    n.Attributes = std::move(attrs);
    n.AddElement("title", "T " + link);
    n.AddElement("link", link);
    if (!pubDate.empty())
        n.AddElement("pubDate", pubDate);
    XmlNode& list = n.AddElement("symbols");
    for (const auto& s : symbols)
        list.AddElement("symbol", s);
    return n;
}

} // namespace

TEST(ServiceDate, TheZoneIsAppliedInHoursAndMinutesWhateverTheMachineZone)
{
    // 04:00 at -0500 and 14:30 at +0530 both name this instant. The half-hour zone catches an
    // offset taken as a plain number: 530 minutes would give 05:40 UTC, not 09:00.
    const std::int64_t nineUtc = 1055235600; // 2003-06-10 09:00:00 UTC
    for (const char* tz : {"UTC", "Asia/Kolkata", "America/New_York"}) {
        UnderZone(tz, [&] {
            // A result of 0 means the text was parsed and -1 that it was refused; time is compared
            // only for 0.
            struct Case {
                const char* text;
                int result;
                std::int64_t time;
            };
            for (const Case& c : {Case{"Tue, 10 Jun 2003 04:00:00 -0500", 0, nineUtc},
                                  Case{"10 Jun 2003 04:00:00 -0500", 0, nineUtc},
                                  Case{"Tue, 10 Jun 2003 14:30:00 +0530", 0, nineUtc},
                                  Case{"Tue, 10 Jun 2003 09:00:00 GMT", 0, nineUtc},
                                  Case{"Thu, 10 Jun 1999 04:00:00 -0500", -1, 0},
                                  Case{"Tue, 10 Fbr 2003 04:00:00 -0500", -1, 0}, Case{"", -1, 0}}) {
                // A refused text must still store PlaceholderTime(), so the caller's variable has
                // a defined value even when the result is -1.
                std::int64_t t = 0;
                EXPECT_EQ(ParseServiceDate(c.text, t), c.result) << c.text << " under " << tz;
                EXPECT_EQ(t, c.result == 0 ? c.time : PlaceholderTime()) << c.text << " under " << tz;
            }
        });
    }
}

TEST(ServiceDocument, ItemsCarryTheirSymbolsAndOldOnesAreDropped)
{
    // At 23:00, midnight of 5 March lies 5 days and 23 hours back and midnight of 4 March 6 days
    // and 23 hours, barring a clock change. With a limit of 5 the first stays and the second goes,
    // so part of a day does not count against an item.
    const std::int64_t now = LocalTime(2024, 3, 10, 23, 0);
    XmlNode c;
    c.Name = "channel";
    c.AddElement("title", "Service");
    c.AddElement("link", "http://127.0.0.1/service.xml");
    c.AddElement("pubDate", "Sun, 10 Mar 2024 08:00:00 GMT");
    c.Children.push_back(ServiceItem("a", "Sun, 10 Mar 2024 10:00:00 -0500", {"IBM", "MSFT"}));
    c.Children.push_back(ServiceItem("b", "bad", {}, {{"timeAdded", "03/05/2024"}, {"read", "true"}}));
    c.Children.push_back(ServiceItem("c", "", {"OLD"}, {{"timeAdded", "03/04/2024"}}));
    // The reference is used before anything else is appended to c.Children, as another append
    // could move the element.
    XmlNode& posted = c.Children.emplace_back(ServiceItem("d", "", {"GE"}));
    posted.AddElement("datePosted", "Sun, 10 Mar 2024 07:00:00 GMT");

    const auto channel = ParseServiceChannel(c, nullptr, {5, now});
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Address, "http://127.0.0.1/service.xml");
    ASSERT_EQ(channel->Items.size(), 3u) << "an item added 6 days back is dropped, 5 d 23 h stays";
    const CRssFeedItem& a = *channel->Items.at("a");
    EXPECT_EQ(a.Symbols, (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(a.SymbolText, "IBM, MSFT");
    // 10:00 at -0500 is 15:00 UTC on 10 March.
    EXPECT_EQ(a.PubTime, 1710082800);
    EXPECT_EQ(a.Zone, "");
    EXPECT_EQ(channel->Items.at("b")->PubDateText, "Sun, 10 Mar 2024 08:00:00 GMT") << "the channel's date stands in";
    // Text and time part ways for an unreadable pubDate: the text shown is the channel's, but the
    // time remains the placeholder and does not take the channel's instant.
    EXPECT_EQ(channel->Items.at("b")->PubTime, PlaceholderTime());
    EXPECT_TRUE(channel->Items.at("b")->Read);
    EXPECT_EQ(channel->Items.at("d")->PubTime, 1710054000) << "datePosted without pubDate";
    // Items a and d are unread; b carries the read mark and c was dropped.
    EXPECT_EQ(channel->GetUnreadCount(), 2);
    // A limit of 0 keeps only what came within the last day.
    EXPECT_EQ(ParseServiceChannel(c, nullptr, {0, now})->Items.size(), 2u);

    // Month 13 or day 40 fails the whole channel.
    for (const char* bad : {"13/01/2024", "01/40/2024"}) {
        // Each bad date is added to a fresh copy, so c stays good and the two failures are
        // independent. A null result means the readable items are given up along with the bad one.
        XmlNode broken = c;
        broken.Children.push_back(ServiceItem("e", "", {}, {{"timeAdded", bad}}));
        EXPECT_EQ(ParseServiceChannel(broken, nullptr, {5, now}), nullptr) << bad;
    }
}

TEST(ServiceDocument, TheCacheDocumentKeepsMarksSymbolsAndEveryChannel)
{
    const std::int64_t now = LocalTime(2024, 3, 10, 12);
    RssChannelTable table;
    // This item is within the limit, so its absence from the document can only be due to the
    // pseudo-channel being skipped.
    table.AllChannels().AddItem(std::make_unique<CRssFeedItem>("x", "", "x", "", "", 0, "", now, false, false));
    for (const char* address : {"http://127.0.0.1/one.xml", "http://127.0.0.1/two.xml"}) {
        auto ch = std::make_unique<CRssChannel>(std::string("Ch ") + address, "d", address, "", "");
        // The last two arguments are the read and deleted marks. A deleted item is still written,
        // with its mark, unlike one that is too old.
        auto item = std::make_unique<CRssFeedItem>("T", "D", std::string(address) + "#1", "A", "P", 0, "",
                                                   LocalTime(2024, 3, 9), true, true);
        item->Symbols = {"IBM"};
        ch->AddItem(std::move(item));
        // Added 38 days before now, far beyond the limit of 5.
        ch->AddItem(std::make_unique<CRssFeedItem>("old", "", std::string(address) + "#old", "", "", 0, "",
                                                   LocalTime(2024, 2, 1), false, false));
        table.Channels[address] = std::move(ch);
    }
    const XmlNode root = ServiceCacheDocument(table, {5, now});
    EXPECT_EQ(root.Attributes.front().first, "xmlns:sa");
    EXPECT_EQ(root.Attributes.back(), (std::pair<std::string, std::string>{"version", "2.0"}));
    const auto channels = root.ChildrenNamed("channel");
    ASSERT_EQ(channels.size(), 2u) << "the pseudo-channel is never written";
    const auto items = channels[0]->ChildrenNamed("item");
    ASSERT_EQ(items.size(), 1u) << "an item beyond the cache limit is left out";
    EXPECT_EQ(*items[0]->Attribute("timeAdded"), "03/09/2024");
    EXPECT_EQ(*items[0]->Attribute("read"), "true");
    EXPECT_EQ(*items[0]->Attribute("deleted"), "true");
    // The written names contain the prefix as plain text, so they are looked up with sa: here,
    // while the parser's input above uses bare names.
    ASSERT_NE(items[0]->Child("sa:symbols"), nullptr);
    EXPECT_EQ(items[0]->Child("sa:symbols")->Child("sa:symbol")->AllText(), "IBM");
    EXPECT_EQ(channels[1]->Child("link")->AllText(), "http://127.0.0.1/two.xml");
    EXPECT_EQ(root.Children.back().Text, "\n");
}

TEST(ServiceSymbolFilter, SingleAndMultiSymbolModesIgnoreCaseAndDeletedItems)
{
    RssChannelTable table;
    auto ch = std::make_unique<CRssChannel>("S", "", "http://127.0.0.1/s.xml", "", "");
    // The publication time sets the expected order. The lambda works on ch, so every call has to
    // come before ch is moved into the table.
    const auto add = [&](const char* link, std::vector<std::string> symbols, std::int64_t pub, bool deleted = false) {
        auto item = std::make_unique<CRssFeedItem>(link, "", link, "", "", pub, "", 0, false, deleted);
        item->Symbols = std::move(symbols);
        ch->AddItem(std::move(item));
    };
    add("a", {"IBM"}, 1);
    add("b", {"MSFT", "ibm"}, 2);
    add("c", {"GE"}, 3);
    add("d", {"IBM"}, 4, true);
    table.Channels["http://127.0.0.1/s.xml"] = std::move(ch);
    // Joining the links in the order returned lets one string check both which items match and how
    // they are sorted.
    const auto links = [&](const ServiceFilter& f) {
        std::string out;
        for (const CRssFeedItem* i : ServiceItems(table, f))
            out += i->Link;
        return out;
    };
    // Times 3, 2, 1 give c, b, a, newest first. Item d has the latest time but is deleted, so it
    // is missing; an empty symbol in single mode lists the rest.
    EXPECT_EQ(links({false, "", {}}), "cba");
    EXPECT_EQ(links({false, "ibm", {}}), "ba") << "the bar's lower case finds the service's symbols";
    EXPECT_EQ(links({false, "XOM", {}}), "");
    EXPECT_EQ(links({true, "IBM", {}}), "cba") << "an empty set lists everything";
    // One matching symbol is enough: c has GE and b has MSFT beside ibm. Multi mode goes by the
    // set, which is why the IBM in the line above narrowed nothing.
    EXPECT_EQ(links({true, "", {"GE", "MSFT"}}), "cb");
    // The number is joined with ? or, when the address already has a query, with &, so a different
    // number gives a different address.
    EXPECT_EQ(ServiceRequestAddress("http://h/f.xml", 0), "http://h/f.xml?notused=0");
    EXPECT_EQ(ServiceRequestAddress("http://h/f?x=1", 7), "http://h/f?x=1&notused=7");
}
