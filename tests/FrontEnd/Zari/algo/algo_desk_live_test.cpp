// The algo window working a desk order as a desk trader meets it: Zari's own start-up against the
// test server program on 127.0.0.1, a client's order dragged from the desk window onto the algo
// window, a LIME VWAP child sent for it on the wire, the client's cancel unlinking the window; and a
// hotkey button put on the bar with the editor from the window's menu, which sends its order.
#include "FrontEnd/Zari/algo/ui/AlgoBars.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/PriceTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Boss and alice share group D1. The fixture logs in with these same names and passwords, so they
// have to change together.
constexpr const char* kDeskUsers = "[Users]\n"
                                   "boss=boss-pw\nalice=alice-pw\n"
                                   "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=3\n"
                                   "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

// Alice's order is on the server before Zari starts, and aliceOrder keeps the record id the server
// gave it, which ties the desk row, the child order and the cancel together.
struct AlgoDeskLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;
    int aliceOrder = 0;

    // A Create sends 900 at a limit of 100 and passes record id 0, as the server has yet to number
    // it. Other kinds send zero quantity and price and name the order by its record id.
    bool AliceSends(MsgReasons kind, int recordId)
    {
        COrderMsg o;
        o.SetRequestKind(kind);
        o.Acct = "ALICE-1";
        o.Sym = "MSFT";
        o.Side = 'B';
        o.Qty = kind == MsgReasons::Create ? 900 : 0;
        o.PriceType = static_cast<int>(kind == MsgReasons::Create ? PriceTypes::Lmt : PriceTypes::Unknown);
        o.LmtPrice = kind == MsgReasons::Create ? 100.0 : 0.0;
        o.Tif = 'D';
        o.Dest = "HARBOR";
        o.TempId = "D1";
        o.RecordId = recordId;
        return alice.Send(o);
    }

    void SetUp() override
    {
        // The log path, the users file and the cache switch are set before the server and Zari
        // start, since both start with them.
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        server.extraArgs = {"--users", dir.write("users.ini", kDeskUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        ASSERT_TRUE(AliceSends(MsgReasons::Create, 0));
        // The server's update is the proof that the order was taken, and the only source of its
        // record id.
        auto added = tvltest::TestClient::As<COrderUpdateMsg>(alice.ReceiveType(MsgTypes::OrderUpdateMsg));
        ASSERT_TRUE(added) << "alice's desk order was not taken";
        aliceOrder = added->RecordId;
        ASSERT_GT(aliceOrder, 0);
        // From here on the login is boss's: Zari is started as the desk trader while alice stays
        // connected as a separate client.
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // The log is read afresh on each call, so a wait that polls Wire() sees orders as they arrive.
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    // Gives null when the menu has no such command or when no algo window opens within the wait.
    CAlgoFrame* OpenAlgo()
    {
        if (!tvltest::ClickMenuCommand(frame, 33109))
            return nullptr;
        CAlgoFrame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<CAlgoFrame>(global)) != nullptr; });
        return w;
    }
};

// Looks one level deep in the menu bar for the action whose data holds the command id. An action
// without data reads as 0, so 0 is not a usable id.
QAction* AlgoMenuItem(CAlgoFrame* w, int id)
{
    for (QAction* top : w->menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->data().toInt() == id)
                    return a;
    return nullptr;
}

// Setting the index in code does not raise activated, which Qt keeps for a user's choice, so it is
// emitted by hand to make the window react as to a click.
void PickIn(QComboBox* box, const char* text)
{
    const int at = box->findText(text);
    ASSERT_GE(at, 0) << text;
    box->setCurrentIndex(at);
    emit box->activated(at);
}

