// The shell's wiring as a trader's session reaches it, from Zari's own start-up against the test
// server program on 127.0.0.1: the exit settings of the settings file, SIGTERM, the lists timer of a
// manager's station, a quote connection that sent an unreadable message, the layout saved at exit,
// the cache's refresh rate, a satellite's stream, the symbol limit, a window's registration (also
// after reconnection) and the settings backup.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/login/PasswordDlg.h"
#include "FrontEnd/Zari/shell/AboutDlg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <csignal>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr unsigned kAppExit = 57665;
constexpr int kExitQuestionTemplate = 233;

// The day log as text (it is kept in UTF-16LE; the lines the tests look for are plain ASCII).
std::string DayLog()
{
    std::ifstream in("$TvlLog.txt", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        if (raw[i + 1] == 0)
            text.push_back(raw[i]);
    return text;
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Answers the exit question No (so that a wrong question leaves the window open) and counts it.
struct ExitQuestionWatch {
    int asked = 0;
    QTimer poll;
    ExitQuestionWatch()
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->property("templateId").toInt() != kExitQuestionTemplate || d->property("seen").toBool())
                return;
            d->setProperty("seen", true);
            ++asked;
            d->done(IDNO);
        });
        poll.start();
    }
};

// The settings file as the trader left it, written before Zari starts.
struct ExitCase {
    const char* name;
    const char* exitConfirm;
    const char* exitCondition;
    bool openOrder;
    bool asked;
    // The margin account's overnight IBM position sold off first: a record that is flat.
    bool flatPosition = false;
};

struct ExitSettingsLive : tvltest::LiveZariTest, ::testing::WithParamInterface<ExitCase> {
    void SetUp() override
    {
        needsCache = true;
        WritePrivateProfileString("General", "ExitConfirm", GetParam().exitConfirm, ".\\$TvlLast.ini");
        WritePrivateProfileString("General", "ExitCfrmCond", GetParam().exitCondition, ".\\$TvlLast.ini");
        LiveZariTest::SetUp();
    }
};

TEST_P(ExitSettingsLive, TheExitAsksByTheSettingsFile)
{
    if (GetParam().openOrder) {
        answers.SetDefault(IDYES);
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = "MSFT";
        o.Side = 'B';
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 1.0; // far below the market: it stays working
        o.Tif = 'D';
        ASSERT_FALSE(global.SendOrder(o, frame, nullptr, 0).empty()) << answers.LastText();
        ASSERT_TRUE(tvltest::PumpLive([&] { return global.m_pCache->CountOpenOrders() == 1; }))
            << "the order is not working";
    }
    if (GetParam().flatPosition) {
        CBaseCache* cache = global.ClientCache();
        const CPositionItemEx* ibm = cache->FindPosition("IBM", "DEMO-MARGIN", 'E');
        ASSERT_NE(ibm, nullptr) << "no overnight position";
        ASSERT_GT(ibm->Position, 0);
        answers.SetDefault(IDYES);
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = "IBM";
        o.Side = 'S';
        o.Qty = ibm->Position;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 1.0; // far below the market: it fills at the bid
        o.Tif = 'D';
        ASSERT_FALSE(global.SendOrder(o, frame, nullptr, 0).empty()) << answers.LastText();
        ASSERT_TRUE(tvltest::PumpLive([&] {
            const CPositionItemEx* p = cache->FindPosition("IBM", "DEMO-MARGIN", 'E');
            return p && p->Position == 0 && cache->CountWorkingOrders() == 0;
        }, 20000)) << "the position did not go flat";
        ASSERT_EQ(cache->CountPositions(), 1) << "the flat record is not kept";
    }
    ExitQuestionWatch watch;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, kAppExit));
    if (GetParam().asked) {
        ASSERT_TRUE(tvltest::PumpLive([&] { return watch.asked > 0; }, 5000)) << "the exit did not ask";
        tvltest::PumpUntil([] { return false; }, 300);
        EXPECT_TRUE(frame->isVisible()) << "No did not keep Zari open";
    } else {
        EXPECT_TRUE(tvltest::PumpLive([&] { return !frame->isVisible(); }, 10000)) << "Zari did not close";
        EXPECT_EQ(watch.asked, 0) << "the exit asked";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExitSettingsLive,
    ::testing::Values(ExitCase{"NeverAsks", "0", "7", true, false},
                      ExitCase{"AsksWithOpenOrdersNoneOpen", "1", "1", false, false},
                      ExitCase{"AsksWithOpenOrdersOneOpen", "1", "1", true, true},
                      ExitCase{"AsksWithOpenPositionsOneOpen", "1", "2", false, true},
                      ExitCase{"AsksWithOpenPositionsOnlyAFlatOne", "1", "2", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// AutoExit with ExitTime a little ahead: the automatic-shutdown question comes within the
// half-minute check; Yes keeps the program open.
struct AutoExitLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        const std::time_t at = std::time(nullptr) + 40;
        std::tm local{};
        localtime_r(&at, &local);
        char hhmmss[8];
        std::strftime(hhmmss, sizeof hhmmss, "%H%M%S", &local);
        WritePrivateProfileString("General", "AutoExit", "1", ".\\$TvlLast.ini");
        WritePrivateProfileString("General", "ExitTime", hhmmss, ".\\$TvlLast.ini");
        LiveZariTest::SetUp();
    }
};

TEST_F(AutoExitLive, TheShutdownQuestionComesNearTheExitTime)
{
    answers.SetDefault(IDYES);
    const auto asked = [&] {
        for (const auto& b : answers.Boxes())
            if (b.text.find("Application will automatically shutdown shortly.") != std::string::npos)
                return true;
        return false;
    };
    // The check rides on the one-second timer's every thirtieth tick: the test gives the ticks at
    // once rather than waiting half a minute for them.
    ASSERT_TRUE(HasTimer(frame, tvl::shell::kTimerSecond));
    for (int tick = 0; tick < 30 && !asked(); ++tick)
        frame->OnTimer(tvl::shell::kTimerSecond);
    ASSERT_TRUE(tvltest::PumpLive(asked, 5000)) << "no automatic-shutdown question within thirty ticks";
    tvltest::PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(frame->isVisible()) << "Yes did not keep Zari open";
}

// SIGTERM after login: the forced exit, without the exit question, the server hears the logout and
// the log ends with "Shutdown" (the deadline and a second signal end a process of its own: see
// quit_signal_live_test).
struct SignalLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
    }
};

