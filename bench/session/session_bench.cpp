// A trading session under load: the test server program floods level 1 quotes at a set rate into
// Zari (its own start-up, in this process) with 10, 25 and 50 windows open, against the same quotes decoded and dropped.
// --windows=, --rate= and --symbols= set the runs (10 symbols by default: the windows' own; more are
// subscribed by the main window's quote requests, so the flood goes round all of them).
// TVL_SESSION_SECONDS sets how long each run lasts (5 by default), after which the server is held
// still for two ticks to see what is left queued; TVL_SESSION_HIDDEN=1 hides every window once it is
// open, so a run measures taking the quotes and ticking the windows with nothing painted;
// TVL_SESSION_KIND=l1, l2 or ladder opens windows of that kind only (the memory a window of it costs,
// between two window counts); TVL_SESSION_MALLOC_STATS=1 prints the allocator's own account at the
// end of each run, TVL_SESSION_WIDGETS=1 the widgets by class (with how many carry a style sheet of their own) and each kind's window size, and TVL_SESSION_UNSKINNED=1 starts Zari
// without its skin (no style sheet: what the sheet's rules cost); TVL_SESSION_UNPOLISH=1 (the hidden
// widgets) or 2 (all) weighs what the style keeps for them, once the windows are open, and ends; --soak runs one flood for an hour (TVL_SOAK_MINUTES), printing the resident memory
// every minute (TVL_SOAK_CHURN=n: n windows closed and opened again each minute; TVL_SOAK_IDLE=1: no flood).
// What the bench itself holds in the process it measures is kept small (the probe, below): the
// arrival stamps of the quotes each window has yet to paint, nine delay histograms in pages made at
// their first count, and the floor's 20,000 frames in one buffer, about 2.5 MB together.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "FrontEnd/Zari/comms/ArrivalStamp.h"
#include "FrontEnd/Zari/comms/FrameToMsg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ModalLoops.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowMessage.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "bench/support/BenchSizes.h"
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"

// The compact allocator's own account, when the program is linked with it (see cmake/Allocator.cmake).
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_heap_visit_blocks
#pragma weak mi_heap_get_default
#pragma weak mi_process_info
#define TVL_BENCH_MIMALLOC 1
#endif

