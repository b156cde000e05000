// A satellite's cancel requests as a trader meets them: Zari's own start-up against the test server
// program on 127.0.0.1, resting buys of the trader, then a satellite asks for the cancels of a symbol
// (general code 59), of everything (73) and the clean-up of its disconnect (75); the trader's answer
// decides, the cancels reach the server and the satellite is told to come forward. A server's
// trigger-price event moves the cached order's trigger.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

struct SatelliteCancelsLive : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDYES};
    CGlobal global;

    void SetUp() override { ASSERT_TRUE(server.Start()) << "TvlTestServer did not start"; }

    // A resting buy of the trader's own, sent from the main window; its record id once it is open.
    int RestingBuy(CMainFrame* frame, const std::string& acct, const std::string& sym, int qty)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = acct;
        o.Sym = sym;
        o.Side = 'B';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 1.0;
        o.Tif = 'D';
        EXPECT_FALSE(global.SendOrder(o, frame, nullptr, 0).empty()) << answers.LastText();
        int id = 0;
        tvltest::PumpLive([&] {
            for (const auto& [key, item] : *global.ClientCache()->GetOrderMap('E'))
                if (item && item->Sym == sym && item->Acct == acct && item->Qty == qty && item->LvsQty > 0)
                    id = item->RecordId;
            return id > 0;
        });
        return id;
    }

    const COrderUpdateItem* Order(int recordId)
    {
        for (const auto& [key, item] : *global.ClientCache()->GetOrderMap('E'))
            if (item && item->RecordId == recordId)
                return item.get();
        return nullptr;
    }

    bool Open(int recordId)
    {
        const COrderUpdateItem* o = Order(recordId);
        return o && o->LvsQty > 0;
    }
};

} // namespace

TEST_F(SatelliteCancelsLive, TheTraderDecidesAndTheCancelsReachTheServer)
{
    CBaseApp app(global, false);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server)));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(tvltest::PumpLive([&] {
        return global.IsLoggedIn() && cache->IsKnownAccount("DEMO-MARGIN") && cache->OrderListState('E')->Complete;
    }));

    const int ibm = RestingBuy(frame, "DEMO-MARGIN", "IBM", 100);
    const int msft = RestingBuy(frame, "DEMO-MARGIN", "MSFT", 200);
    const int cash = RestingBuy(frame, "DEMO-CASH", "MSFT", 300);
    ASSERT_GT(ibm, 0);
    ASSERT_GT(msft, 0);
    ASSERT_GT(cash, 0);

    // The order server moves the trigger of a resting order: the cached order shows the new price;
    // an event without both valid bits changes nothing.
    auto* handler = dynamic_cast<tvl::dispatch::CMsgHandler*>(global.m_pDispatch);
    ASSERT_NE(handler, nullptr);
    CGeneralEventMsg moved;
    moved.Event = 1;
    moved.Instrument = 'E';
    moved.OrderRecordId = ibm;
    moved.TriggerPrice = 2.5;
    moved.ValidFields = CGeneralEventMsg::kValidOrderRecordId;
    handler->OnGeneralEventMsg(moved, global.GetOrderSocket(), false);
    EXPECT_EQ(Order(ibm)->TriggerPrice, 0.0);
    moved.ValidFields |= CGeneralEventMsg::kValidTriggerPrice;
    handler->OnGeneralEventMsg(moved, global.GetOrderSocket(), false);
    EXPECT_EQ(Order(ibm)->TriggerPrice, 2.5);

    QObject owner;
    CDataSocket satellite(&owner);
    int forward = 0; // general code 15 heard by the satellite
    satellite.OnMsgCallback = [&forward](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr) && g.Action == 15)
                ++forward;
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4242));
    auto send = [&](int code, const std::string& value) {
        CGeneralMsg g;
        g.Action = code;
        g.Value = value;
        ASSERT_TRUE(satellite.Send(g));
    };

    // The symbol's cancel (all sides), refused by the trader: nothing leaves, the satellite comes forward.
    answers.Clear();
    answers.Queue(IDNO);
    send(59, "MSFT_DEMO-MARGIN_E");
    ASSERT_TRUE(tvltest::PumpLive([&] { return answers.Count() > 0 && forward > 0; }));
    const MessageBoxRequest asked = answers.Boxes().front();
    EXPECT_NE(asked.style & MB_YESNO, 0u);
    EXPECT_NE(asked.text.find("MSFT"), std::string::npos) << asked.text;
    EXPECT_EQ(asked.caption.substr(0, 4), LoadResString(2937).substr(0, 4)) << asked.caption;
    tvltest::PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(Open(msft));

    // Confirmed: only that account's open orders of the symbol are cancelled.
    answers.Clear();
    send(59, "MSFT_DEMO-MARGIN_E");
    ASSERT_TRUE(tvltest::PumpLive([&] { return !Open(msft); })) << "the symbol's cancel did not reach the server";
    EXPECT_TRUE(Open(ibm));
    EXPECT_TRUE(Open(cash));

    // The disconnect clean-up asks its own question; No leaves every order open.
    answers.Clear();
    answers.Queue(IDNO);
    send(75, "");
    ASSERT_TRUE(tvltest::PumpLive([&] { return answers.Count() > 0; }));
    EXPECT_EQ(answers.Boxes().front().text, LoadResString(2933));
    EXPECT_TRUE(Open(ibm));

    // Cancel everything, confirmed: every open order of every account goes.
    answers.Clear();
    const int before = forward;
    send(73, "");
    ASSERT_TRUE(tvltest::PumpLive([&] { return !Open(ibm) && !Open(cash); })) << "cancel all did not reach the server";
    EXPECT_EQ(answers.Boxes().front().text, LoadResString(2938));
    EXPECT_TRUE(tvltest::PumpLive([&] { return forward > before; }));

    frame->resize(900, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame, "satellite_cancels_main").empty());
    app.ExitInstance(0);
}