TEST_F(SignalLive, SigtermIsTheForcedExitWithLogout)
{
    ExitQuestionWatch watch;
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(tvltest::PumpLive([&] { return !frame->isVisible(); }, 4000)) << "SIGTERM did not close Zari";
    EXPECT_EQ(watch.asked, 0) << "the forced exit asked the exit question";
    app.ExitInstance(0);
    frame = nullptr;
    EXPECT_NE(DayLog().find("Shutdown"), std::string::npos) << DayLog();
    EXPECT_TRUE(tvltest::PumpLive([&] { return FileText(requests).find("\n4 ") != std::string::npos ||
                                               FileText(requests).rfind("4 ", 0) == 0; },
                                  5000))
        << "the server saw no logout:\n" << FileText(requests);
}

// A manager's station pages its order and trade lists with the main window's timer 13; a trader's
// station does not.
struct ListsTimerLive : tvltest::LiveZariTest, ::testing::WithParamInterface<char> {
    void SetUp() override
    {
        needsCache = true;
        const std::string type(1, GetParam());
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Accounts=DEMO-CASH:C:400000\nStationType=" + type + "\n")
                                           .string()};
        LiveZariTest::SetUp();
    }
};

TEST_P(ListsTimerLive, TimerThirteenRunsOnAManagersStationOnly)
{
    const bool manager = GetParam() == 'M';
    EXPECT_EQ(tvltest::PumpLive([&] { return HasTimer(frame, tvl::shell::kTimerWantedLists); }, 3000), manager);
}

INSTANTIATE_TEST_SUITE_P(Stations, ListsTimerLive, ::testing::Values('T', 'M'));

// A quote server that sends one message the program cannot read: the connection is closed and
// deleted at once (one log line however much it had queued), the quote timer connects again and
// quotes flow on the new connection.
struct BadQuoteLive : tvltest::LiveZariTest {
    BadQuoteLive() { needsCache = true; }

    bool QuoteArrived(const std::string& sym)
    {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == sym && q->BidPrice > 0)
                return true;
        return false;
    }
};

