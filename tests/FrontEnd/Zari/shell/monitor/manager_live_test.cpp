// Manager mode as a desk's manager and a desk's trader meet it in Zari's own start-up against the
// test server program: the manager's monitor and position window show another trader's order and
// position, the manager cancels that order and sets the trader's opening position; a trader of the
// same desk sees neither and is offered no opening positions.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/MsgTypes.h"
#include "utility/enums/OrderStatus.h"
#include "utility/enums/PriceTypes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvl::positions::CPositionSummaryFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kSymbolCol = 1, kAccountCol = 2, kPositionCol = 5; // position list columns

// Desk D1: the manager "boss", the traders "alice" and "peer"; "carol" sits on another desk.
constexpr const char* kUsers = "[Users]\n"
                               "boss=boss-pw\nalice=alice-pw\npeer=peer-pw\ncarol=carol-pw\n"
                               "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\n"
                               "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n"
                               "[User.peer]\nAccounts=PEER-1\nGroup=D1\n"
                               "[User.carol]\nAccounts=CAROL-1\nGroup=D2\n";

struct ManagerDesk : tvltest::LiveZariTest {
    tvltest::TestClient alice; // alice's own connection to the order server
    int aliceOrder = 0, peerOrder = 0;
    CSingleMonitorFrame* monitor = nullptr;
    CPositionSummaryFrame* ps = nullptr;

    // Who Zari logs in as (before SetUp).
    std::string user = "boss";

    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", kUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        // alice's buy first, then one of peer's own from a second connection of his.
        aliceOrder = RestABuy(alice, server.Cs(), "alice", "ALICE-1");
        {
            // Gone again before Zari logs in as peer (a second session of his would be refused).
            tvltest::TestClient peer;
            peerOrder = RestABuy(peer, server.Cs(), "peer", "PEER-1");
        }
        PlaceOwnOrders();
        ASSERT_TRUE(aliceOrder > 0 && peerOrder > aliceOrder);
        password = user + "-pw";
        extraArgs = {"/Pid:" + user};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // The user logs in on a connection of its own and leaves a buy of 100 MSFT at 1.00 resting on
    // the account; its record id.
    static int RestABuy(tvltest::TestClient& c, int port, const std::string& who, const std::string& acct,
                        const std::string& password = {})
    {
        int recordId = 0;
        [&] {
            ASSERT_TRUE(c.Connect(port));
            ASSERT_TRUE(tvltest::LogInClient(c, who, password.empty() ? who + "-pw" : password));
            COrderMsg o;
            o.SetRequestKind(MsgReasons::Create);
            o.Acct = acct;
            o.Sym = "MSFT";
            o.Side = 'B';
            o.Qty = 100;
            o.PriceType = static_cast<int>(PriceTypes::Lmt);
            o.LmtPrice = 1.0;
            o.Tif = 'D';
            o.TempId = "R1";
            ASSERT_TRUE(c.Send(o));
            auto added = tvltest::TestClient::As<COrderUpdateMsg>(c.ReceiveType(MsgTypes::OrderUpdateMsg));
            ASSERT_TRUE(added) << who << "'s buy was not taken";
            recordId = added->RecordId;
        }();
        return recordId;
    }

    virtual void PlaceOwnOrders() {}

    // The order's status in Zari's cache (-1: not there).
    int CachedStatus(int recordId)
    {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == recordId)
                return o->Status;
        return -1;
    }

    // Whether alice's own connection hears that her order was cancelled.
    bool AliceHearsCancelled()
    {
        for (int i = 0; i < 6; ++i) {
            auto u = tvltest::TestClient::As<COrderUpdateMsg>(
                alice.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(500)));
            if (u && u->RecordId == aliceOrder && u->Status == static_cast<int>(OrderStatus::Canceled))
                return true;
            QApplication::processEvents();
        }
        return false;
    }

    void OpenMonitor()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
        monitor = OpenFrameOf<CSingleMonitorFrame>(global);
        ASSERT_NE(monitor, nullptr);
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    }

    // The monitor's rows of an account.
    int MonitorRowOf(const std::string& acct, int recordId = 0)
    {
        monitor->RefreshNow();
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* r = static_cast<const CTmOrderRow*>(items[i]);
            if (r->Item && r->Item->Acct == acct && (recordId == 0 || r->Item->RecordId == recordId))
                return static_cast<int>(i);
        }
        return -1;
    }

    void OpenPositions()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32784));
        ps = OpenFrameOf<CPositionSummaryFrame>(global);
        ASSERT_NE(ps, nullptr) << "the position window did not open";
        ps->resize(1000, 300);
    }
    QAbstractItemModel* Rows() const { return ps->View()->model(); }
    int PositionRowOf(const QString& acct, const QString& sym) const
    {
        for (int r = 0; r < Rows()->rowCount(); ++r)
            if (Rows()->index(r, kAccountCol).data().toString() == acct &&
                Rows()->index(r, kSymbolCol).data().toString() == sym)
                return r;
        return -1;
    }
    QMenu* PositionRowMenu(int row)
    {
        QTableView* view = ps->View();
        const QRect cell = view->visualRect(Rows()->index(row, kSymbolCol));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
        QMenu* menu = nullptr;
        PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000);
        return menu;
    }
    static QAction* CommandOf(QMenu* menu, unsigned command, const char* property)
    {
        for (QAction* a : menu->actions())
            if ((property ? a->property(property) : a->data()).toUInt() == command)
                return a;
        return nullptr;
    }
};