namespace {

constexpr unsigned kLevelOne = 32775, kLevelTwo = 32797, kLadder = 32931;
const char* const kSymbols[] = {"AA", "BA", "C", "DIS", "GE", "IBM", "INTC", "KO", "MSFT", "ORCL"};

// The n-th streamed symbol: the windows' ten, then made-up ones the test server quotes as any other.
std::string StreamedSymbol(int n)
{
    if (n < 10)
        return kSymbols[n];
    char text[16];
    std::snprintf(text, sizeof text, "Q%04d", n);
    return text;
}

double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The thread-caching allocator's own count, when the program is linked with it (see cmake/Allocator.cmake).
extern "C" int MallocExtension_GetNumericProperty(const char* property, size_t* value) __attribute__((weak));

#ifdef TVL_BENCH_MIMALLOC
bool MimallocLinked()
{
    return mi_heap_visit_blocks != nullptr && mi_heap_get_default != nullptr && mi_process_info != nullptr;
}

// The blocks in use in the UI thread's heap (the compact allocator counts no bytes in its release
// build; it walks its pages, not their blocks). The UI thread makes nearly every allocation; the
// quote worker's messages in flight, in its own heap, are left out. A large block (a window's
// backing store) is a page of its own rounded up to a megabyte or so, of which only the object's
// own pages are touched: it counts by its resident pages.
double MimallocInUseMb()
{
    std::size_t bytes = 0;
    mi_heap_visit_blocks(
        mi_heap_get_default(), false,
        [](const mi_heap_t*, const mi_heap_area_t* area, void*, std::size_t, void* sum) {
            if (area == nullptr)
                return true;
            auto& total = *static_cast<std::size_t*>(sum);
            const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            if (area->used == 1 && area->block_size >= 16 * page && area->blocks != nullptr) {
                std::vector<unsigned char> in((area->block_size + page - 1) / page);
                if (::mincore(area->blocks, area->block_size, in.data()) == 0) {
                    for (unsigned char c : in)
                        total += (c & 1) != 0 ? page : 0;
                    return true;
                }
            }
            total += area->used * area->block_size;
            return true;
        },
        &bytes);
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double MimallocCommittedMb()
{
    std::size_t elapsed = 0, user = 0, sys = 0, rss = 0, peakRss = 0, commit = 0, peakCommit = 0, faults = 0;
    mi_process_info(&elapsed, &user, &sys, &rss, &peakRss, &commit, &peakCommit, &faults);
    return static_cast<double>(commit) / (1024.0 * 1024.0);
}
#endif

// What the allocator holds for the process's objects (in use), beside the resident memory: the
// difference is what it keeps free or the toolkit holds outside the heap.
double HeapInUseMb()
{
#ifdef TVL_BENCH_MIMALLOC
    if (MimallocLinked())
        return MimallocInUseMb();
#endif
    std::size_t bytes = 0;
    if (MallocExtension_GetNumericProperty != nullptr &&
        MallocExtension_GetNumericProperty("generic.current_allocated_bytes", &bytes) != 0)
        return static_cast<double>(bytes) / (1024.0 * 1024.0);
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The allocator's free memory it keeps mapped (its page heap, central and thread caches): resident,
// yet no object's. Zero with the C library's allocator.
double AllocatorFreeMb()
{
#ifdef TVL_BENCH_MIMALLOC
    if (MimallocLinked())  // what it has committed beyond the blocks in use
        return std::max(0.0, MimallocCommittedMb() - MimallocInUseMb());
#endif
    if (MallocExtension_GetNumericProperty == nullptr)
        return 0.0;
    double total = 0.0;
    for (const char* property : {"tcmalloc.pageheap_free_bytes", "tcmalloc.central_cache_free_bytes",
                                 "tcmalloc.transfer_cache_free_bytes", "tcmalloc.thread_cache_free_bytes"}) {
        std::size_t bytes = 0;
        if (MallocExtension_GetNumericProperty(property, &bytes) != 0)
            total += static_cast<double>(bytes);
    }
    return total / (1024.0 * 1024.0);
}

extern "C" void MallocExtension_GetStats(char* buffer, int length) __attribute__((weak));
extern "C" void MallocExtension_ReleaseFreeMemory() __attribute__((weak));

// The resident memory by its kind (/proc/self/smaps_rollup): anonymous (the heap, the threads'
// stacks, the backing stores) and the rest (mapped files: the libraries, the fonts).
std::pair<double, double> ResidentAnonAndFileMb()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    double rss = 0, anon = 0;
    while (std::getline(rollup, line)) {
        long kb = 0;
        if (std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1)
            rss = static_cast<double>(kb);
        else if (std::sscanf(line.c_str(), "Anonymous: %ld kB", &kb) == 1)
            anon = static_cast<double>(kb);
    }
    return {anon / 1024.0, (rss - anon) / 1024.0};
}

double CpuSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The UI thread's own CPU (the bench drives the event loop on it): the windows' share apart from
// the quote connection's worker.
double UiThreadCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int EnvInt(const char* name, int fallback)
{
    const char* s = std::getenv(name);
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : fallback;
}

// Runs the event loop as the program's own does (it sleeps in poll until something is due), for ms.
void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Pred>
bool Pump(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Delays from a quote's socket read to its window's next repaint: 10 µs buckets up to 500 ms, where
// every window's p99 lies, then 1 ms buckets up to 2 s. The buckets live in the measured process, so
// they are held in pages of 1,024 (4 KB) made at their first count: a histogram holds the few pages
// its delays reach (a tick's span of them, about 100 KB at most), not all 51,501 buckets (200 KB).
struct DelayHistogram {
    static constexpr std::int64_t kFineNs = 10000, kFineEnd = 50000;  // 10 µs up to 500 ms
    static constexpr std::int64_t kCoarseNs = 1000000, kCoarse = 1500;  // then 1 ms up to 2 s
    static constexpr std::size_t kBuckets = kFineEnd + kCoarse + 1;
    static constexpr std::size_t kPageShift = 10, kPage = std::size_t{1} << kPageShift;
    using Page = std::array<std::uint32_t, kPage>;
    std::vector<std::unique_ptr<Page>> pages = std::vector<std::unique_ptr<Page>>((kBuckets + kPage - 1) / kPage);
    std::uint64_t count = 0;
    static std::size_t BucketOf(std::int64_t ns)
    {
        const std::int64_t fine = std::max<std::int64_t>(ns, 0) / kFineNs;
        if (fine < kFineEnd)
            return static_cast<std::size_t>(fine);
        const std::int64_t coarse = (ns - kFineEnd * kFineNs) / kCoarseNs;
        return static_cast<std::size_t>(kFineEnd + std::min(coarse, kCoarse));
    }
    static double BucketMs(std::size_t i)
    {
        if (static_cast<std::int64_t>(i) < kFineEnd)
            return static_cast<double>(i) * 0.01;
        return static_cast<double>(kFineEnd) * 0.01 + static_cast<double>(static_cast<std::int64_t>(i) - kFineEnd);
    }
    std::uint32_t At(std::size_t i) const
    {
        const Page* page = pages[i >> kPageShift].get();
        return page ? (*page)[i & (kPage - 1)] : 0u;
    }
    void Add(std::int64_t ns, std::uint32_t times = 1)
    {
        const std::size_t i = BucketOf(ns);
        std::unique_ptr<Page>& page = pages[i >> kPageShift];
        if (!page)
            page = std::make_unique<Page>();  // value-initialised: zero counts
        (*page)[i & (kPage - 1)] += times;
        count += times;
    }
    // Lets the pages go: the next run makes those its own delays reach.
    void Clear()
    {
        for (std::unique_ptr<Page>& page : pages)
            page.reset();
        count = 0;
    }
    double PercentileMs(double p) const { return PercentileOfSum({this}, p); }
    // The percentile of several histograms' counts added together, without a histogram of the sum.
    static double PercentileOfSum(std::initializer_list<const DelayHistogram*> parts, double p)
    {
        std::uint64_t count = 0;
        for (const DelayHistogram* h : parts)
            count += h->count;
        if (count == 0)
            return 0.0;
        const auto want = static_cast<std::uint64_t>(p * static_cast<double>(count));
        std::uint64_t seen = 0;
        for (std::size_t page = 0; page < (kBuckets + kPage - 1) / kPage; ++page) {
            bool any = false;
            for (const DelayHistogram* h : parts)
                any = any || h->pages[page] != nullptr;
            if (!any)
                continue;
            for (std::size_t i = page << kPageShift; i < std::min(kBuckets, (page + 1) << kPageShift); ++i) {
                for (const DelayHistogram* h : parts)
                    seen += h->At(i);
                if (seen > want)
                    return BucketMs(i);
            }
        }
        return 2000.0;
    }
};

// Quote frames kept for the floor, end to end in one buffer (a frame is about 30 bytes: as strings
// of their own each would take a block of its own and a string object beside it).
struct FrameStore {
    std::string bytes;
    std::vector<std::uint32_t> ends;  // where each frame ends in bytes
    std::size_t limit = 0;            // frames to keep
    bool Full() const { return ends.size() >= limit; }
    void Add(std::string_view frame)
    {
        if (ends.empty()) {  // room for them all at the first, not before the session's login is weighed
            ends.reserve(limit);
            bytes.reserve(limit * 112);  // a session's quote frames are about 100 bytes
        }
        bytes.append(frame);
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    std::size_t size() const { return ends.size(); }
    bool empty() const { return ends.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
};

// What the measurement hangs on the session, in the measured process (so held small): the quotes
// dispatched on the UI thread, the arrival stamps each window has yet to paint (about one tick's
// quotes of its symbol), nine delay histograms of a few pages each, and the first 20,000 quote
// frames for the floor in one buffer (about 0.7 MB).
struct Probe : QObject {
    // Symbols looked up by a view of the quote key's front, so a dispatched quote allocates nothing
    // for the measurement (its cost is counted in Zari's CPU).
    struct ViewHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using SymbolSet = std::unordered_set<std::string, ViewHash, std::equal_to<>>;
    using Stamps = std::vector<std::int64_t>;
    // quote key's symbol -> the arrival stamps each of its windows has yet to paint
    std::unordered_map<std::string, std::vector<Stamps*>, ViewHash, std::equal_to<>> windowsOf;
    std::unordered_map<QWidget*, Stamps> pending;
    std::unordered_map<QWidget*, int> kindOf;  // window -> 0 Level 1, 1 Level 2, 2 ladder
    // Socket read to the window's repaint, by the window's kind (every window has one); the three
    // together are every window's.
    std::array<DelayHistogram, 3> delaysByKind;
    DelayHistogram dispatched;  // socket read to the cache and the windows' models updated
    // Where a repaint's delay goes after the tick that drew it: the shell's fast tick's start to
    // each window's paint, by kind, and to the first paint of all (the tick's own work).
    QObject* tickOwner = nullptr;
    std::int64_t tickNs = 0;
    bool firstPaintSeen = true;
    std::array<DelayHistogram, 3> afterTickByKind;
    DelayHistogram tickWork;
    DelayHistogram tickGaps;  // from one fast tick's start to the next
    std::uint64_t quotes = 0;
    FrameStore kept;  // raw quote frames for the floor
    SymbolSet seen;  // the symbols quotes came for

    static Probe* current;

    static void OnDispatched(const CBaseMsg& msg, std::int64_t arrivedNs)
    {
        Probe* p = current;
        if (!p || (msg.MsgType != 13 && msg.MsgType != 185))
            return;
        ++p->quotes;
        p->dispatched.Add(tvl::comms::ArrivalNowNs() - arrivedNs);
        if (!p->kept.Full())
            p->kept.Add(msg.RawView());
        const std::string_view key = msg.Object;
        const std::string_view sym = key.substr(0, key.find('@'));
        if (p->seen.find(sym) == p->seen.end())
            p->seen.emplace(sym);
        auto it = p->windowsOf.find(sym);
        if (it == p->windowsOf.end())
            return;
        for (Stamps* stamps : it->second)
            stamps->push_back(arrivedNs);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == tickOwner && e->type() == WindowMessageEvent::TypeFor(WM_TIMER) &&
            static_cast<const WindowMessageEvent*>(e)->wParam() == tvl::shell::kTimerFast) {
            const std::int64_t now = tvl::comms::ArrivalNowNs();
            if (tickNs != 0)
                tickGaps.Add(now - tickNs);
            tickNs = now;
            firstPaintSeen = false;
            return false;
        }
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto it = pending.find(static_cast<QWidget*>(o)->window());
        if (it == pending.end() || it->second.empty())
            return false;
        const std::int64_t now = tvl::comms::ArrivalNowNs();
        const auto kind = kindOf.find(it->first);
        if (tickNs != 0) {
            if (!firstPaintSeen)
                tickWork.Add(now - tickNs);
            firstPaintSeen = true;
            if (kind != kindOf.end())  // once per quote the paint shows
                afterTickByKind[static_cast<std::size_t>(kind->second)].Add(
                    now - tickNs, static_cast<std::uint32_t>(it->second.size()));
        }
        if (kind != kindOf.end())
            for (std::int64_t a : it->second)
                delaysByKind[static_cast<std::size_t>(kind->second)].Add(now - a);
        it->second.clear();
        return false;
    }
};
Probe* Probe::current = nullptr;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_session";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

template <class Frame>
Frame* NewestFrame(CGlobal& global, const std::vector<QWidget*>& known)
{
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<Frame*>(f); w && std::find(known.begin(), known.end(), w) == known.end())
            return w;
    return nullptr;
}

void TypeSymbol(QComboBox* box, const char* symbol)
{
    box->setFocus();
    if (box->lineEdit())
        box->lineEdit()->selectAll();
    QTest::keyClicks(box, symbol);
    QTest::keyClick(box, Qt::Key_Return);
}

// One session: the server flooding at `rate`, Zari logged in with `windows` windows open.
struct Session {
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, EnvInt("TVL_SESSION_UNSKINNED", 0) == 0};  // the skin's style sheet, unless told
    CMainFrame* frame = nullptr;
    std::string dir;
    std::vector<QWidget*> windows;

    double rssLoggedIn = 0, heapLoggedIn = 0;  // before the first window opens
    std::vector<std::string> contracts;  // the futures the ladders open on, in turn
    int ladders = 0;

    // A new window of the kind (0 Level 1, 1 Level 2, 2 ladder) on sym, as the trader opens one from
    // the main menu and types its symbol; null when it did not open.
    QWidget* OpenWindow(int kind, const std::string& sym, Probe& probe)
    {
        QWidget* w = nullptr;
        QComboBox* box = nullptr;
        switch (kind) {
        case 0:
            frame->OnCommand(kLevelOne);
            if (auto* l1 = NewestFrame<CLevelOneFrame>(global, windows))
                w = l1, box = FindCtrlAs<QComboBox>(l1, 1008);
            break;
        case 1:
            frame->OnCommand(kLevelTwo);
            if (auto* l2 = NewestFrame<tvl::level2::CLevelTwoFrame>(global, windows))
                w = l2, box = l2->LevelOneBar()->SymbolBox();
            break;
        default:
            frame->OnCommand(kLadder);
            if (auto* d = NewestFrame<tvl::ladder::CDomeFrame>(global, windows))
                w = d, box = d->View()->SymbolBox();
            break;
        }
        if (!w || !box)
            return nullptr;
        w->resize(420, 360);
        TypeSymbol(box, sym.c_str());
        probe.windowsOf[sym].push_back(&probe.pending[w]);
        probe.kindOf[w] = kind;
        QApplication::processEvents();
        return w;
    }

    // quoteServers: how many of the server's quote ports Zari connects to (the program's own run
    // connects to all five, one quote reader each).
    bool Start(int rate, int nWindows, Probe& probe, int nSymbols = 10, int quoteServers = 1)
    {
        char tmpl[] = "/tmp/bench_session_XXXXXX";
        if (!::mkdtemp(tmpl))
            return false;
        dir = tmpl;
        if (::chdir(dir.c_str()) != 0)
            return false;
        ::setenv("HOME", dir.c_str(), 1);
        ::setenv("TVL_BINARY_DIR", TVL_BINARY_DIR, 0);
        // TVL_SESSION_REQUESTS=file: the server logs every request it takes there.
        // A rate of 0: no flood, the windows held on the server's own quotes.
        std::vector<std::string> serverArgs;
        if (rate > 0)
            serverArgs = {"--flood", std::to_string(rate)};
        if (const char* log = std::getenv("TVL_SESSION_REQUESTS"))
            serverArgs.insert(serverArgs.end(), {"--request-log", log});
        if (!server.Start(serverArgs, 12000, 18900))
            return false;
        std::vector<std::string> args = {"Zari", "/ServerParams", "/Pid:demo", "/Password:demo",
                                         "/Cs:127.0.0.1:" + std::to_string(server.Cs()),
                                         "/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[0])};
        for (int q = 1; q < quoteServers && q < static_cast<int>(server.Qcs().size()); ++q)
            args.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[static_cast<std::size_t>(q)]));
        if (!app.InitInstance(args) || !(frame = app.MainFrame()))
            return false;
        auto* session = static_cast<CSession*>(global.m_pSession);
        if (!Pump([&] { return session->AllQuoteServersConnected(); }, 20000))
            return false;
        frame->OnTimer(tvl::shell::kTimerQuotes);
        if (!Pump([&] { return global.IsLoggedIn(); }, 20000))
            return false;
        if (!global.m_pCache)
            frame->m_bSessionReady = true;
        Pump([&] { return frame->m_bSessionReady; }, 20000);
        frame->UpdateCommandStates();
        rssLoggedIn = ResidentMb();
        heapLoggedIn = HeapInUseMb();
        // The ladder trades futures only (a stock symbol typed into it is not taken), so ladders
        // open on the server's futures contracts in turn, as a trader picks them.
        // TVL_SESSION_KIND: every window of one kind (0 Level 1, 1 Level 2, 2 ladder), else the three in turn.
        int onlyKind = -1;
        if (const char* k = std::getenv("TVL_SESSION_KIND"))
            onlyKind = std::strcmp(k, "l1") == 0 ? 0 : std::strcmp(k, "l2") == 0 ? 1 : std::strcmp(k, "ladder") == 0 ? 2 : -1;
        auto kindOf = [&](int i) { return onlyKind >= 0 ? onlyKind : i % 3; };
        if (nWindows > 2 || onlyKind == 2) {
            Pump([&] {
                CBaseCache* cache = global.ClientCache();
                return cache != nullptr && !cache->m_mapFutureSymItems.empty() && !cache->m_mapFutureRoots.empty();
            }, 20000);
            if (CBaseCache* cache = global.ClientCache())
                for (const auto& [contract, year] : cache->m_mapFutureRoots)
                    if (global.IsFuturesSymbol(contract, true))
                        contracts.push_back(contract);
            if (contracts.empty())
                return false;
        }
        for (int i = 0; i < nWindows; ++i) {
            const int kind = kindOf(i);
            QWidget* w = OpenWindow(kind, kind == 2 ? contracts[static_cast<std::size_t>(ladders++) % contracts.size()]
                                                    : std::string(kSymbols[i % 10]), probe);
            if (!w)
                return false;
            windows.push_back(w);
        }
        if (EnvInt("TVL_SESSION_HIDDEN", 0) != 0)
            for (QWidget* w : windows)
                w->hide();
        // The symbols beyond the windows' own, subscribed as the main window asks for a quote.
        for (int n = 10; n < nSymbols; ++n) {
            global.RequestQuoteForSymbol(StreamedSymbol(n));
            if (n % 50 == 0)
                QApplication::processEvents();
        }
        return true;
    }

    ~Session()
    {
        if (frame)
            app.ExitInstance(0);
        if (!dir.empty()) {
            [[maybe_unused]] int rc = ::chdir("/tmp");
            std::string rm = "rm -rf '" + dir + "'";
            rc = std::system(rm.c_str());
        }
    }
};

FrameStore g_Frames;  // quote frames of the last live run, for the floor

// The widgets by class: how many, how many shown, and how many are styled (polished) while hidden,
// which the style sheet's rules cost as much as shown ones.
void PrintWidgetCensus()
{
    struct Row {
        int all = 0, visible = 0, hiddenPolished = 0, windows = 0, ownSheet = 0;
    };
    std::map<std::string, Row> rows;
    for (QWidget* w : QApplication::allWidgets()) {
        Row& r = rows[w->metaObject()->className()];
        ++r.all;
        r.visible += w->isVisible() ? 1 : 0;
        r.hiddenPolished += !w->isVisible() && w->testAttribute(Qt::WA_WState_Polished) ? 1 : 0;
        r.windows += w->isWindow() ? 1 : 0;
        r.ownSheet += w->styleSheet().isEmpty() ? 0 : 1;
    }
    std::vector<std::pair<std::string, Row>> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.all > b.second.all; });
    std::fprintf(stderr, "widget class,all,visible,hidden and polished,windows,own style sheet\n");
    for (const auto& [name, r] : sorted)
        std::fprintf(stderr, "%s,%d,%d,%d,%d,%d\n", name.c_str(), r.all, r.visible, r.hiddenPolished, r.windows,
                     r.ownSheet);
}