TEST_F(BadQuoteLive, AnUnreadableQuoteReplacesTheConnection)
{
    ASSERT_EQ(global.QuoteSockets().size(), 1u);
    const CSocketThread* first = global.QuoteSockets().front().get();
    auto* session = static_cast<CSession*>(global.m_pSession);
    global.RequestQuoteForSymbol("BADFRAME");
    ASSERT_TRUE(tvltest::PumpLive([&] { return DayLog().find("reason 4") != std::string::npos; }))
        << "the unreadable message did not close the connection";
    EXPECT_TRUE(tvltest::PumpLive([&] {
        return global.QuoteSockets().empty() || global.QuoteSockets().front().get() != first;
    }, 3000)) << "the bad connection was kept";
    // The quote timer connects again at its next tick; the test gives that tick now.
    ASSERT_TRUE(HasTimer(frame, tvl::shell::kTimerQuotes));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }, 25000))
        << "the quote timer did not connect again";
    // The new connection serves quotes once the server has told what it covers: asked again
    // until then, as a window does when the quote servers are back.
    bool arrived = false;
    for (int round = 0; round < 8 && !arrived; ++round) {
        global.RequestQuoteForSymbol("IBM");
        arrived = tvltest::PumpLive([&] { return QuoteArrived("IBM"); }, 2000);
    }
    EXPECT_TRUE(arrived) << "no quote on the new connection\n" << DayLog();
    EXPECT_EQ(Occurrences(DayLog(), "reason 4"), 1u) << DayLog();
}

// The exit copies the settings file over the layout it started with when SaveExitLayout is set, and
// leaves the layout alone when it is not.
struct SaveExitLayoutLive : tvltest::LiveZariTest, ::testing::WithParamInterface<bool> {
    const std::string layout = "Layouts/Day.ini";
    void SetUp() override
    {
        needsCache = true;
        std::filesystem::create_directories("Layouts");
        WritePrivateProfileString("General", "StartingLayout", "Day.ini", ".\\$TvlValues.ini");
        WritePrivateProfileString("General", "ExitConfirm", "0", ".\\Layouts\\Day.ini");
        WritePrivateProfileString("General", "SaveExitLayout", GetParam() ? "1" : "0", ".\\Layouts\\Day.ini");
        LiveZariTest::SetUp();
    }
};

TEST_P(SaveExitLayoutLive, TheExitSavesTheLayoutBySaveExitLayout)
{
    ASSERT_EQ(global.m_Settings.CurrentLayoutFile, ".\\Layouts\\Day.ini");
    ASSERT_EQ(FileText(layout).find("WindowPos"), std::string::npos);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, kAppExit));
    ASSERT_TRUE(tvltest::PumpLive([&] { return !frame->isVisible(); }, 10000)) << "Zari did not close";
    // The main window's place is written at the exit, so only a copy made then holds it.
    const std::string saved = FileText(layout);
    if (GetParam()) {
        EXPECT_NE(saved.find("WindowPos"), std::string::npos) << saved;
        EXPECT_EQ(saved, FileText("$TvlLast.ini"));
    } else {
        EXPECT_EQ(saved.find("WindowPos"), std::string::npos) << saved;
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, SaveExitLayoutLive, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "Clear"; });

// A window of the frame list that counts the cache's refreshes.
struct RefreshCounter : CBaseFrame {
    int refreshes = 0;
    void OnCacheRefresh() override { ++refreshes; }
};

// RealTime of the position summary's section: the cache's refresh runs twice a second when set,
// once every two seconds when not.
struct RealTimeLive : tvltest::LiveZariTest, ::testing::WithParamInterface<bool> {
    void SetUp() override
    {
        needsCache = true;
        WritePrivateProfileString("PositionSummary-0", "RealTime", GetParam() ? "1" : "0", ".\\$TvlLast.ini");
        LiveZariTest::SetUp();
    }
};