struct TraderDesk : ManagerDesk {
    TraderDesk() { user = "peer"; }
};

// The manager with "CxlAllByTrader" on, and a resting buy of his own placed under his station
// name before Zari logs in.
struct OwnStationManager : ManagerDesk {
    int bossOrder = 0;
    void SetUp() override
    {
        dir.write("$TvlLast.ini", "[OES-Misc]\r\nCxlAllByTrader=1\r\n");
        ManagerDesk::SetUp();
    }
    void PlaceOwnOrders() override
    {
        tvltest::TestClient own;
        bossOrder = RestABuy(own, server.Cs(), "BOSS", "BOSS-1", "boss-pw");
    }
};

} // namespace

TEST_F(ManagerDesk, TheManagerSeesAndCancelsADeskTradersOrderAndSetsHerOpeningPosition)
{
    ASSERT_TRUE(global.IsManagerMode()) << "the server named a manager station";
    EXPECT_EQ(global.ManagerLoginId(), "BOSS");
    ASSERT_NE(global.ClientCache()->IsKnownAccount("ALICE-1"), nullptr) << "the desk's account is not listed";
    EXPECT_EQ(global.ClientCache()->IsKnownAccount("CAROL-1"), nullptr) << "another desk's account is listed";

    // The monitor lists alice's resting buy.
    ASSERT_NO_FATAL_FAILURE(OpenMonitor());
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf("ALICE-1", aliceOrder) >= 0; })) << "alice's order is not shown";
    monitor->raise();
    tvltest::SaveScreenshot(monitor, "manager_monitor_desk_order");

    // "Cancel Order" from the row menu: the server cancels alice's order, and she hears of it.
    QTableView* view = monitor->View();
    const int row = MonitorRowOf("ALICE-1", aliceOrder);
    const QPoint at = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    bool offered = false;
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* cancel = CommandOf(menu, tvl::monitor::cmd::CancelOrder, nullptr);
        offered = cancel && cancel->isEnabled();
        EXPECT_NE(CommandOf(menu, tvl::monitor::cmd::CancelGroupOrders, nullptr), nullptr)
            << "a manager's row menu holds the group cancel";
        if (!offered) {
            menu->hide();
            return;
        }
        menu->setActiveAction(cancel);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &e);
    ASSERT_TRUE(offered) << "the manager was not offered the cancel";
    EXPECT_TRUE(AliceHearsCancelled()) << "the manager's cancel did not reach alice's order";
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == aliceOrder)
                return o->Status == static_cast<int>(OrderStatus::Canceled);
        return false;
    })) << "the monitor's cache did not hear of the cancel";
    tvltest::SaveScreenshot(monitor, "manager_monitor_desk_cancelled");
    monitor->close();

    // The position window shows alice's carried IBM; "Edit Opening Position" sets it to 700.
    ASSERT_NO_FATAL_FAILURE(OpenPositions());
    ASSERT_TRUE(PumpLive([&] { return PositionRowOf("ALICE-1", "IBM") >= 0; })) << "alice's position is not shown";
    QMenu* menu = PositionRowMenu(PositionRowOf("ALICE-1", "IBM"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(CommandOf(menu, tvl::positions::kNewOpening, "command")->isEnabled());
    QAction* edit = CommandOf(menu, tvl::positions::kEditOpening, "command");
    ASSERT_TRUE(edit && edit->isEnabled()) << "a manager may edit the opening position";
    bool dialogSeen = false;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("ctrlId").toInt() != 254) {
            QTimer::singleShot(20, poll);
            return;
        }
        dialogSeen = true;
        EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 1001)->text(), "ALICE-1");
        tvltest::TypeInto(FindCtrl(dlg, 1758), "700");
        tvltest::TypeInto(FindCtrl(dlg, 1755), "100");
        tvltest::SaveScreenshot(dlg, "manager_opening_position_dialog");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, IDOK), Qt::LeftButton);
    };
    QTimer::singleShot(0, poll);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
    ASSERT_TRUE(PumpLive([&] { return dialogSeen && !QApplication::activeModalWidget(); }, 20000))
        << "the opening position dialog did not run; last box: " << answers.LastText();
    EXPECT_TRUE(PumpLive([&] {
        const int r = PositionRowOf("ALICE-1", "IBM");
        return r >= 0 && Rows()->index(r, kPositionCol).data().toString() == "700";
    })) << "the server's new opening position did not reach the row";
    tvltest::SaveScreenshot(ps, "manager_positions_desk");
}