// Runs the event loop for `seconds` and fills the counters.
void Measure(benchmark::State& state, Session& s, Probe& probe, int rate, int seconds)
{
    RunEventLoopFor(1500);  // the windows' first quotes and books settle
    state.counters["rss_login_mb"] = s.rssLoggedIn;
    state.counters["heap_login_mb"] = s.heapLoggedIn;
    state.counters["rss_open_mb"] = ResidentMb();
    state.counters["heap_open_mb"] = HeapInUseMb();
    if (const int unpolish = EnvInt("TVL_SESSION_UNPOLISH", 0); unpolish != 0) {
        // What styling holds: the style's caches for each hidden widget (1) or every widget (2) let
        // go (unpolish), the heap read before and after. Their looks are gone, so the process ends here.
        const double before = HeapInUseMb();
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if ((unpolish == 2 || !w->isVisible()) && w->testAttribute(Qt::WA_WState_Polished)) {
                w->style()->unpolish(w);
                ++n;
            }
        std::fprintf(stderr, "unpolished %d widgets of %lld: heap %.1f -> %.1f MB\n", n,
                     static_cast<long long>(QApplication::allWidgets().size()), before, HeapInUseMb());
        std::fflush(stderr);
        std::_Exit(0);
    }
    // Cleared in place: a new set of buckets would be allocated while the old one is still held.
    for (DelayHistogram& h : probe.delaysByKind)
        h.Clear();
    probe.dispatched.Clear();
    for (DelayHistogram& h : probe.afterTickByKind)
        h.Clear();
    probe.tickWork.Clear();
    probe.tickGaps.Clear();
    probe.tickOwner = s.frame;
    for (auto& [w, v] : probe.pending)
        v.clear();
    probe.quotes = 0;
    probe.seen.clear();
    const std::uint64_t folded0 = s.global.RecvQueue().FoldedTotal();
    const double cpu0 = CpuSeconds();
    const double ui0 = UiThreadCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    RunEventLoopFor(seconds * 1000);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = CpuSeconds() - cpu0;
    const double ui = UiThreadCpuSeconds() - ui0;
    // A quote folded into a later state of its key while it waited counts as taken: the window
    // shows what it carried.
    const double folded = static_cast<double>(s.global.RecvQueue().FoldedTotal() - folded0);
    const double perSecond = (static_cast<double>(probe.quotes) + folded) / elapsed;
    state.counters["folded_per_s"] = folded / elapsed;
    state.counters["offered_per_s"] = rate;
    state.counters["taken_per_s"] = perSecond;
    const auto& byKind = probe.delaysByKind;
    state.counters["p50_ms"] = DelayHistogram::PercentileOfSum({&byKind[0], &byKind[1], &byKind[2]}, 0.50);
    state.counters["p99_ms"] = DelayHistogram::PercentileOfSum({&byKind[0], &byKind[1], &byKind[2]}, 0.99);
    state.counters["p99_l1_ms"] = probe.delaysByKind[0].PercentileMs(0.99);
    state.counters["p99_l2_ms"] = probe.delaysByKind[1].PercentileMs(0.99);
    state.counters["p99_ladder_ms"] = probe.delaysByKind[2].PercentileMs(0.99);
    state.counters["after_tick_p99_l1_ms"] = probe.afterTickByKind[0].PercentileMs(0.99);
    state.counters["after_tick_p99_l2_ms"] = probe.afterTickByKind[1].PercentileMs(0.99);
    state.counters["after_tick_p99_ladder_ms"] = probe.afterTickByKind[2].PercentileMs(0.99);
    state.counters["after_tick_p50_l1_ms"] = probe.afterTickByKind[0].PercentileMs(0.50);
    state.counters["after_tick_p50_l2_ms"] = probe.afterTickByKind[1].PercentileMs(0.50);
    state.counters["tick_gap_p01_ms"] = probe.tickGaps.PercentileMs(0.01);
    state.counters["tick_gap_p99_ms"] = probe.tickGaps.PercentileMs(0.99);
    state.counters["tick_work_p50_ms"] = probe.tickWork.PercentileMs(0.50);
    state.counters["tick_work_p99_ms"] = probe.tickWork.PercentileMs(0.99);
    state.counters["model_p50_ms"] = probe.dispatched.PercentileMs(0.50);
    state.counters["model_p99_ms"] = probe.dispatched.PercentileMs(0.99);
    const double taken = static_cast<double>(probe.quotes) + folded;
    state.counters["cpu_ms_per_10k"] = taken > 0 ? cpu * 1000.0 * 10000.0 / taken : 0;
    state.counters["ui_cpu_ms_per_10k"] = taken > 0 ? ui * 1000.0 * 10000.0 / taken : 0;
    // While the flood runs, one state of each fed key gathers for the next tick; once the server
    // falls quiet, what the UI thread has yet to take is what it fell behind by.
    state.counters["queued_at_end"] = static_cast<double>(s.global.RecvQueue().Count());
    s.server.Pause(true);
    RunEventLoopFor(300);  // two ticks of the fast timer
    state.counters["queued_after_flood"] = static_cast<double>(s.global.RecvQueue().Count());
    s.server.Pause(false);
    state.counters["rss_mb"] = ResidentMb();
    state.counters["heap_mb"] = HeapInUseMb();
    state.counters["alloc_free_mb"] = AllocatorFreeMb();
    const auto [anon, file] = ResidentAnonAndFileMb();
    state.counters["anon_mb"] = anon;
    state.counters["file_mb"] = file;
    if (EnvInt("TVL_SESSION_WIDGETS", 0) != 0) {
        PrintWidgetCensus();
        // The first window of each kind's size: its backing store is an image of it.
        for (int kind = 0; kind < 3; ++kind)
            for (QWidget* w : s.windows)
                if (probe.kindOf[w] == kind) {
                    std::fprintf(stderr, "window kind %d: %d x %d (at least %d x %d)\n", kind, w->width(), w->height(),
                                 w->minimumSizeHint().width(), w->minimumSizeHint().height());
                    break;
                }
    }
    if (EnvInt("TVL_SESSION_MALLOC_STATS", 0) != 0 && MallocExtension_GetStats != nullptr) {
        std::vector<char> text(1 << 16);
        MallocExtension_GetStats(text.data(), static_cast<int>(text.size()));
        std::fprintf(stderr, "%s\n", text.data());
    }
    // Every widget the windows hold (each styled under the skin): what most of the heap goes to.
    state.counters["widgets"] = static_cast<double>(QApplication::allWidgets().size());
    state.counters["windows"] = static_cast<double>(s.windows.size());
    state.counters["symbols_seen"] = static_cast<double>(probe.seen.size());
}