TEST_P(RealTimeLive, TheCacheRefreshesAsOftenAsRealTimeSays)
{
    auto counter = std::make_unique<RefreshCounter>();
    global.m_FrameList.push_back(counter.get());
    tvltest::PumpUntil([] { return false; }, 4000);
    global.m_FrameList.erase(std::find(global.m_FrameList.begin(), global.m_FrameList.end(), counter.get()));
    if (GetParam()) {
        EXPECT_GE(counter->refreshes, 6) << "not twice a second";
    } else {
        EXPECT_GE(counter->refreshes, 1);
        EXPECT_LE(counter->refreshes, 3) << "more often than every two seconds";
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, RealTimeLive, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// A satellite subscribes MSFT under its own identity: the snapshot comes back to it and then the
// stream; its unsubscription reaches the quote server and the stream stops.
struct SatelliteStreamLive : tvltest::LiveZariTest {
    static constexpr int kThread = 5151;
    QObject owner;
    CDataSocket satellite{&owner};
    std::string requests;
    int snapshots = 0, quotes = 0;

    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
        satellite.OnMsgCallback = [this](CDataSocket*, CBaseMsg* m) {
            if (m->MsgType == static_cast<int>(MsgTypes::QuoteRplyMsg)) {
                CQuoteRplyMsg r(m);
                if (r.TvlDecode(nullptr) && r.DestThreadId == kThread && r.GetQuoteItemCount() == 1)
                    ++snapshots;
            } else if (m->MsgType == static_cast<int>(MsgTypes::QuoteMsg)) {
                CQuoteMsg q(m);
                if (q.TvlDecode(nullptr) && q.Object == "MSFT@*")
                    ++quotes;
            }
            delete m;
        };
    }

    bool Ask(bool subscribe)
    {
        CQuoteRqstMsg rqst;
        rqst.Object = "-MDQUOTES-";
        rqst.Level = 1;
        rqst.Registering = subscribe;
        rqst.SnapQuote = subscribe;
        rqst.RqstFields = -1;
        rqst.SourceThreadId = kThread;
        rqst.SymList = {"MSFT@*"};
        return satellite.Send(rqst);
    }
};

TEST_F(SatelliteStreamLive, ASatellitesSubscriptionStreamsAndItsUnsubscriptionGoesUpstream)
{
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SATQ", kThread));
    ASSERT_TRUE(Ask(true));
    ASSERT_TRUE(tvltest::PumpLive([&] { return snapshots == 1; })) << "no snapshot for the satellite";
    ASSERT_TRUE(tvltest::PumpLive([&] { return quotes >= 2; }, 20000)) << "no stream after the snapshot";

    const std::size_t asked = Occurrences(FileText(requests), "MSFT@*");
    ASSERT_TRUE(Ask(false));
    EXPECT_TRUE(tvltest::PumpLive([&] { return Occurrences(FileText(requests), "MSFT@*") > asked; }, 5000))
        << "the unsubscription did not reach the quote server:\n" << FileText(requests);
    tvltest::PumpUntil([] { return false; }, 1500);
    const int heard = quotes;
    tvltest::PumpUntil([] { return false; }, 3000);
    EXPECT_EQ(quotes, heard) << "the stream went on after the unsubscription";
    // The record stays in the cache, no longer marked as subscribed.
    CQuoteInfo* record = global.ClientCache()->FindStreamedQuote("MSFT", '*');
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->Subscribed);
}

// A station limited to three symbols (Features bit 27): the main window's quotes of three symbols
// stand as subscriptions, so a fourth is refused at once and still after the ten seconds in which a
// request without a subscription would have counted.
// The system's clocks moved on by what the test says, so a ten-second window passes without the wait.
struct SkippingClock final : tvl::Clock {
    std::atomic<std::int64_t> skippedNs{0};
    std::chrono::steady_clock::time_point Monotonic() const override
    {
        return std::chrono::steady_clock::now() + std::chrono::nanoseconds(skippedNs.load());
    }
    std::chrono::system_clock::time_point Wall() const override
    {
        return std::chrono::system_clock::now() +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(skippedNs.load()));
    }
};

struct SymbolLimitLive : tvltest::LiveZariTest {
    // Outlives the fixture: Zari's threads may still read the clock while the fixture ends.
    static SkippingClock& clock()
    {
        static SkippingClock c;
        return c;
    }
    std::optional<tvl::ScopedClock> installed;
    void SetUp() override
    {
        installed.emplace(clock());
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Accounts=DEMO-MARGIN:M:1000000\n"
                                                              "Features1=0xFFFFFFFF\nSymbolLimit=3\n")
                                           .string()};
        LiveZariTest::SetUp();
    }

    std::size_t Refusals() const
    {
        std::size_t n = 0;
        for (const auto& b : answers.Boxes())
            n += b.caption == LoadResString(6594);
        return n;
    }

    bool QuoteArrived(const std::string& sym)
    {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == sym && q->BidPrice > 0)
                return true;
        return false;
    }
};

