// A short sale on an account that needs a locate, as a trader meets it: Zari's own start-up against
// the test server program on 127.0.0.1, the order typed into Level 1 or sent by a satellite; the
// locate form comes up, and only a confirmed locate sends the order, carrying the locate's broker.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/MsgTags.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace {

using tvltest::PumpLive;

struct LocateLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-LOC:M:1000000:L\n");
        server.extraArgs = {"--users", users.string()};
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
};

// Waits for the locate form, reads it, takes its picture and presses one of its buttons.
struct LocateForm {
    bool seen = false;
    std::string caption, orderLine, broker;
    bool brokerEditable = true;
    QTimer timer;
    LocateForm(const std::string& shot, int button)
    {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [this, shot, button] {
            auto* dlg = qobject_cast<tvl::dialogs::CNysePlusCfrmDlg*>(QApplication::activeModalWidget());
            if (!dlg || seen)
                return;
            seen = true;
            caption = dlg->windowTitle().toStdString();
            orderLine = FindCtrlAs<QLabel>(dlg, 1051)->text().toStdString();
            auto* combo = FindCtrlAs<QComboBox>(dlg, 1458);
            broker = combo->currentText().toStdString();
            brokerEditable = combo->isEnabled();
            tvltest::SaveScreenshot(dlg, shot);
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, button), Qt::LeftButton);
        });
        timer.start();
    }
};

} // namespace

TEST_F(LocateLive, AShortSaleGoesOnlyWithTheLocateTheTraderConfirmed)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->IsKnownAccount("DEMO-LOC") != nullptr; }));
    ASSERT_NE(cache->IsKnownAccount("DEMO-LOC")->Flags & 0x1000, 0) << "the account does not ask for locates";
    // The trader's default locate broker, as the order-entry settings keep it.
    ASSERT_NE(global.GlobalSettings(), nullptr);
    global.GlobalSettings()->DefLocateBroker = "LOCB";

    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(900, 260);
    const double price = l1->Row().Quote->AskPrice + 1.0;  // a resting short sale

    // Cancelled: the order goes nowhere.
    {
        LocateForm form("locate_live_cancelled", IDCANCEL);
        tvltest::SendFromLevelOne(l1, 3, "100", price);
        ASSERT_TRUE(PumpLive([&] { return form.seen; }, 5000)) << "no locate form";
        EXPECT_EQ(form.caption, LoadResString(tvl::dialogs::kIdsLocateCaption));
        EXPECT_NE(form.orderLine.find("MSFT"), std::string::npos) << form.orderLine;
        EXPECT_NE(form.orderLine.find("DEMO-LOC"), std::string::npos) << form.orderLine;
        EXPECT_EQ(form.broker, "LOCB");
    }
    EXPECT_TRUE(Wire().empty());

    // Confirmed: the order reaches the server with the locate's broker and its confirmed mark.
    {
        LocateForm form("locate_live_confirmed", IDOK);
        tvltest::SendFromLevelOne(l1, 3, "200", price);
        ASSERT_TRUE(PumpLive([&] { return form.seen; }, 5000)) << "no locate form";
    }
    ASSERT_TRUE(PumpLive([&] { return !Wire().empty(); }, 5000)) << "the confirmed short sale was not sent";
    const std::vector<std::string> wire = Wire();
    ASSERT_EQ(wire.size(), 1u);
    // The frame as the server logged it: the locate's broker, and the mark that the locate was given.
    auto field = [&](MsgTags tag) {
        const std::string key = "~" + std::to_string(static_cast<int>(tag)) + "=";
        const std::size_t at = wire[0].find(key);
        if (at == std::string::npos)
            return std::string();
        const std::size_t from = at + key.size();
        return wire[0].substr(from, wire[0].find('~', from) - from);
    };
    EXPECT_EQ(field(MsgTags::LocateBroker), "LOCB") << wire[0];
    EXPECT_EQ(std::stoi(field(MsgTags::OrderFlags)) & 0x2, 0x2) << wire[0];
    EXPECT_EQ(field(MsgTags::Qty), "200") << wire[0];
    const COrderUpdateItem* sent = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, item] : cache->m_mapOrdersE)
            if (item && item->Qty == 200 && item->RecordId > 0)
                sent = item.get();
        return sent != nullptr;
    }));
    EXPECT_TRUE(sent->Side == 'T' || sent->Side == 'E') << sent->Side;
    EXPECT_FALSE(tvltest::SaveScreenshot(l1, "locate_live_level1").empty());
}

// A satellite's short sale on the same account asks the trader too, on the satellite's behalf:
// Cancel keeps it off the wire, OK sends it with the locate.
TEST_F(LocateLive, ASatellitesShortSaleAsksForTheLocateOnItsBehalf)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->IsKnownAccount("DEMO-LOC") != nullptr; }));
    ASSERT_NE(global.GlobalSettings(), nullptr);
    global.GlobalSettings()->DefLocateBroker = "LOCB";

    QObject owner;
    CDataSocket satellite(&owner);
    satellite.OnMsgCallback = [](CDataSocket*, CBaseMsg* m) { delete m; };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4242));
    auto shortSale = [&](int qty) {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-LOC";
        o.Sym = "MSFT";
        o.Instrument = 'E';
        o.Side = 'T';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 999.0;  // far above the market: it rests
        o.Tif = 'D';
        ASSERT_TRUE(satellite.Send(o));
    };

    {
        LocateForm form("locate_live_satellite_cancelled", IDCANCEL);
        shortSale(300);
        ASSERT_TRUE(PumpLive([&] { return form.seen; }, 5000)) << "no locate form for the satellite's order";
        EXPECT_NE(form.orderLine.find("DEMO-LOC"), std::string::npos) << form.orderLine;
    }
    PumpLive([] { return false; }, 500);
    EXPECT_TRUE(Wire().empty()) << Wire().front();

    {
        LocateForm form("locate_live_satellite_confirmed", IDOK);
        shortSale(400);
        ASSERT_TRUE(PumpLive([&] { return form.seen; }, 5000)) << "no locate form for the satellite's order";
    }
    ASSERT_TRUE(PumpLive([&] { return !Wire().empty(); }, 5000)) << "the confirmed short sale was not sent";
    const std::string wire = Wire().back();
    EXPECT_NE(wire.find("~" + std::to_string(static_cast<int>(MsgTags::LocateBroker)) + "=LOCB~"), std::string::npos)
        << wire;
    EXPECT_NE(wire.find("~" + std::to_string(static_cast<int>(MsgTags::Qty)) + "=400~"), std::string::npos) << wire;
}