void BM_SessionFlood(benchmark::State& state)
{
    const int nWindows = static_cast<int>(state.range(0));
    const int rate = static_cast<int>(state.range(1));
    const int nSymbols = static_cast<int>(state.range(2));
    App();
    // The last run's frames are for the floor, which runs after every flood: a run keeps its own, so
    // the frames of the run before it are let go rather than held in the memory it measures.
    g_Frames = FrameStore();
    for (auto _ : state) {
        Probe probe;
        probe.kept.limit = 20000;
        Probe::current = &probe;
        qApp->installEventFilter(&probe);
        tvl::comms::g_DispatchedHook.store(&Probe::OnDispatched);
        {
            Session s;
            if (!s.Start(rate, nWindows, probe, nSymbols)) {
                state.SkipWithError("the session did not start");
                break;
            }
            Measure(state, s, probe, rate, EnvInt("TVL_SESSION_SECONDS", 5));
            tvl::comms::g_DispatchedHook.store(nullptr);
        }
        qApp->removeEventFilter(&probe);
        Probe::current = nullptr;
        if (!probe.kept.empty())
            g_Frames = std::move(probe.kept);
    }
}

// The floor: the same quote frames cut into messages and decoded by the program's own factory, then dropped.
void BM_DecodedAndDropped(benchmark::State& state)
{
    if (g_Frames.empty()) {
        state.SkipWithError("no frames: run a BM_SessionFlood first");
        return;
    }
    CGlobal global;
    std::size_t i = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        CBaseMsg base;
        tvl::comms::MsgFromFrame(std::string(g_Frames[i]), base);
        const tvl::zari::TypedMsg made = global.CreateTypedMsg(&base, nullptr);
        if (made.msg != &base)
            delete made.msg;
        benchmark::DoNotOptimize(made.decoded);
        i = (i + 1) % g_Frames.size();
        ++n;
    }
    state.SetItemsProcessed(n);
    state.counters["quotes_per_s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

// The logged-in exit: Zari connected to the server's five quote ports, `windows` windows open on
// moving quotes (5,000 a second), then ended by SIGTERM (how 0) or by File, Exit answered Yes (how 1,
// the question's Yes pressed within 2 ms of its showing):
// the time from the signal or the command to the main loop's end (loop_ms), the program's own
// clean-up after it (ExitInstance, the quote readers joined: teardown_ms) and the application's
// objects gone (total_ms). A process of its own per run (--benchmark_filter with one case):
// the exit leaves the application object behind it.
void BM_Exit(benchmark::State& state)
{
    const int nWindows = static_cast<int>(state.range(0));
    const bool byMenu = state.range(1) != 0;
    App();
    for (auto _ : state) {
        Probe probe;
        Probe::current = &probe;
        auto s = std::make_unique<Session>();
        if (!s->Start(5000, nWindows, probe, 10, 5)) {
            state.SkipWithError("the session did not start");
            break;
        }
        probe.windowsOf.clear();
        RunEventLoopFor(1500);
        state.counters["quote_readers"] = static_cast<double>(s->global.QuoteSockets().size());
        s->answers.SetDefault(IDYES);
        // The exit's question answered Yes as soon as it shows, as the trader's click would.
        QTimer yes;
        QObject::connect(&yes, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<tvl::dialogs::CExitConfirmDlg*>(w); d && d->isVisible())
                    d->done(IDYES);
        });
        yes.start(2);
        const auto t0 = std::chrono::steady_clock::now();
        if (byMenu)
            PostMessage(s->frame, WM_COMMAND, ID_APP_EXIT, 0);
        else
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        tvl::ui::ForgetEndedLoops();
        const int loop = QApplication::exec();
        const auto t1 = std::chrono::steady_clock::now();
        yes.stop();
        s->app.ExitInstance(loop);
        s->frame = nullptr;
        const auto t2 = std::chrono::steady_clock::now();
        const std::string dir = s->dir;
        s->dir.clear();  // removed below, outside the time
        s.reset();
        const auto t3 = std::chrono::steady_clock::now();
        auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        state.counters["loop_ms"] = ms(t0, t1);
        state.counters["teardown_ms"] = ms(t1, t2);
        state.counters["total_ms"] = ms(t0, t3);
        Probe::current = nullptr;
        [[maybe_unused]] int rc = ::chdir("/tmp");
        rc = std::system(("rm -rf '" + dir + "'").c_str());
    }
}