TEST_F(SymbolLimitLive, AFourthSymbolIsRefusedWhileThreeStand)
{
    ASSERT_EQ(global.m_StationCfg.SymbolLimit, 3);
    const std::size_t before = Refusals();
    for (const char* sym : {"MSFT", "IBM", "AAPL"})
        global.RequestQuoteForSymbol(sym);
    ASSERT_TRUE(tvltest::PumpLive([&] { return QuoteArrived("MSFT") && QuoteArrived("IBM") && QuoteArrived("AAPL"); }))
        << "the three quotes did not come";
    EXPECT_EQ(Refusals(), before);
    global.RequestQuoteForSymbol("ORCL");
    EXPECT_EQ(Refusals(), before + 1) << "the fourth symbol was not refused";
    clock().skippedNs += std::chrono::nanoseconds(std::chrono::seconds(11)).count();
    global.RequestQuoteForSymbol("ORCL");
    EXPECT_EQ(Refusals(), before + 2) << "the three symbols stopped counting after ten seconds";
    EXPECT_FALSE(QuoteArrived("ORCL"));
}

// A Level 2 window registers for the market alerts: the registration reaches the quote server.
struct RegistrationLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
    }
};

TEST_F(RegistrationLive, AWindowsAlertRegistrationGoesUpstream)
{
    tvltest::PumpUntil([] { return false; }, 500);
    const std::size_t before = Occurrences(FileText(requests), "-ALERT-");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797)) << "no enabled Level 2 command in the menus";
    EXPECT_TRUE(tvltest::PumpLive([&] { return Occurrences(FileText(requests), "-ALERT-") > before; }, 5000))
        << "the window's registration did not reach the server:\n" << FileText(requests);
}

// The windows' registrations outlive lost connections. After the order server's connection is
// dropped and Zari has logged in again by its own timers, the server hears the single monitor's
// registration of the futures update type for the trader's margin account again (the login's own
// account registrations do not hold that type for an equity account); after the quote connections
// are dropped and connected again, the Level 2 window's alert registration reaches the quote server
// again. Quotes stream on the new connections, which identified with the new session's proof.
struct ReRegistrationLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
    }
    // Registration lines (type 3) that name the object and the type.
    std::size_t Registrations(const std::string& object, int type) const
    {
        std::ifstream in(requests);
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.rfind("3 ", 0) == 0 && line.find("20=" + object + "~") != std::string::npos &&
                 line.find("21=" + std::to_string(type) + "~") != std::string::npos;
        return n;
    }
    // Asks for the symbol's quote with any price the cache held before wiped, and waits for a new one.
    // A request goes to the quote connections that said they serve its object, so after a reconnection
    // it waits for the new connection's word first: a request asked before it is not sent.
    bool FreshQuote(const std::string& sym)
    {
        if (!tvltest::PumpLive([&] { return global.SymbolServers("-QUOTES-") != nullptr; }))
            return false;
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == sym)
                q->BidPrice = 0;
        global.RequestQuoteForSymbol(sym.c_str());
        return tvltest::PumpLive([&] {
            for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
                if (q && q->Sym == sym && q->BidPrice > 0)
                    return true;
            return false;
        });
    }
};

