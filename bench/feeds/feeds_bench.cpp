// The feed table: an endless body read while the UI thread is held for a second (resident memory
// and the bytes the server could hand over meanwhile), and the reading of a feed with many
// attributes on one element or many levels of nesting (time, resident memory, refused or read).
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"
#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "testserver/FeedHttp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Covers the whole process, so callers subtract a reading taken at the start.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Qt keeps references to argc and argv for the application's lifetime, so they are static as well.
// The first call builds the one application and later calls return it.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "bench_feeds";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The bytes the feed server's endless bodies have sent so far ("/sent"), -1 when it did not answer.
long long EndlessBytesSent(int port) {
    // A plain blocking socket is used instead of Qt's network classes, so asking runs no Qt events
    // and does not itself move the download along.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    const std::string ask = "GET /sent HTTP/1.0\r\n\r\n";
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        ::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size())) {
        char buf[512];
        // Reads until the server closes the connection or an error occurs, so the answer needs no
        // length.
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
            answer.append(buf, static_cast<std::size_t>(n));
    }
    if (fd >= 0)
        ::close(fd);
    // The number starts after the blank line, four characters past the match. A failed connection
    // or send leaves answer empty, which also gives -1.
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? -1 : std::atoll(answer.c_str() + body + 4);
}

// One object plays both roles StartFeedDownload asks for, the owning QObject and the callback. The
// benchmark's loop watches done to learn that the download has ended.
struct Owner : QObject, tvl::feeds::CXMLHTTPEventCallBack {
    bool done = false;
    std::string error;
    void OnRequestComplete(const tvl::feeds::FeedResult& r, const std::string&) override {
        done = true;
        error = r.Error;
    }
};

void BM_EndlessFeedWhileTheUiIsHeld(benchmark::State& state) {
    App();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_feeds";
    std::filesystem::create_directories(folder);
    tvl::testserver::FeedHttpServer server(folder.string());
    std::string error;
    if (!server.Start(0, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double startMb = 0, heldMb = 0, peakMb = 0, heldSent = 0;
    for (auto _ : state) {
        QNetworkAccessManager network;
        Owner owner;
        startMb = ResidentMb();
        tvl::feeds::StartFeedDownload(network, owner, owner, "http://127.0.0.1:" + std::to_string(server.Port()) + "/endless",
                                      "endless");
        // Events run until the server's count moves, which shows that the body is being sent
        // before the hold begins.
        const long long before0 = EndlessBytesSent(server.Port());
        while (EndlessBytesSent(server.Port()) == before0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Read afresh, so bytes sent during the wait above do not count towards the held second.
        const long long before = EndlessBytesSent(server.Port());
        std::this_thread::sleep_for(std::chrono::seconds(1)); // the UI thread busy elsewhere
        heldSent = static_cast<double>(EndlessBytesSent(server.Port()) - before) / (1024.0 * 1024.0);
        heldMb = ResidentMb() - startMb;
        // The peak starts from the held figure and can only rise while the download runs on.
        peakMb = heldMb;
        // The body has no end of its own, so the round finishes when the download reports
        // completion. An empty error then counts as a failure.
        while (!owner.done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            peakMb = std::max(peakMb, ResidentMb() - startMb);
        }
        if (owner.error.empty())
            state.SkipWithError("the endless body ended without its message");
    }
    server.Stop();
    state.counters["sent_while_held_mb"] = heldSent;
    state.counters["rss_growth_while_held_mb"] = heldMb;
    state.counters["rss_growth_peak_mb"] = peakMb;
}
BENCHMARK(BM_EndlessFeedWhileTheUiIsHeld)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The rss, channel and item elements are left open; callers append their own content and then the
// three closing tags.
std::string Head() {
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Costly</title><link>http://127.0.0.1/</link>"
           "<item><title>Story</title><link>http://127.0.0.1/s</link>";
}

void Read(benchmark::State& state, const std::string& doc) {
    App();
    double startMb = ResidentMb(), peakMb = 0;
    bool refused = false;
    for (auto _ : state) {
        // The result lives to the end of the round, so the reading on the next line includes the
        // parsed document. Memory used and released during parsing does not show.
        tvl::feeds::XmlDocument read = tvl::feeds::ReadXmlDocument(doc);
        peakMb = std::max(peakMb, ResidentMb() - startMb);
        // A non-empty Refused text means the document was turned down; the counter reports the
        // last round as 1 or 0.
        refused = !read.Refused.empty();
        benchmark::DoNotOptimize(read);
    }
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["rss_growth_mb"] = peakMb;
    state.counters["document_mb"] = static_cast<double>(doc.size()) / (1024.0 * 1024.0);
}

// One element with n attributes (the reader's own cost grows with their square).
void BM_ReadFeedWithManyAttributes(benchmark::State& state) {
    // The numbered names keep the attributes distinct, since XML forbids repeats on one element.
    // Two of them give <category a0="" a1=""/>, and 400,000 make about 4.3 million bytes.
    std::string doc = Head() + "<category";
    for (long long i = 0; i < state.range(0); ++i)
        doc += " a" + std::to_string(i) + "=\"\"";
    Read(state, doc + "/></item></channel></rss>");
}
BENCHMARK(BM_ReadFeedWithManyAttributes)->Arg(1000)->Arg(20000)->Arg(400000)->Unit(benchmark::kMillisecond);

// Elements nested n deep inside an item.
void BM_ReadFeedNestedDeep(benchmark::State& state) {
    // Each level costs seven bytes, an opening and a closing tag, so 2,390,000 levels make about
    // 16.7 million bytes, or 15.96 in document_mb. Both loops must run equally often for the tags
    // to match.
    std::string doc = Head();
    for (long long i = 0; i < state.range(0); ++i)
        doc += "<d>";
    for (long long i = 0; i < state.range(0); ++i)
        doc += "</d>";
    Read(state, doc + "</item></channel></rss>");
}
BENCHMARK(BM_ReadFeedNestedDeep)->Arg(256)->Arg(100000)->Arg(2390000)->Unit(benchmark::kMillisecond);

} // namespace