TEST_F(AlgoDeskLive, ADeskOrderDraggedInIsWorkedByAnAlgoChildAndUnlinkedWhenTheClientCancels)
{
    // The desk window lists alice's order; the trader drags it onto the algo window.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32941));
    CDeskFrame* desk = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 5000));
    // The order list fills from messages after the window opens, so the row is waited for before
    // it is selected.
    ASSERT_TRUE(PumpLive([&] { return desk->OrderView()->List().RowOf(aliceOrder) >= 0; }, 10000));
    desk->OrderView()->Grid()->selectRow(desk->OrderView()->List().RowOf(aliceOrder));
    const std::string dragged = desk->OrderView()->DragText();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(dragged.rfind("_TVL~", 0), 0u) << dragged;

    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    w->resize(720, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    CAlgoView* v = w->View();
    // The data object is shared by the enter and the drop event and has to outlive both.
    QMimeData data;
    data.setText(QString::fromStdString(dragged));
    const QPoint at = v->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &drop);

    // sendEvent runs the drop handler before it returns, so the link can be checked without a
    // wait.
    ASSERT_TRUE(w->DeskLink()) << "box: " << answers.LastText();
    QComboBox* list = w->DeskBar()->Combo();
    ASSERT_EQ(list->count(), 1);
    EXPECT_NE(list->itemText(0).toStdString().find("BUY 900 (900) MSFT"), std::string::npos)
        << list->itemText(0).toStdString();
    EXPECT_TRUE(w->DeskBar()->isVisible());
    EXPECT_FALSE(v->SymbolBox()->isEnabled()) << "the desk order's symbol is the window's";
    EXPECT_EQ(v->Symbol(), "MSFT");
    EXPECT_EQ(v->SideCode(), 'B');
    EXPECT_EQ(v->Account(), "ALICE-1");
    // The quote comes over the connection after the drop has returned, so it needs a wait of its
    // own.
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "MSFT"; }, 5000)) << "no MSFT quote";

    // A LIME VWAP child for 300, sent with the send button.
    PickIn(v->DestBox(), "LIME");
    PickIn(v->StrategyBox(), "VWAP");
    v->SetQty("300");
    v->SetPrice("MKT");
    v->TifBox()->setCurrentIndex(v->TifBox()->findText("DAY"));
    answers.SetDefault(IDYES);
    // The log may already hold orders, so the child is recognised by the count growing.
    const std::size_t before = Wire().size();
    QTest::mouseClick(v->SendButton(), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; }, 10000)) << "nothing sent; box: " << answers.LastText();
    const std::string child = Wire().back();
    // Field 378 names the parent: the child has to carry the record id of alice's order.
    EXPECT_NE(child.find("~378=" + std::to_string(aliceOrder) + "~"), std::string::npos) << child;
    const auto flags = child.find("~323=");
    ASSERT_NE(flags, std::string::npos) << child;
    // The 5 skips "~323=", and atoi stops at the next '~'. Both 0x1000000, the desk child's bit,
    // and 0x4000 must be set; other bits are ignored.
    EXPECT_EQ(std::atoi(child.c_str() + flags + 5) & 0x1004000, 0x1004000) << child;
    EXPECT_NE(child.find("~29=MSFT~"), std::string::npos) << child;
    EXPECT_NE(child.find("~366=VWAP~"), std::string::npos) << child;
    w->raise();
    tvltest::SaveScreenshot(w, "algo_desk_order_live");

    // Alice cancels her order: the window lets it go and empties its symbol.
    ASSERT_TRUE(AliceSends(MsgReasons::Cancel, aliceOrder));
    EXPECT_TRUE(PumpLive([&] { return list->count() == 0; }, 10000)) << "the cancelled desk order stayed listed";
    EXPECT_EQ(w->ChosenDeskOrder(), 0);
    EXPECT_EQ(v->Symbol(), "");
}