TEST_F(ReRegistrationLive, AWindowsRegistrationsReachTheServersAgainAfterReconnection)
{
    constexpr int kFuturesOrderUpdate = 130, kAlert = 90;
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
    ASSERT_TRUE(tvltest::PumpLive([&] { return Registrations("DEMO-MARGIN", kFuturesOrderUpdate) > 0; }, 5000))
        << "the monitor did not register:\n" << FileText(requests);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797)) << "no enabled Level 2 command in the menus";
    ASSERT_TRUE(tvltest::PumpLive([&] { return Registrations("-ALERT-", kAlert) > 0; }, 5000));

    const std::size_t monitorBefore = Registrations("DEMO-MARGIN", kFuturesOrderUpdate);
    server.DropOrderConnections();
    ASSERT_TRUE(tvltest::PumpLive([&] { return !global.IsLoggedIn(); })) << "the lost connection went unnoticed";
    frame->OnTimer(tvl::shell::kTimerLogin);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); })) << "no new login";
    EXPECT_TRUE(tvltest::PumpLive([&] { return Registrations("DEMO-MARGIN", kFuturesOrderUpdate) > monitorBefore; },
                                  5000))
        << "the monitor's registration did not reach the new session:\n" << FileText(requests);
    EXPECT_TRUE(FreshQuote("ORCL")) << "no quotes after the new login";

    const std::size_t alertsBefore = Registrations("-ALERT-", kAlert);
    server.DropQuoteConnections();
    ASSERT_TRUE(tvltest::PumpLive([&] { return !session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    EXPECT_TRUE(tvltest::PumpLive([&] { return Registrations("-ALERT-", kAlert) > alertsBefore; }, 5000))
        << "the alert registration did not reach the new quote connection:\n" << FileText(requests);
    EXPECT_TRUE(FreshQuote("AAPL")) << "no quotes on the new quote connection";
    tvltest::SaveScreenshot(frame, "wiring_reregistered");
}

// Symbols the cache asked quotes for on the main window's behalf, with no window showing them, are
// asked for again on the new quote connection as the windows' own are: their quotes come again
// after the connection is dropped, without anybody asking.
TEST_F(ReRegistrationLive, TheCachesQuoteSymbolsAreAskedForAgainAfterTheQuoteConnectionIsDropped)
{
    auto* session = static_cast<CSession*>(global.m_pSession);
    const std::vector<std::string> symbols = {"AAPL", "MSFT", "ORCL"};
    for (const std::string& sym : symbols)
        ASSERT_TRUE(FreshQuote(sym)) << "no first quote for " << sym;
    auto quoted = [&](const std::string& sym) {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == sym && q->BidPrice > 0)
                return true;
        return false;
    };
    server.DropQuoteConnections();
    ASSERT_TRUE(tvltest::PumpLive([&] { return !session->AllQuoteServersConnected(); }));
    for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
        if (q)
            q->BidPrice = 0;
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    for (const std::string& sym : symbols)
        EXPECT_TRUE(tvltest::PumpLive([&] { return quoted(sym); }, 10000))
            << sym << " was not asked for on the new quote connection:\n" << FileText(requests);
}

// Beside Zari's session, a quote link of the same trader that identifies without the session's
// proof gets nothing for its requests, while Zari's own quote connection (identified again with the
// proof at the login) streams.
struct QuoteProofLive : tvltest::LiveZariTest {
    QuoteProofLive() { needsCache = true; }
};

TEST_F(QuoteProofLive, AQuoteLinkWithoutTheSessionsProofGetsNoQuotes)
{
    QObject owner;
    CDataSocket raw{&owner};
    int quotes = 0, registrations = 0;
    raw.OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        quotes += m->MsgType == static_cast<int>(MsgTypes::QuoteRplyMsg) ||
                  m->MsgType == static_cast<int>(MsgTypes::QuoteMsg);
        registrations += m->MsgType == static_cast<int>(MsgTypes::RegisterMsg);
        delete m;
    };
    ASSERT_TRUE(raw.Create());
    ASSERT_TRUE(raw.SyncConnect("127.0.0.1", server.Qcs()[0]));
    CIdentifyMsg identify;
    identify.Pid = identify.Object = "demo";
    identify.ProcessType = 8;
    ASSERT_TRUE(raw.Send(identify));
    ASSERT_TRUE(tvltest::PumpLive([&] { return registrations > 0; }, 5000)) << "the link was not answered";
    CQuoteRqstMsg rqst;
    rqst.Object = "-QUOTES-";
    rqst.Level = 1;
    rqst.Registering = rqst.SnapQuote = true;
    rqst.RqstFields = -1;
    rqst.SymList = {"IBM@*"};
    ASSERT_TRUE(raw.Send(rqst));

    global.RequestQuoteForSymbol("IBM");
    EXPECT_TRUE(tvltest::PumpLive([&] {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == "IBM" && q->BidPrice > 0)
                return true;
        return false;
    })) << "Zari's own quote connection does not stream";
    tvltest::PumpUntil([] { return false; }, 2000);
    EXPECT_EQ(quotes, 0) << "a link without the proof got quotes";
}

