// Server rejects as a trader meets them in Zari's own session against the test server program on
// 127.0.0.1: an order refused for the exchange's rules opens the rule dialog over the window that
// sent it (OK sends it again, Cancel leaves it), a hard-to-borrow refusal asks for the locate and
// sends the order again with it, and a plain refusal shows the reject report.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct RejectsLive : tvltest::LiveZariTest {
    RejectsLive() { needsCache = true; }
    // The trader's default locate broker, where the order-entry settings keep it.
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "DefLocateBroker", "LOCB", ".\\$TvlLast.ini"));
        LiveZariTest::SetUp();
    }

    // A day limit order of the margin account, entered from the main window.
    std::string Send(const std::string& sym, char side)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = sym;
        o.Side = side;
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 10.0;
        o.Tif = 'D';
        return global.SendOrder(o, frame, nullptr, 0);
    }

    template <class Dialog>
    static Dialog* Shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

} // namespace

TEST_F(RejectsLive, ExchangeRuleRejectOpensTheRuleDialogAndOkSendsTheOrderAgain)
{
    answers.SetDefault(IDYES);
    // The server refuses every order of its rule test symbol: OK on the first dialog sends the
    // order again, its second refusal opens the dialog again, and Cancel ends there.
    int dialogs = 0;
    QString caption;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<tvl::dialogs::CNysePlusCfrmDlg*>(QApplication::activeModalWidget());
        if (!d || d->property("driven").toBool())
            return;
        d->setProperty("driven", true);
        ++dialogs;
        if (dialogs == 1) {
            caption = d->windowTitle();
            tvltest::SaveScreenshot(d, "rejects_live_exchange_rule");
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, IDOK), Qt::LeftButton);
        } else {
            d->reject();
        }
    });
    poll.start();
    ASSERT_FALSE(Send("NXRULE", 'B').empty()) << answers.LastText();
    EXPECT_TRUE(tvltest::PumpLive([&] { return dialogs == 2 && !QApplication::activeModalWidget(); }))
        << dialogs << " rule dialogs";
    poll.stop();
    EXPECT_FALSE(caption.isEmpty());
    // Cancel sent nothing more: no third refusal comes.
    QTest::qWait(300);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(Shown<tvl::dialogs::CExeReportDlg>(), nullptr) << "a rule reject also showed the report";
}

TEST_F(RejectsLive, PlainRejectShowsTheReportWithTheServersText)
{
    answers.SetDefault(IDYES);
    // A thirty-second refusal with no earlier order in the cache to count from is a plain reject.
    ASSERT_FALSE(Send("NX30", 'B').empty()) << answers.LastText();
    tvl::dialogs::CExeReportDlg* report = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (report = Shown<tvl::dialogs::CExeReportDlg>()) != nullptr; }))
        << "no reject report";
    EXPECT_TRUE(report->windowTitle().startsWith(QString::fromStdString(LoadResString(3373))))
        << report->windowTitle().toStdString();
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1076)->text(), "Order within 30 seconds of a similar order.");
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1137)->text().toStdString(), LoadResString(3372));
    tvltest::SaveScreenshot(report, "rejects_live_report");
    // The olive background of a reject, as drawn.
    const QImage shot = report->grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, shot.height() / 2), QColor(96, 96, 0));
    QTest::mouseClick(FindCtrlAs<QPushButton>(report, IDOK), Qt::LeftButton);
    EXPECT_TRUE(tvltest::PumpLive([&] { return Shown<tvl::dialogs::CExeReportDlg>() == nullptr; }, 3000));
}

TEST_F(RejectsLive, HardToBorrowRejectAsksForTheLocateAndSendsTheOrderAgainWithIt)
{
    answers.SetDefault(IDYES);
    ASSERT_NE(global.m_StationCfg.Features[1] & 0x40u, 0u) << "the trader may not enter locates";
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    bool driven = false;
    std::string offeredBroker;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<tvl::dialogs::CNysePlusCfrmDlg*>(QApplication::activeModalWidget());
        if (!d || driven)
            return;
        driven = true;
        auto* broker = FindCtrlAs<QComboBox>(d, 1458);
        ASSERT_NE(broker, nullptr);
        offeredBroker = broker->currentText().toStdString();
        broker->setEditText("GSCO");
        tvltest::SaveScreenshot(d, "rejects_live_locate");
        QTest::mouseClick(FindCtrlAs<QPushButton>(d, IDOK), Qt::LeftButton);
    });
    poll.start();
    // A short sale of the hard-to-borrow test symbol: refused, located, sent again, acknowledged.
    ASSERT_FALSE(Send("HTB", 'T').empty()) << answers.LastText();
    EXPECT_TRUE(tvltest::PumpLive([&] {
        for (const auto& [key, item] : cache->m_mapOrdersE)
            if (item && item->Sym == "HTB" && item->RecordId > 0)
                return true;
        return false;
    })) << "the located order was not acknowledged";
    poll.stop();
    EXPECT_TRUE(driven) << "no locate dialog";
    EXPECT_EQ(offeredBroker, "LOCB") << "the form did not offer the default locate broker";
    EXPECT_EQ(Shown<tvl::dialogs::CExeReportDlg>(), nullptr) << "the located order was refused again";
}