TEST_F(TraderDesk, ADeskTraderSeesOnlyHisOwnAccountAndGetsNoOpeningPositions)
{
    EXPECT_FALSE(global.IsManagerMode());
    EXPECT_EQ(global.ClientCache()->IsKnownAccount("ALICE-1"), nullptr);

    ASSERT_NO_FATAL_FAILURE(OpenPositions());
    // His own carried IBM shows; the desk's other accounts do not.
    ASSERT_TRUE(PumpLive([&] { return PositionRowOf("PEER-1", "IBM") >= 0; })) << "the trader's own position is missing";
    EXPECT_LT(PositionRowOf("ALICE-1", "IBM"), 0) << "a trader sees a desk colleague's position";
    QMenu* menu = PositionRowMenu(PositionRowOf("PEER-1", "IBM"));
    ASSERT_NE(menu, nullptr);
    for (unsigned command : {tvl::positions::kNewOpening, tvl::positions::kEditOpening})
        if (QAction* a = CommandOf(menu, command, "command"))
            EXPECT_FALSE(a->isEnabled()) << "command " << command << " outside manager mode";
    EXPECT_EQ(CommandOf(menu, tvl::positions::kCancelGroup, "command"), nullptr);
    menu->close();
    tvltest::SaveScreenshot(ps, "trader_positions_own_only");

    // The list that brings his own later order would have brought alice's earlier one.
    ASSERT_NO_FATAL_FAILURE(OpenMonitor());
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf("PEER-1", peerOrder) >= 0; })) << "the trader's own order is missing";
    EXPECT_LT(MonitorRowOf("ALICE-1"), 0) << "a trader sees a desk colleague's order";
    tvltest::SaveScreenshot(monitor, "trader_monitor_own_only");
}

// With the own-station restriction on, the manager's "Cancel All" cancels the orders his station
// placed and leaves those of the desk's traders open.
TEST_F(OwnStationManager, CancelAllTakesOnlyTheOwnStationsOrders)
{
    ASSERT_GT(bossOrder, 0);
    ASSERT_NO_FATAL_FAILURE(OpenMonitor());
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf("BOSS-1", bossOrder) >= 0 && MonitorRowOf("ALICE-1", aliceOrder) >= 0; }))
        << "the monitor does not show both orders";
    QTableView* view = monitor->View();
    const int row = MonitorRowOf("ALICE-1", aliceOrder);
    const QPoint at = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    bool offered = false;
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* all = CommandOf(menu, tvl::monitor::cmd::CancelAll, nullptr);
        offered = all && all->isEnabled();
        if (!offered) {
            menu->hide();
            return;
        }
        menu->setActiveAction(all);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    answers.Queue(IDYES); // the question before a mass cancel, when it is asked
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &e);
    ASSERT_TRUE(offered) << "Cancel All was not offered";
    ASSERT_TRUE(PumpLive([&] { return CachedStatus(bossOrder) == static_cast<int>(OrderStatus::Canceled); }))
        << "the station's own order was not cancelled; last box: " << answers.LastText();
    // alice's order stays open: nothing of hers reaches her connection.
    EXPECT_FALSE(alice.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(300)))
        << "Cancel All touched a desk trader's order";
    EXPECT_NE(CachedStatus(aliceOrder), static_cast<int>(OrderStatus::Canceled));
    EXPECT_NE(CachedStatus(peerOrder), static_cast<int>(OrderStatus::Canceled));
    monitor->RefreshNow();
    tvltest::SaveScreenshot(monitor, "manager_monitor_own_station_cancel_all");
}