// A second Level 1 window on a symbol that already streams is answered from the cache at once:
// no quote request reaches the server, and the window shows the quote.
struct CacheAnswerLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
    }
    CLevelOneFrame* OpenLevelOne()
    {
        std::vector<CBaseFrame*> before = global.m_FrameList;
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* l1 = dynamic_cast<CLevelOneFrame*>(f); l1 && std::find(before.begin(), before.end(), f) == before.end())
                return l1;
        return nullptr;
    }
};

TEST_F(CacheAnswerLive, ASecondWindowOnAStreamingSymbolIsAnsweredFromTheCache)
{
    CLevelOneFrame* first = OpenLevelOne();
    ASSERT_NE(first, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(first, 1008), "MSFT");
    ASSERT_TRUE(tvltest::PumpLive([&] { return first->Row().Quote && first->Row().Quote->BidPrice > 0; }))
        << "no quote in the first window";
    tvltest::PumpUntil([] { return false; }, 500);
    const std::size_t asked = Occurrences(FileText(requests), "MSFT@*");
    ASSERT_GT(asked, 0u);

    CLevelOneFrame* second = OpenLevelOne();
    ASSERT_NE(second, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(second, 1008), "MSFT");
    EXPECT_TRUE(tvltest::PumpLive([&] { return second->Row().Quote && second->Row().Quote->BidPrice > 0; }, 1000))
        << "the second window was not answered at once";
    tvltest::PumpUntil([] { return false; }, 1000);
    EXPECT_EQ(Occurrences(FileText(requests), "MSFT@*"), asked)
        << "the second window asked the server again:\n" << FileText(requests);
    // Both windows stream: the second is among the key's subscribers.
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg) >= 2, true);
}

// The About box and the event-log converter's password run through the frame list: every other
// window, the main window included, is disabled while they are up.
struct ModalCommandsLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        extraArgs = {"/Admin"};
        LiveZariTest::SetUp();
    }
};

TEST_F(ModalCommandsLive, AboutAndTheConvertersPasswordDisableTheMainWindow)
{
    bool mainEnabled = true;
    tvltest::RunModalCommand<CAboutDlg>(frame, 57664, [&](CAboutDlg& dlg) {
        mainEnabled = frame->isEnabled();
        for (int id : {1085, 2236, 2237, 2245, 2242})
            EXPECT_NE(FindCtrlAs<QLabel>(&dlg, id), nullptr) << "no control " << id;
        EXPECT_EQ(dlg.windowTitle().toStdString(), "About " + global.m_strAppTitle);
        tvltest::SaveScreenshot(&dlg, "wiring_about");
        dlg.accept();
    });
    EXPECT_FALSE(mainEnabled) << "the main window stayed enabled under the About box";
    EXPECT_TRUE(frame->isEnabled());

    mainEnabled = true;
    tvltest::RunModalCommand<CPasswordDlg>(frame, 33237, [&](CPasswordDlg& dlg) {
        mainEnabled = frame->isEnabled();
        dlg.reject();
    });
    EXPECT_FALSE(mainEnabled) << "the main window stayed enabled under the password question";
    EXPECT_TRUE(frame->isEnabled());
}

// The backup command from the menu into a folder that cannot take the copies (files stand where
// its subfolders would go): the wait cursor comes and goes and the failure message (3184) is shown.
using BackupLive = tvltest::LiveZariTest;

TEST_F(BackupLive, ABackupIntoAFolderThatCannotTakeItSaysItFailed)
{
    // A folder where every subfolder of the backup is taken by a file of the same name.
    const std::string target = (dir.path() / "taken").string();
    std::filesystem::create_directory(target);
    for (int id : {3180, 6597, 6598, 6599}) {
        std::string name = LoadResString(id);
        if (!name.empty() && (name[0] == '\\' || name[0] == '/'))
            name.erase(0, 1);
        ASSERT_FALSE(name.empty());
        std::ofstream(target + "/" + name) << "a file";
    }
    bool chosen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible())
                d = f;
        if (!d || chosen)
            return;
        chosen = true;
        // With nothing selected the folder shown is the one chosen.
        d->setDirectory(QString::fromStdString(target));
        if (auto* name = d->findChild<QLineEdit*>())
            name->clear();
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    poll.start();
    answers.Clear();
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32832));
    ASSERT_TRUE(tvltest::PumpLive([&] { return answers.Count() > 0; }, 10000)) << "no result message";
    EXPECT_TRUE(chosen);
    EXPECT_EQ(answers.LastText(), LoadResString(3184));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
}

} // namespace