TEST_F(RejectsLive, SatellitesRuleRejectIsAskedOverTheMainWindowAndTheSatelliteIsToldAfter)
{
    answers.SetDefault(IDYES);
    QObject owner;
    CDataSocket satellite(&owner);
    // What the satellite hears: the refused order routed back to it, then general code 15.
    std::vector<std::string> heard;
    satellite.OnMsgCallback = [&heard](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::OrderMsg)) {
            heard.push_back("order");
        } else if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                heard.push_back("general " + std::to_string(g.Action));
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4242));
    QWidget* centredOver = nullptr;
    bool driven = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<tvl::dialogs::CNysePlusCfrmDlg*>(QApplication::activeModalWidget());
        if (!d || driven)
            return;
        driven = true;
        centredOver = d->parentWidget();
        tvltest::SaveScreenshot(d, "rejects_live_satellite_rule");
        d->reject();
    });
    poll.start();
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "DEMO-MARGIN";
    o.Sym = "NXRULE";
    o.Side = 'B';
    o.Qty = 100;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = 10.0;
    o.Tif = 'D';
    // A satellite names itself as the requester by its thread id.
    o.SourceThreadId = 4242;
    ASSERT_TRUE(satellite.Send(o));
    EXPECT_TRUE(tvltest::PumpLive([&] {
        return driven && std::find(heard.begin(), heard.end(), "general 15") != heard.end();
    })) << "dialog " << driven << ", heard " << heard.size();
    poll.stop();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "order"), heard.end()) << "the refused order did not reach the satellite";
    EXPECT_TRUE(centredOver == nullptr || centredOver == frame);
}

TEST_F(RejectsLive, ThirtySecondRejectCountsFromTheFirstOrderAndSendNowResendsWithoutTheCheck)
{
    answers.SetDefault(IDYES);
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    auto acknowledged = [&] {
        int n = 0;
        for (const auto& [key, item] : cache->m_mapOrdersE)
            n += item && item->Sym == "NX30R" && item->RecordId > 0;
        return n;
    };
    // The first order opens the thirty seconds and is working at the rule's destination.
    auto send = [&](bool ruleCheck) {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        if (ruleCheck)
            o.AddReason(MsgReasons::CheckNx30SecRule);
        o.Acct = "DEMO-MARGIN";
        o.Sym = "NX30R";
        o.Side = 'B';
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 1.0;
        o.Tif = 'D';
        o.Dest = LoadResString(2980);
        return global.SendOrder(o, frame, nullptr, 0);
    };
    ASSERT_FALSE(send(false).empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return acknowledged() == 1; })) << "the first order was not acknowledged";

    QString seconds;
    bool sendWhenDueEnabled = true;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<tvl::dialogs::CNysePlus30SecDlg*>(QApplication::activeModalWidget());
        if (!d || d->property("driven").toBool())
            return;
        d->setProperty("driven", true);
        seconds = d->SecondsText();
        sendWhenDueEnabled = FindCtrl(d, 1052)->isEnabled();
        tvltest::SaveScreenshot(d, "rejects_live_thirty_second");
        QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1053), Qt::LeftButton);
    });
    poll.start();
    // The second asks for the rule check: refused, counted down from the first, sent again at once.
    ASSERT_FALSE(send(true).empty()) << answers.LastText();
    EXPECT_TRUE(tvltest::PumpLive([&] { return acknowledged() == 2; })) << "the resent order was not acknowledged";
    poll.stop();
    ASSERT_FALSE(seconds.isEmpty()) << "no thirty-second dialog";
    EXPECT_GT(seconds.toInt(), 20) << seconds.toStdString();
    EXPECT_LE(seconds.toInt(), 30) << seconds.toStdString();
    EXPECT_FALSE(sendWhenDueEnabled) << "1052 waits for the count";
    EXPECT_EQ(Shown<tvl::dialogs::CExeReportDlg>(), nullptr) << "the resent order was refused again";
}