// The manager's "Quick Fill..." books 40 of alice's resting buy by hand against contra GS: the
// server applies the fill to her order, and the monitor's record shows it.
TEST_F(ManagerDesk, QuickFillBooksATradeAgainstADeskTradersOrder)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitor());
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf("ALICE-1", aliceOrder) >= 0; })) << "alice's order is not shown";
    QTableView* view = monitor->View();
    const int row = MonitorRowOf("ALICE-1", aliceOrder);
    const QPoint at = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    bool offered = false, dialogSeen = false;
    std::string qtyAfterSpin;
    double priceStep = 0;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("ctrlId").toInt() != 259) {
            QTimer::singleShot(20, poll);
            return;
        }
        dialogSeen = true;
        // The spins beside the quantity and the price: the quantity stays within the order's
        // leaves, the price moves by the increment.
        auto* qtySpin = FindCtrlAs<tvl::dialogs::CSpinButtons>(dlg, 1155);
        auto* priceSpin = FindCtrlAs<tvl::dialogs::CSpinButtons>(dlg, 1597);
        if (qtySpin && priceSpin) {
            auto* price = FindCtrlAs<QLineEdit>(dlg, 1586);
            const double before = price->text().toDouble();
            qtySpin->Press(1);
            qtyAfterSpin = FindCtrlAs<QLineEdit>(dlg, 1584)->text().toStdString();
            priceSpin->Press(1);
            priceStep = price->text().toDouble() - before;
        }
        tvltest::TypeInto(FindCtrl(dlg, 1584), "40");
        tvltest::TypeInto(FindCtrl(dlg, 1027), "GS");
        tvltest::SaveScreenshot(dlg, "manager_quick_fill_dialog");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, IDOK), Qt::LeftButton);
    };
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* fill = CommandOf(menu, tvl::monitor::cmd::QuickFill, nullptr);
        offered = fill && fill->isEnabled();
        if (!offered) {
            menu->hide();
            return;
        }
        QTimer::singleShot(0, poll);
        menu->setActiveAction(fill);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &e);
    ASSERT_TRUE(offered) << "the manager was not offered the quick fill";
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == aliceOrder)
                return o->CumExecQty == 40 && o->LvsQty == 60;
        return false;
    })) << "the quick fill was not booked; dialog seen " << dialogSeen << ", last box: " << answers.LastText();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(qtyAfterSpin, "100") << "the quantity spin is missing or passed the order's leaves";
    EXPECT_NEAR(priceStep, 0.01, 1e-9) << "the price spin is missing or does not step by the increment";
    monitor->RefreshNow();
    tvltest::SaveScreenshot(monitor, "manager_monitor_quick_fill_booked");
}

// The options chain of a manager station takes no position messages (its desk's would reach it),
// only the account updates; a trader's chain takes those of his account.
namespace {
// Whether the window is among those registered for the account's messages of the type.
bool Registered(CGlobal& global, const CRegBase* window, const std::string& acct, MsgTypes type)
{
    bool found = false;
    global.RegTable().ForEachEntry([&](const CRegEntry& e) {
        if (e.m_strKey == acct && e.m_nMsgType == type)
            for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
                found = found || d->m_pWindow == window;
    });
    return found;
}
} // namespace

TEST_F(ManagerDesk, TheManagersOptionsChainTakesNoPositionMessages)
{
    ASSERT_TRUE(global.IsManagerMode());
    ASSERT_TRUE(ClickMenuCommand(frame, 33167));
    auto* chain = OpenFrameOf<tvl::optchain::COptionsChainFrame>(global);
    ASSERT_NE(chain, nullptr) << "the options chain did not open";
    int accounts = 0;
    for (const char* acct : {"BOSS-1", "ALICE-1", "PEER-1"}) {
        if (global.ClientCache()->IsKnownAccount(acct) == nullptr)
            continue;
        ++accounts;
        EXPECT_FALSE(Registered(global, chain, acct, MsgTypes::PositionMsg)) << acct;
        EXPECT_TRUE(Registered(global, chain, acct, MsgTypes::AcctUpdateMsg)) << acct;
    }
    EXPECT_GT(accounts, 0);
}

TEST_F(TraderDesk, ATradersOptionsChainTakesHisPositionMessages)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33167));
    auto* chain = OpenFrameOf<tvl::optchain::COptionsChainFrame>(global);
    ASSERT_NE(chain, nullptr) << "the options chain did not open";
    EXPECT_TRUE(Registered(global, chain, "PEER-1", MsgTypes::PositionMsg));
    EXPECT_TRUE(Registered(global, chain, "PEER-1", MsgTypes::AcctUpdateMsg));
}