// One hour (TVL_SOAK_MINUTES) at 50,000 quotes a second with 50 windows: the resident memory each minute.
int Soak()
{
    App();
    const int minutes = EnvInt("TVL_SOAK_MINUTES", 60);
    // TVL_SOAK_IDLE=1: the windows held open with no flood (what a desk left alone holds).
    const int rate = EnvInt("TVL_SOAK_IDLE", 0) != 0 ? 0 : EnvInt("TVL_SOAK_RATE", 50000);
    Probe probe;
    Probe::current = &probe;
    tvl::comms::g_DispatchedHook.store(&Probe::OnDispatched);
    int rc = 0;
    {
        Session s;
        if (!s.Start(rate, 50, probe)) {
            std::fprintf(stderr, "soak: the session did not start\n");
            rc = 1;
        } else {
            probe.windowsOf.clear();  // only counted: an hour of arrival stamps would be memory of its own
            const int churn = EnvInt("TVL_SOAK_CHURN", 0);
            // heap_mb: what the allocator holds for objects; alloc_free_mb: what it keeps freed.
            std::printf("minute,quotes_per_s,rss_mb,queued,windows,heap_mb,alloc_free_mb\n");
            for (int m = 1; m <= minutes; ++m) {
                probe.quotes = 0;
                // TVL_SOAK_CHURN=n: each minute the n oldest windows are closed and as many of their
                // kinds opened on the next symbols, as a trader's day goes.
                for (int c = 0; c < churn && !s.windows.empty(); ++c) {
                    QWidget* old = s.windows.front();
                    const int kind = probe.kindOf[old];
                    s.windows.erase(s.windows.begin());
                    probe.kindOf.erase(old);
                    probe.pending.erase(old);
                    // The window goes before the next opens: a closed window waits for its deletion in
                    // the frame list, where the next window's search would otherwise find it.
                    QPointer<QWidget> gone(old);
                    old->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    RunEventLoopFor(100);
                    if (gone)
                        std::fprintf(stderr, "soak: a closed window was not deleted\n");
                    const int n = m * churn + c;
                    const std::string sym = kind == 2 ? s.contracts[static_cast<std::size_t>(s.ladders++) % s.contracts.size()]
                                                      : std::string(kSymbols[n % 10]);
                    if (QWidget* w = s.OpenWindow(kind, sym, probe))
                        s.windows.push_back(w);
                }
                // TVL_SOAK_RELEASE=1: the allocator's free pages handed back to the system after the
                // churn (what the closed windows' memory left in it).
                if (churn > 0 && EnvInt("TVL_SOAK_RELEASE", 0) != 0 && MallocExtension_ReleaseFreeMemory != nullptr)
                    MallocExtension_ReleaseFreeMemory();
                probe.windowsOf.clear();
                for (auto& [w, v] : probe.pending)
                    v.clear();
                // As in the timed runs, a quote folded into a later state of its key counts as taken.
                const std::uint64_t folded0 = s.global.RecvQueue().FoldedTotal();
                RunEventLoopFor(60000);
                const double taken =
                    static_cast<double>(probe.quotes) + static_cast<double>(s.global.RecvQueue().FoldedTotal() - folded0);
                std::printf("%d,%.0f,%.1f,%zu,%zu,%.1f,%.1f\n", m, taken / 60.0, ResidentMb(),
                            s.global.RecvQueue().Count(), s.windows.size(), HeapInUseMb(), AllocatorFreeMb());
                std::fflush(stdout);
            }
        }
        tvl::comms::g_DispatchedHook.store(nullptr);
    }
    Probe::current = nullptr;
    std::fflush(stdout);
    std::_Exit(rc);
}

}  // namespace

tvl::bench::Deferred registerFlood([] {
    benchmark::RegisterBenchmark("BM_SessionFlood", BM_SessionFlood)
        ->ArgNames({"windows", "rate", "symbols"})
        ->ArgsProduct({tvl::bench::Sizes("windows", {10, 25, 50}), tvl::bench::Sizes("rate", {50000, 100000, 200000}),
                       tvl::bench::Sizes("symbols", {10})})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DecodedAndDropped", BM_DecodedAndDropped);
    benchmark::RegisterBenchmark("BM_Exit", BM_Exit)
        ->ArgNames({"windows", "by_menu"})
        ->ArgsProduct({tvl::bench::Sizes("windows", {30}), {0, 1}})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
});

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--soak") == 0)
            return Soak();
    if (const int rc = tvl::bench::RunBenchmarks(argc, argv); rc != 0)
        return rc;
    // The application object is a function static: leave before exit handlers tear Qt down out of order.
    std::fflush(stdout);
    std::_Exit(0);
}
