// An order's road as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1 logs in, the login follow-ups fill the cache, an order of the main window passes the
// gate, reaches the server and comes back acknowledged; refused orders show their popup and never
// reach the wire.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/ReportAnswers.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using tvltest::ModalCloser;

void FillLimitOrder(COrderMsg& o, const std::string& acct, const std::string& sym, int qty, double price)
{
    o.AddReason(MsgReasons::Create);
    o.Acct = acct;
    o.Sym = sym;
    o.Side = 'B';
    o.Qty = qty;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = price;
    o.Tif = 'D';
}

// The cached order of a client order id, once the server's update has given it a record id.
const COrderUpdateItem* AckedOrder(CBaseCache& cache, const std::string& tempId)
{
    for (const auto& [key, item] : cache.m_mapOrdersE)
        if (item && item->TempId == tempId && item->RecordId > 0)
            return item.get();
    return nullptr;
}

// The cached order of a quantity that the server has acknowledged (satellites' orders get their
// client order id inside the workstation).
const COrderUpdateItem* AckedOrderOfQty(CBaseCache& cache, int qty)
{
    for (const auto& [key, item] : cache.m_mapOrdersE)
        if (item && item->Qty == qty && item->RecordId > 0)
            return item.get();
    return nullptr;
}

struct OrderGateLive : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    // Every question is answered No: the size warning refuses.
    MessageBoxAnswerer answers{IDNO};

    void SetUp() override { ASSERT_TRUE(server.Start()) << "TvlTestServer did not start"; }
};

} // namespace

