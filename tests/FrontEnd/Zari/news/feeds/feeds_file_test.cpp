// The feed file: a golden round trip, a channel that cannot be read kept and written back while the
// others load, the cache limit on saving, and a downloaded document read into a channel.
#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/RssFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tvl::feeds;

namespace {

// Month 13 and day 45 make the first channel unreadable. Its custom element, attribute and entity
// are there to show that its text is kept unchanged. The second channel has one recent item and
// one old enough to be dropped.
const char kRssFile[] =
    "<?xml version=\"1.0\"?>\n"
    "<rss>\n"
    "\t<channel>\n"
    "\t\t<title>Broken</title>\n"
    "\t\t<link>http://127.0.0.1/broken.xml</link>\n"
    "\t\t<item timeAdded=\"13/45/2024\" read=\"false\"><title>x</title><custom a=\"1\">keep &amp; me</custom></item>\n"
    "\t</channel>\n"
    "\t<channel>\n"
    "\t\t<title>Markets</title>\n"
    "\t\t<link>http://127.0.0.1/markets.xml</link>\n"
    "\t\t<description>Desk &lt;news&gt;</description>\n"
    "\t\t<item timeAdded=\"02/05/2024\" read=\"true\" deleted=\"false\">\n"
    "\t\t\t<title>Rates</title>\n"
    "\t\t\t<description>&lt;b&gt;up&lt;/b&gt;</description>\n"
    "\t\t\t<link>http://127.0.0.1/a</link>\n"
    "\t\t\t<pubDate>Mon, 05 Feb 2024 14:30:00 GMT</pubDate></item>\n"
    "\t\t<item timeAdded=\"01/01/2024\"><title>Old</title><link>http://127.0.0.1/old</link></item>\n"
    "\t</channel>\n"
    "</rss>\n";

// Opening for writing truncates, so reusing a name replaces the earlier file. The QFile destructor
// flushes and closes it before the caller uses the path.
std::string WriteTemp(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

// Opened without the text flag, so line ends are compared exactly as stored.
std::string ReadAllText(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

} // namespace

TEST(RssFile, BadChannelIsKeptAndTheRestLoadAndRoundTrip) {
    QTemporaryDir dir;
    const std::string path = WriteTemp(dir, "rss.xml", kRssFile);
    // A fixed "now" keeps the result independent of the clock. Against 6 February with a limit of
    // 7 days, the item added on 02/05 stays and the one added on 01/01, 36 days earlier, goes.
    const ChannelParseOptions opts{7, LocalTime(2024, 2, 6, 12)};
    RssChannelTable table;
    const LoadResult r = LoadChannels(path, table, opts);
    EXPECT_TRUE(r.FileRead);
    // A first-seen date of three numbers that are out of range fails its whole channel, but not
    // the load.
    EXPECT_EQ(r.Unreadable, 1);
    ASSERT_EQ(table.Channels.size(), 2u); // the pseudo-channel and Markets
    const CRssChannel* markets = table.Find("http://127.0.0.1/markets.xml");
    ASSERT_TRUE(markets);
    EXPECT_EQ(markets->Description, "Desk <news>");
    ASSERT_EQ(markets->Items.size(), 1u); // "Old" is past the 7 days
    EXPECT_TRUE(markets->Items.begin()->second->Read);

    // Saves over the file that was loaded, so whatever the table did not hold on to would be lost
    // here.
    ASSERT_TRUE(SaveChannels(path, table, opts));
    const std::string saved = ReadAllText(path);
    // Channels that were read are written first and formatted anew; the unreadable one follows
    // with its inner text untouched, though it stood first in the file. The expired item is gone.
    EXPECT_EQ(saved,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss>\n"
              "\t<channel>\n"
              "\t\t<title>Markets</title>\n"
              "\t\t<link>http://127.0.0.1/markets.xml</link>\n"
              "\t\t<description>Desk &lt;news&gt;</description>\n"
              "\t\t<item timeAdded=\"02/05/2024\" read=\"true\" deleted=\"false\">\n"
              "\t\t\t<title>Rates</title>\n"
              "\t\t\t<description>&lt;b&gt;up&lt;/b&gt;</description>\n"
              "\t\t\t<link>http://127.0.0.1/a</link>\n"
              "\t\t\t<pubDate>Mon, 05 Feb 2024 14:30:00 GMT</pubDate></item></channel>\n"
              "\t<channel>\n"
              "\t\t<title>Broken</title>\n"
              "\t\t<link>http://127.0.0.1/broken.xml</link>\n"
              "\t\t<item timeAdded=\"13/45/2024\" read=\"false\"><title>x</title><custom a=\"1\">keep &amp; me</custom></item>\n"
              "\t</channel>\n"
              "</rss>\n");

    // Loading what was saved gives the same file again.
    RssChannelTable again;
    // The unreadable channel is still counted on the second load, and a second document equal to
    // the first shows that saving repeatedly does not make the file drift.
    EXPECT_EQ(LoadChannels(path, again, opts).Unreadable, 1);
    EXPECT_EQ(ChannelsDocument(again, opts), saved);
}

TEST(RssFile, MissingOrMalformedFileLeavesOnlyThePseudoChannel) {
    QTemporaryDir dir;
    // The three cases are a file that does not exist, one with unclosed tags, and one that is well
    // formed but is not a feed. The list is built before the loop starts, so both files are
    // already written.
    for (const std::string& path :
         {dir.filePath("none.xml").toStdString(), WriteTemp(dir, "bad.xml", "<rss><channel>"),
          WriteTemp(dir, "html.xml", "<html><body>x</body></html>")}) {
        RssChannelTable table;
        EXPECT_FALSE(LoadChannels(path, table, {}).FileRead) << path;
        ASSERT_EQ(table.Channels.size(), 1u) << path;
        EXPECT_TRUE(table.Find(RssChannelTable::kAllChannels));
    }
}

TEST(RssFile, DownloadedFeedTakesItsFirstChannelUnderTheAddress) {
    const ChannelParseOptions opts{7, LocalTime(2024, 2, 6, 12)};
    // The link inside the channel differs from the address asked for, so the check on Address
    // shows which of the two wins. The item has no read mark and therefore counts as unread.
    const std::string doc = "<rss version=\"2.0\"><channel><title>One</title><link>http://elsewhere/</link>"
                            "<item><title>t</title><link>L</link></item></channel>"
                            "<channel><title>Two</title></channel></rss>";
    auto ch = ChannelFromFeed(doc, "http://127.0.0.1/one.xml", opts);
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->Title, "One");
    EXPECT_EQ(ch->Address, "http://127.0.0.1/one.xml");
    EXPECT_EQ(ch->GetUnreadCount(), 1);
    // A null result covers both well-formed markup without a channel and text that is not XML.
    EXPECT_FALSE(ChannelFromFeed("<html><body>Not found</body></html>", "http://x/", opts));
    EXPECT_FALSE(ChannelFromFeed("not xml at all", "http://x/", opts));
}

namespace {

// count elements each inside the one before it, with a text at the bottom.
std::string Nested(int count) {
    // Nested(2) gives "<d><d>x</d></d>", which is two levels.
    std::string open, close;
    for (int i = 0; i < count; ++i) {
        open += "<d>";
        close += "</d>";
    }
    return open + "x" + close;
}

} // namespace

TEST(RssFile, FeedsNestingBeyondTheLimitAreRefusedWithoutRecursing) {
    const ChannelParseOptions opts{7, LocalTime(2024, 2, 6, 12)};
    const std::string head = "<rss><channel><title>Deep</title><item><title>t</title><link>L</link>";
    const std::string tail = "</item></channel></rss>";
    // rss, channel, item are three levels; the limit is on the whole depth.
    const std::string atLimit = head + Nested(kXmlDepthLimit - 3) + tail;
    // Checked on its own first, because the tree read from the same text is dereferenced further
    // down.
    ASSERT_TRUE(ReadXml(atLimit));
    EXPECT_TRUE(ChannelFromFeed(atLimit, "http://x/", opts));
    // One level too many tests the exact boundary; 40000 is a depth at which a reader that calls
    // itself for each level could run out of stack.
    for (int extra : {1, 40000}) {
        const std::string deep = head + Nested(kXmlDepthLimit - 3 + extra) + tail;
        EXPECT_FALSE(ReadXml(deep)) << extra;
        EXPECT_FALSE(ChannelFromFeed(deep, "http://x/", opts)) << extra;
    }
    // The writer walks a tree at the limit back to the same text.
    const auto tree = ReadXml(atLimit);
    // The text has no declaration and no white space between elements, so the output can be
    // compared with the input character by character.
    EXPECT_EQ(WriteXml(*tree), atLimit);
}

// A channel nesting too deep is not read but kept as the file holds it: every save writes it back
// whole, and the file read again has it still (the text around it in UTF-8 or UTF-16).
TEST(RssFile, AChannelNestingTooDeepIsKeptAsItStandsAndTheOthersLoad) {
    QTemporaryDir dir;
    // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
    // and the "e" of "ep" is one. The accented letter takes two bytes in UTF-8 and the euro sign
    // three, but each is one unit in UTF-16, so an offset counted in the wrong unit would cut the
    // kept text in the wrong place.
    const std::string deepChannel = "<channel><title>D\xC3\xA9" "ep \xE2\x82\xAC</title><link>http://127.0.0.1/deep.xml</link>" +
                                    Nested(50000) + "</channel>";
    const std::string doc = "<?xml version=\"1.0\"?>\n<!-- saved -->\n<rss>\n\t<channel><title>A</title><link>http://127.0.0.1/a.xml</link></channel>" +
                            deepChannel +
                            "<channel><title>B</title><link>http://127.0.0.1/b.xml</link></channel></rss>";
    QString wide = QString::fromStdString(doc);
    // size() counts 16-bit units, hence the doubling to bytes. The units are in the machine's own
    // byte order, which matches the FF FE mark below on a little-endian machine.
    QByteArray utf16(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2);
    utf16.prepend("\xFF\xFE", 2);
    for (const std::string& bytes : {doc, utf16.toStdString()}) {
        RssChannelTable table;
        const std::string path = WriteTemp(dir, "rss.xml", bytes);
        const LoadResult r = LoadChannels(path, table, {});
        EXPECT_TRUE(r.FileRead);
        // Channels that nest too deep have their own count, and those before and after them still
        // load.
        EXPECT_EQ(r.TooDeep, 1);
        EXPECT_TRUE(table.Find("http://127.0.0.1/a.xml"));
        EXPECT_TRUE(table.Find("http://127.0.0.1/b.xml"));
        EXPECT_FALSE(table.Find("http://127.0.0.1/deep.xml"));
        ASSERT_TRUE(SaveChannels(path, table, {}));
        // The second round reads a file saved from a table that was itself loaded from a saved
        // file, so the kept text has to survive being reloaded and not just the first save.
        for (int round = 0; round < 2; ++round) {
            RssChannelTable again;
            const LoadResult r2 = LoadChannels(path, again, {});
            EXPECT_EQ(r2.TooDeep, 1);
            EXPECT_TRUE(again.Find("http://127.0.0.1/a.xml"));
            EXPECT_TRUE(again.Find("http://127.0.0.1/b.xml"));
            QFile f(QString::fromStdString(path));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The search is for the UTF-8 bytes in both cases, so a file that came in as UTF-16
            // must be saved as UTF-8.
            EXPECT_NE(f.readAll().toStdString().find(deepChannel), std::string::npos) << round;
            f.close();
            ASSERT_TRUE(SaveChannels(path, again, {}));
        }
    }
}