// The station's F9 hotkey buys 100 at once (the sending kind, an algo hotkey for LIME VWAP).
struct AlgoHkLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        // The trader's accounts name a commission schedule.
        server.extraArgs = {"--users",
                            dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nCommSchedule=TIERX\n").string()};
        CHotKeyRow buy;
        buy.CommandId = 11000;
        // 0x78 is the virtual key of F9.
        buy.VirtualKey = 0x78;
        buy.Kind = hk::kKindOrder;
        buy.IsAlgo = true;
        // Route 1 makes the hotkey send at once instead of staging its order in the window.
        buy.Route = 1;
        buy.Action = 1;
        buy.Quantity = 100;
        buy.Destination = "LIME";
        buy.Strategy = "VWAP";
        buy.Account = "Current";
        buy.Tif = "DAY";
        buy.LimitBase = "MKT";
        // "Current" leaves the symbol, like the account, to the window, which is why the test
        // fills both in before it presses the button.
        buy.Symbol = "Current";
        buy.Name = "Buy 100 VWAP";
        // The hotkeys have to be in place before the base SetUp, which starts Zari and logs it in.
        UseStationHotKeys(hk::EncodeHotKeyText(buy.Format() + "\n"));
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
};

TEST_F(AlgoHkLive, AHotkeyButtonAddedWithTheEditorSendsItsOrder)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33109));
    CAlgoFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAlgoFrame>(global)) != nullptr; }));
    w->resize(720, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_FALSE(w->HotkeyBar()->isVisible()) << "a new window starts without its hotkey bar";
    QAction* edit = AlgoMenuItem(w, 33218);
    ASSERT_NE(edit, nullptr) << "no hotkey-button editor in the window's menus";
    ASSERT_NE(AlgoMenuItem(w, 33220), nullptr);

    // The editor offers the station's algo hotkey; the trader adds it and presses OK.
    bool ran = false;
    // The editor is modal, so trigger() below does not return until it closes. The timer works the
    // dialog from inside that nested event loop.
    auto* poll = new QTimer(w);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, w, [&, poll] {
        auto* d = qobject_cast<tvl::dialogs::CHkButtonBarDlg*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // The timer stops before the dialog is touched, since the steps below may run events and a
        // second tick would start them again.
        poll->stop();
        poll->deleteLater();
        ran = true;
        auto* offered = FindCtrlAs<QListWidget>(d, 2095);
        ASSERT_NE(offered, nullptr);
        ASSERT_EQ(offered->count(), 1);
        EXPECT_EQ(offered->item(0)->text().toStdString(), "Buy 100 VWAP");
        offered->setCurrentRow(0);
        QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1090), Qt::LeftButton);
        tvltest::SaveScreenshot(d, "algo_hotkey_editor_live");
        QTest::mouseClick(FindCtrlAs<QPushButton>(d, IDOK), Qt::LeftButton);
    });
    poll->start();
    edit->trigger();
    ASSERT_TRUE(ran) << "no hotkey-button editor came up";
    CAlgoHkButtonBar* bar = w->HotkeyBar();
    ASSERT_TRUE(bar->isVisible());
    QPushButton* button = bar->Button(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Buy 100 VWAP");

    // The symbol and account typed, the button pressed: the order goes at once.
    QComboBox* symbol = w->View()->SymbolBox();
    // Return takes the typed symbol, which in turn asks for its quote; the button is pressed only
    // once that quote is in.
    symbol->setFocus();
    QTest::keyClicks(symbol->lineEdit(), "MSFT");
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "MSFT"; }, 5000)) << "no MSFT quote";
    QComboBox* acct = w->View()->AcctBox();
    // The first account is chosen only when the window has not already filled one in.
    if (acct->currentText().isEmpty() && acct->count() > 0)
        acct->setCurrentIndex(0);
    answers.SetDefault(IDYES);
    const std::size_t before = Wire().size();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; }, 10000)) << "nothing sent; box: " << answers.LastText();
    const std::string sent = Wire().back();
    EXPECT_NE(sent.find("~29=MSFT~"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~366=VWAP~"), std::string::npos) << sent;
    // Only the value is looked for, so the check does not depend on which field carries the
    // schedule.
    EXPECT_NE(sent.find("=TIERX~"), std::string::npos) << "the account's commission schedule: " << sent;
    w->raise();
    tvltest::SaveScreenshot(w, "algo_hotkey_bar_live");

    // Saved with the window; hidden with its command.
    w->SaveSettings(1);
    // The command switches the bar over: it is showing here, so it goes.
    w->OnCommand(33220);
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