TEST_F(OrderGateLive, OrdersPassTheGateToTheServerAndRefusalsNeverReachTheWire)
{
    CGlobal global;
    CBaseApp app(global, false);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server)));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    // Start-up built and attached the settings store, the cache and the gate.
    ASSERT_NE(global.GlobalSettings(), nullptr);
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(global.OrderSender(), nullptr);
    ASSERT_NE(global.m_pCache, nullptr);

    // Before login an order is refused with its report and nothing is registered.
    {
        tvltest::ReportAnswers reports;
        COrderMsg early;
        FillLimitOrder(early, "DEMO-MARGIN", "IBM", 100, 500.0);
        EXPECT_EQ(global.SendOrder(early, frame, nullptr, 0), "");
        ASSERT_EQ(reports.seen.size(), 1u) << "no refusal report; last box: " << answers.LastText();
        EXPECT_EQ(reports.LastReason(), "Not logged in.");
        EXPECT_TRUE(cache->m_mapOrdersE.empty());
    }

    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::PumpUntil([&] { return session->AllQuoteServersConnected(); }, 5000));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpUntil([&] { return global.IsLoggedIn(); }, 5000));
    // The login follow-ups: the trader's accounts, then the day's lists and the positions.
    ASSERT_TRUE(tvltest::PumpUntil(
        [&] {
            return cache->IsKnownAccount("DEMO-MARGIN") != nullptr && cache->m_bPositionsComplete &&
                   cache->OrderListState('E')->Complete;
        },
        8000))
        << "accounts " << cache->m_mapAccounts.size() << " positions " << cache->m_bPositionsComplete;
    EXPECT_NE(cache->IsKnownAccount("DEMO-CASH"), nullptr);
    // The server's overnight position of the margin account came with the position list.
    const int overnight = cache->GetPositionQty("IBM", "DEMO-MARGIN", 'E', false);
    EXPECT_GT(overnight, 0);
    // The station configuration of the login holds the trader's permission words.
    EXPECT_NE(global.m_StationCfg.Features[1] & 0x2000u, 0u);

    // The order-entry settings of the Settings menu open over the settings store start-up built.
    {
        ModalCloser closer("order_gate_live_oe_settings");
        frame->OnCommand(32807);
        EXPECT_FALSE(closer.seen.empty()) << "no settings sheet";
    }

    // A marketable limit order passes the gate (the trader answers Yes to the price warning of a
    // symbol without a quote) and the server acknowledges it into the cache.
    answers.SetDefault(IDYES);
    COrderMsg first;
    FillLimitOrder(first, "DEMO-MARGIN", "IBM", 100, 500.0);
    const std::string firstId = global.SendOrder(first, frame, nullptr, 0);
    ASSERT_FALSE(firstId.empty()) << answers.LastText();
    // The client order id: trader, local date and time, running number.
    EXPECT_EQ(firstId.rfind(global.m_strTraderId + "-", 0), 0u) << firstId;
    ASSERT_TRUE(tvltest::PumpUntil([&] { return AckedOrder(*cache, firstId) != nullptr; }, 5000));
    const int firstRecord = AckedOrder(*cache, firstId)->RecordId;

    // Refusals: an account the cache does not hold, a missing time in force, and a size above the
    // soft limit that the trader declines. The gate's refusals show the modal report (the reason,
    // the order line, a short title); the declined question is a box. None gets a client order id.
    answers.SetDefault(IDNO);
    answers.Clear();
    // A market order for a symbol without a quote record is refused by the station's permission
    // word that asks for a price reference.
    // A limit order on a symbol without a quote first asks whether to go on without a price check
    // (2634); the trader says Yes, and the refusal follows.
    struct Refusal {
        const char* acct;
        int qty;
        char tif;
        double price;
        int textId;
        bool noQuoteQuestion;
        bool asked; // the trader's No to the gate's question, not a refusal
    };
    const Refusal refusals[] = {{"NOPE-1", 100, 'D', 500.0, 3154, true, false},
                                {"DEMO-MARGIN", 100, '?', 500.0, 7418, true, false},
                                {"DEMO-MARGIN", 20000, 'D', 500.0, 2918, false, true},
                                {"DEMO-MARGIN", 100, 'D', 0.0, 7395, false, false}};
    std::size_t boxes = 0;
    tvltest::ReportAnswers reports("order_gate_live_refusal_report");
    for (const Refusal& r : refusals) {
        const std::size_t reportsBefore = reports.seen.size();
        COrderMsg o;
        FillLimitOrder(o, r.acct, "IBM", r.qty, r.price);
        o.Tif = r.tif;
        if (r.price <= 0)
            o.PriceType = static_cast<int>(PriceTypes::Mkt);
        if (r.noQuoteQuestion)
            answers.Queue(IDYES);
        EXPECT_EQ(global.SendOrder(o, frame, nullptr, 0), "") << r.textId;
        const std::string expected = LoadResString(static_cast<unsigned>(r.textId)).substr(0, 12);
        ASSERT_FALSE(expected.empty()) << "text " << r.textId << " is missing from the language table";
        if (r.asked) {
            EXPECT_NE(answers.LastText().find(expected), std::string::npos) << r.textId << ": " << answers.LastText();
            EXPECT_EQ(reports.seen.size(), reportsBefore);
        } else {
            ASSERT_EQ(reports.seen.size(), reportsBefore + 1) << r.textId << ": no refusal report";
            EXPECT_NE(reports.LastReason().find(expected), std::string::npos) << r.textId << ": " << reports.LastReason();
            // The order line names the refused order: side, quantity, symbol.
            EXPECT_NE(reports.seen.back().orderLine.find(std::to_string(r.qty) + " IBM"), std::string::npos)
                << reports.seen.back().orderLine;
        }
        boxes += (r.noQuoteQuestion ? 1 : 0) + (r.asked ? 1 : 0);
    }
    EXPECT_EQ(answers.Count(), boxes);

    // The next order the server sees gets the next record id: nothing refused reached it.
    answers.SetDefault(IDYES);
    COrderMsg second;
    FillLimitOrder(second, "DEMO-MARGIN", "IBM", 200, 500.0);
    // This one takes the windows' own entry point, the frame list's.
    const std::string secondId = global.Frames().SendOrder(second, frame, nullptr, 0);
    ASSERT_FALSE(secondId.empty());
    ASSERT_TRUE(tvltest::PumpUntil([&] { return AckedOrder(*cache, secondId) != nullptr; }, 5000));
    EXPECT_EQ(AckedOrder(*cache, secondId)->RecordId, firstRecord + 1);
    EXPECT_EQ(cache->m_mapOrdersE.size(), 2u);


    // The marketable orders fill: the server's updates reach the cached orders.
    EXPECT_TRUE(tvltest::PumpUntil(
        [&] {
            const COrderUpdateItem* a = AckedOrder(*cache, firstId);
            const COrderUpdateItem* b = AckedOrder(*cache, secondId);
            return a && b && a->CumExecQty == 100 && b->CumExecQty == 200;
        },
        5000));
    // The fills move the account's position from its overnight one.
    EXPECT_TRUE(tvltest::PumpUntil(
        [&] { return cache->GetPositionQty("IBM", "DEMO-MARGIN", 'E', false) == overnight + 300; }, 5000))
        << cache->GetPositionQty("IBM", "DEMO-MARGIN", 'E', false) << " from " << overnight;

    // The cash account holds its orders to its buying power: an order worth more than it is refused
    // with the exposure notice and never reaches the server; a smaller one goes.
    {
        ModalCloser closer("order_gate_live_exposure");
        COrderMsg big;
        FillLimitOrder(big, "DEMO-CASH", "IBM", 1000, 500.0);
        EXPECT_EQ(global.SendOrder(big, frame, nullptr, 0), "");
        EXPECT_EQ(closer.seen, "tvl::dialogs::CExposureLmtDlg");
    }
    COrderMsg small;
    FillLimitOrder(small, "DEMO-CASH", "IBM", 100, 500.0);
    const std::string smallId = global.SendOrder(small, frame, nullptr, 0);
    ASSERT_FALSE(smallId.empty());
    ASSERT_TRUE(tvltest::PumpUntil([&] { return AckedOrder(*cache, smallId) != nullptr; }, 5000));
    EXPECT_EQ(AckedOrder(*cache, smallId)->RecordId, firstRecord + 2);

    // A satellite program on the local listener, let in by its one-time token: its order passes the
    // gate with no window and reaches the server; one above the soft limit is refused at once (the
    // question would have no owner) with its popup in front of the main window.
    QObject satelliteOwner;
    CDataSocket satellite(&satelliteOwner);
    // The order updates the workstation posts to its satellites, by quantity.
    std::vector<int> postedQty;
    satellite.OnMsgCallback = [&postedQty](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::OrderUpdateMsg)) {
            COrderUpdateMsg u(m);
            if (u.TvlDecode(nullptr) && u.Action == 'A')
                postedQty.push_back(u.Qty);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4242));
    COrderMsg fromSatellite;
    FillLimitOrder(fromSatellite, "DEMO-MARGIN", "IBM", 300, 500.0);
    ASSERT_TRUE(satellite.Send(fromSatellite));
    ASSERT_TRUE(tvltest::PumpUntil([&] { return AckedOrderOfQty(*cache, 300) != nullptr; }, 5000));
    EXPECT_EQ(AckedOrderOfQty(*cache, 300)->RecordId, firstRecord + 3);
    // The satellites heard of the new order from the workstation itself.
    EXPECT_TRUE(tvltest::PumpUntil([&] { return !postedQty.empty(); }, 3000));
    EXPECT_EQ(postedQty, std::vector<int>{300});

    answers.Clear();
    const std::size_t reportsBefore = reports.seen.size();
    COrderMsg tooBig;
    FillLimitOrder(tooBig, "DEMO-MARGIN", "IBM", 20000, 500.0);
    ASSERT_TRUE(satellite.Send(tooBig));
    ASSERT_TRUE(tvltest::PumpUntil([&] { return reports.seen.size() > reportsBefore; }, 5000))
        << "no refusal report for the satellite's order";
    EXPECT_EQ(answers.Count(), 0u) << "no question for a satellite's order";
    EXPECT_NE(reports.LastReason().find(LoadResString(2918).substr(0, 12)), std::string::npos) << reports.LastReason();
    EXPECT_EQ(reports.seen.back().title.rfind(LoadResString(2919), 0), 0u) << reports.seen.back().title;
    COrderMsg afterRefusal;
    FillLimitOrder(afterRefusal, "DEMO-MARGIN", "IBM", 400, 500.0);
    ASSERT_TRUE(satellite.Send(afterRefusal));
    ASSERT_TRUE(tvltest::PumpUntil([&] { return AckedOrderOfQty(*cache, 400) != nullptr; }, 5000));
    EXPECT_EQ(AckedOrderOfQty(*cache, 400)->RecordId, firstRecord + 4);

    frame->resize(900, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame, "order_gate_live_main").empty());
    std::filesystem::remove(dir.path() / "$TvlFees.dat");
    app.ExitInstance(0);
    // The exit wrote the settings store's side files back.
    EXPECT_FALSE(dir.read("$TvlFees.dat").empty());
    EXPECT_EQ(global.ClientCache(), nullptr);
}
