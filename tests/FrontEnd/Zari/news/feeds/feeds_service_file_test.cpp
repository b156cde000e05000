// The item cache file on disk: a round trip keeps every channel and the feed addresses, and a
// file that failed to load is never overwritten.
#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "FrontEnd/Zari/news/feeds/ServiceCacheFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tvl::feeds;

namespace {

// A file that cannot be opened reads as an empty string, so a check against the non-empty text
// that was written also fails if the file has gone.
std::string ReadServiceFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// WriteOnly truncates, so a second call on the same path replaces the earlier document whole.
// ASSERT_TRUE returns from this helper only; the calling test carries on after a failed open.
void WriteServiceFile(const QString& path, const std::string& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// Only the second channel's date varies. A bad date there comes after a complete, readable first
// channel, so a table left empty shows that the first channel was discarded too.
std::string ServiceCacheText(const char* secondTimeAdded)
{
    return std::string("<?xml version=\"1.0\"?><rss xmlns:sa=\"") + kServiceNamespace +
           "\" version=\"2.0\"><channel><title>One</title><link>http://127.0.0.1/one.xml</link>"
           "<item timeAdded=\"03/09/2024\" read=\"true\"><title>A</title><link>a</link>"
           "<pubDate>Sat, 09 Mar 2024 10:00:00 -0500</pubDate><sa:symbols><sa:symbol>IBM</sa:symbol></sa:symbols></item>"
           "</channel><channel><title>Two</title><link>http://127.0.0.1/two.xml</link>"
           "<item timeAdded=\"" + secondTimeAdded + "\"><title>B</title><link>b</link></item></channel></rss>";
}

} // namespace

TEST(ServiceCacheFile, EveryChannelAndItsAddressSurviveARoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SeekingAlpha.xml");
    WriteServiceFile(path, ServiceCacheText("03/08/2024"));
    // The limit is 5 days and the clock is fixed at noon on 10 March, so the items of 8 and 9
    // March stay within it whenever the test runs.
    const ChannelParseOptions options{5, LocalTime(2024, 3, 10, 12)};
    RssChannelTable table;
    CServiceCache cache;
    ASSERT_EQ(cache.Load(path.toStdString(), table, options), ServiceCacheLoad::Loaded);
    ASSERT_NE(table.Find("http://127.0.0.1/two.xml"), nullptr) << "the second channel was lost";
    const CRssFeedItem& a = *table.Find("http://127.0.0.1/one.xml")->Items.at("a");
    EXPECT_EQ(a.SymbolText, "IBM");
    EXPECT_TRUE(a.Read);
    ASSERT_TRUE(cache.Save(path.toStdString(), table, options));

    // A second, empty table makes the checks below depend on what was written to disk, not on what
    // the first load left in memory.
    RssChannelTable again;
    ASSERT_EQ(LoadItemCache(path.toStdString(), again, options), ServiceCacheLoad::Loaded);
    ASSERT_EQ(again.Channels.size(), 2u);
    EXPECT_EQ(again.Find("http://127.0.0.1/one.xml")->Items.at("a")->Symbols, (std::vector<std::string>{"IBM"}));
    // The file stores the day alone, so 03/09/2024 comes back as local midnight of 9 March.
    EXPECT_EQ(again.Find("http://127.0.0.1/one.xml")->Items.at("a")->TimeAdded, LocalTime(2024, 3, 9));
    EXPECT_EQ(again.Find("http://127.0.0.1/two.xml")->Items.size(), 1u);
}

TEST(ServiceCacheFile, AFileThatFailedToLoadIsLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SeekingAlpha.xml");
    // Dates are month/day/year, which makes 13 an impossible month.
    const std::string text = ServiceCacheText("13/08/2024");
    WriteServiceFile(path, text);
    const ChannelParseOptions options{5, LocalTime(2024, 3, 10, 12)};
    RssChannelTable table;
    CServiceCache cache;
    EXPECT_EQ(cache.Load(path.toStdString(), table, options), ServiceCacheLoad::Failed);
    EXPECT_TRUE(table.Channels.empty()) << "nothing of a failed file is half-loaded";
    // The refusal depends on using the same cache object that saw the load fail. The table is
    // empty here, so a save that went through would replace both channels with nothing.
    EXPECT_FALSE(cache.Save(path.toStdString(), table, options));
    EXPECT_EQ(ReadServiceFile(path), text);

    // No file at all is no failure: the first save writes one.
    RssChannelTable none;
    // A separate cache object, so the failed load above has no bearing on this save.
    CServiceCache fresh;
    EXPECT_EQ(fresh.Load(dir.filePath("missing.xml").toStdString(), none, options), ServiceCacheLoad::NoFile);
    EXPECT_TRUE(fresh.Save(dir.filePath("missing.xml").toStdString(), none, options));

    // A file nesting beyond the reader's limit fails the same way (the warning), not silently.
    std::string deep = ServiceCacheText("03/09/2024");
    // The date is valid this time, leaving depth as the only cause of failure. The <d> elements
    // sit inside rss, channel and item, so the innermost is three levels beyond kXmlDepthLimit.
    std::string nest;
    for (int i = 0; i < kXmlDepthLimit; ++i)
        nest += "<d>";
    for (int i = 0; i < kXmlDepthLimit; ++i)
        nest += "</d>";
    deep.insert(deep.find("<title>B</title>"), nest);
    WriteServiceFile(path, deep);
    RssChannelTable deepTable;
    CServiceCache deepCache;
    EXPECT_EQ(deepCache.Load(path.toStdString(), deepTable, options), ServiceCacheLoad::Failed);
    EXPECT_TRUE(deepTable.Channels.empty());
}
