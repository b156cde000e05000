// Downloads from the test server's HTTP feeds on 127.0.0.1: one delivery per request, none to a
// window already closed, the time-out, the body cap, an error status and an address refused.
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"
#include "testserver/FeedHttp.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tvl::feeds;

namespace {

// One object is both the QObject and the callback, so the tests can pass it for both owner
// arguments of StartFeedDownload.
class RecordingFeedOwner : public QObject, public CXMLHTTPEventCallBack {
public:
    struct Call {
        FeedResult result;
        std::string key;
    };
    // Every delivery is appended, repeats included, so a request answered twice shows up in the
    // size.
    std::vector<Call> calls;
    void OnRequestComplete(const FeedResult& result, const std::string& key) override {
        calls.push_back({result, key});
    }
};

class FeedDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(dir.filePath("markets.xml"));
        f.open(QIODevice::WriteOnly);
        f.write("<rss><channel><title>Markets</title></channel></rss>");
        // Closing flushes the text to disk before the server can be asked for the file.
        f.close();
        QFile h(dir.filePath("page.html"));
        h.open(QIODevice::WriteOnly);
        h.write("<html><body>Sign in</body></html>");
        h.close();
        server = std::make_unique<tvl::testserver::FeedHttpServer>(dir.path().toStdString(), 1500);
        std::string error;
        // A fatal failure here keeps the test body from running without a server. Url asks the
        // server for its port, so it is usable only after this call.
        ASSERT_TRUE(server->Start(0, &error)) << error;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->Port()) + path;
    }
    // Members are destroyed in reverse order: the network manager first, then the server, and last
    // the directory the server was given.
    QTemporaryDir dir;
    std::unique_ptr<tvl::testserver::FeedHttpServer> server;
    QNetworkAccessManager network;
};

} // namespace

// A name comes back only for one plain file after a leading slash. A further slash, dots alone,
// percent escapes or a missing leading slash all give the empty string.
TEST(FeedHttp, FileNamesOutsideTheSafeSetNameNothing) {
    EXPECT_EQ(tvl::testserver::FeedFileName("/markets.xml"), "markets.xml");
    for (const char* p : {"/", "/../etc/passwd", "/a/b.xml", "/..", "/a%2e%2e", "markets.xml"})
        EXPECT_EQ(tvl::testserver::FeedFileName(p), "") << p;
}

TEST_F(FeedDownloadTest, EachRequestIsDeliveredOnceWithItsKey) {
    RecordingFeedOwner owner;
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/markets.xml"), "first"));
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/markets.xml"), "second"));
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/page.html"), "html"));
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/missing.xml"), "404"));
    // Answers arrive through the event loop, which qWaitFor keeps running; a plain sleep would
    // deliver nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.calls.size() >= 4; }, 10000));
    QTest::qWait(200); // nothing further arrives
    // The count is checked before the map is filled, because a repeated key would overwrite its
    // entry there and hide a second delivery.
    ASSERT_EQ(owner.calls.size(), 4u);
    // The four requests run at the same time and may finish in any order, so results are looked up
    // by key and not by position.
    std::map<std::string, FeedResult> byKey;
    for (const auto& c : owner.calls)
        byKey[c.key] = c.result;
    EXPECT_TRUE(byKey["first"].Ok);
    EXPECT_EQ(byKey["first"].Status, 200);
    EXPECT_EQ(byKey["second"].Body, "<rss><channel><title>Markets</title></channel></rss>");
    EXPECT_TRUE(byKey["html"].Ok); // delivered; the window finds no feed in it
    EXPECT_EQ(byKey["html"].Body, "<html><body>Sign in</body></html>");
    EXPECT_FALSE(byKey["404"].Ok);
    EXPECT_EQ(byKey["404"].Status, 404);
    EXPECT_EQ(byKey["404"].Error, "HTTP status 404");
    EXPECT_TRUE(byKey["404"].Body.empty());
}

TEST_F(FeedDownloadTest, AWindowClosedFirstGetsNoCall) {
    // The counter lives outside the owner, since it is read after the owner has been destroyed.
    int calls = 0;
    struct Counting : QObject, CXMLHTTPEventCallBack {
        int* n;
        explicit Counting(int* c) : n(c) {}
        void OnRequestComplete(const FeedResult&, const std::string&) override { ++*n; }
    };
    // It asks for the same slow address under the same key. Its answer proves that enough time has
    // passed for the closed owner's answer too, so a count of zero isn't just a check made too
    // early.
    RecordingFeedOwner survivor;
    {
        auto closing = std::make_unique<Counting>(&calls);
        ASSERT_TRUE(StartFeedDownload(network, *closing, *closing, Url("/slow/markets.xml"), "k"));
        ASSERT_TRUE(StartFeedDownload(network, survivor, survivor, Url("/slow/markets.xml"), "k"));
        // Gives the requests time to get under way before the end of this block destroys the
        // closing owner.
        QTest::qWait(100);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !survivor.calls.empty(); }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(survivor.calls.size(), 1u);
}

TEST_F(FeedDownloadTest, TimeOutAndBodyCapAreDeliveredAsFailures) {
    RecordingFeedOwner owner;
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/slow/markets.xml"), "slow", {300, 1 << 20}));
    // The 20000 ms limit is longer than the 15000 ms wait below, so only the body cap of 1 << 20 =
    // 1048576 bytes can end this download in time.
    ASSERT_TRUE(StartFeedDownload(network, owner, owner, Url("/endless"), "endless", {20000, 1 << 20}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.calls.size() >= 2; }, 15000));
    QTest::qWait(1600); // the slow answer comes after its time-out and is not delivered again
    ASSERT_EQ(owner.calls.size(), 2u);
    for (const auto& c : owner.calls) {
        EXPECT_FALSE(c.result.Ok) << c.key;
        EXPECT_TRUE(c.result.Body.empty()) << c.key;
        if (c.key == "slow")
            EXPECT_EQ(c.result.Error, "no answer within 300 ms");
        else
            EXPECT_EQ(c.result.Error, "the feed is larger than 1 MiB");
    }
}

TEST_F(FeedDownloadTest, OnlyHttpAndHttpsAddressesStart) {
    RecordingFeedOwner owner;
    // The last address has an accepted scheme but no host, and is refused as well.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x.xml", "javascript:alert(1)", "", "http://"}) {
        std::string error;
        EXPECT_FALSE(StartFeedDownload(network, owner, owner, url, "k", {}, &error)) << url;
        EXPECT_FALSE(error.empty()) << url;
    }
    // A refusal is reported by the return value and the error text alone; the callback must stay
    // silent even after the event loop has run.
    QTest::qWait(50);
    EXPECT_TRUE(owner.calls.empty());
}
