// The monitor window driven by scripted order and trade messages: registration, live rows in each
// list, trade notices, prior-date paging through a recording shell, settings saved on close, the
// settings sheet, copy and printing, with screenshots of each list and of the sheet.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "FrontEnd/Zari/monitor/MonitorShell.h"
#include "FrontEnd/Zari/monitor/ui/MonitorSettingsSheet.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/OrderDialogs.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/HeaderCtrl.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

// Plays the application around the window. Calls that would send, sound or open something are
// written down in public members, and questions are answered from members that a test can change
// while the frame is running.
struct RecordingShell : IMonitorShell {
    // Left empty, there are no allocation choices to report; one test fills it before saving the
    // window.
    std::optional<MonitorAllocationKeys> allocation;
    std::optional<MonitorAllocationKeys> AllocationKeys() const override { return allocation; }
    std::vector<int> histories;
    void OpenOrderHistory(std::uint32_t, int recordId, char) override { histories.push_back(recordId); }
    std::vector<int> types;
    std::vector<std::string> keys;
    // The parts of a list request that the paging tests compare: the day, the record id to
    // continue after and the instrument class. The window id and the last argument are dropped.
    struct Request {
        std::string date;
        int recordId;
        char cls;
    };
    std::vector<Request> orderRequests, tradeRequests;
    int beeps = 0;
    std::vector<std::string> sounds, popups;
    // Server time stands still until a test moves it, so the age of a cancel can be set to the
    // second.
    std::time_t now = 0;
    std::vector<int> cancels;
    std::vector<double> replaces;
    // Just the new limit price is kept, as the price tests compare nothing else.
    void SendReplace(std::uint32_t, const COrderUpdateItem&, double lmt, double, int) override { replaces.push_back(lmt); }
    void SendCancel(std::uint32_t, int recordId, const std::string&, char, char) override { cancels.push_back(recordId); }
    std::vector<int> sent;  // record ids of the orders sent through the gate
    // Orders that leave through this call are recorded apart from SendCancel, so a test can tell
    // which of the two ways a command took.
    std::string SendOrder(std::uint32_t, COrderMsg& order, bool) override {
        sent.push_back(order.RecordId);
        return "T1";
    }

    // Each call replaces the lists of the one before, so a test sees the latest registration and
    // not a sum of them.
    void RegisterKeys(std::uint32_t, const std::vector<int>& t, const std::vector<std::string>& k, bool) override {
        types = t;
        keys = k;
    }
    void RequestTradeList(std::uint32_t, const std::string& d, int id, char c, int) override {
        tradeRequests.push_back({d, id, c});
    }
    void RequestOrderList(std::uint32_t, const std::string& d, int id, char c, int) override {
        orderRequests.push_back({d, id, c});
    }
    std::string TraderId() const override { return "TRADER1"; }
    std::time_t ServerNow() const override { return now; }
    bool ExitForced() const override { return false; }
    void Beep() override { ++beeps; }
    void PlaySound(const std::string& f) override { sounds.push_back(f); }
    void ShowTradePopup(const std::string& text, char) override { popups.push_back(text); }
    std::map<std::string, std::string> settings;  // shared settings by key
    // DSK1 is the one destination that maps to another name. It lets a test make a desk order
    // without changing how other destinations, such as ARCA, behave.
    std::string RealDest(const std::string& d, char) const override { return d == "DSK1" ? "DESK" : d; }
    // Looks up by key alone and ignores the first argument, so a test need not know where a
    // setting is kept. A key that is not set gives the caller's default.
    std::string GlobalSetting(const std::string&, const std::string& key, const std::string& def) const override {
        const auto it = settings.find(key);
        return it != settings.end() ? it->second : def;
    }
};

// Years count from 1900 and months from zero, so 126, 0 and 5 make 5 January 2026. timegm reads
// the fields as UTC, which keeps the value the same in any time zone of the test machine.
std::time_t Today10() {
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 0;
    tm.tm_mday = 5;
    tm.tm_hour = 10;
    return timegm(&tm);
}

// Holds a running frame with everything it works on. Members are destroyed in reverse order, so
// the frame goes before the shell, data, clock and cached items whose addresses it was given; keep
// it declared after them.
class MonitorFrameTest : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    CMonitorTextSource texts;
    tvltest::FakeMonitorData data;
    RecordingShell shell;
    tvltest::FakeCacheHost cacheHost;
    tvl::FakeClock clock;
    // The items are held by pointer so that their addresses stay the same when the vector grows:
    // the frame is handed those addresses and its rows read from the items.
    std::vector<std::unique_ptr<COrderUpdateItem>> cacheOrders;
    std::vector<std::unique_ptr<CTradeUpdateItem>> cacheTrades;
    std::unique_ptr<CSingleMonitorFrame> frame;
    std::string file;

    void SetUp() override {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        // The clock and the shell's server time start at the same moment, 10:00:00, and the times
        // in the messages are chosen relative to it.
        clock.SetWall(Today10());
        shell.now = Today10();
        data.AddAccount("ACC1", "G1", "BG1", "BO1");
        // An account without a name, placed between two real ones. The registration test expects
        // it to be left out of the keys.
        data.AddAccount("", "", "", "");
        data.AddAccount("ACC2", "G2", "BG2", "BO2");
        // Marks orders and trades as complete for the four classes before the frame is created and
        // started.
        for (char c : {'E', 'F', 'O', 'X'})
            data.ordersComplete[c] = data.tradesComplete[c] = true;
        file = (dir.path() / "Win.ini").string();
        MonitorFrameArgs args;
        args.shell = &shell;
        args.data = &data;
        args.texts = &texts;
        args.clock = &clock;
        args.instance = 1;
        args.settingsFile = file;
        // The prior date is the Friday before Monday 5 January. Orders and trades dated 20260102
        // therefore belong to the prior day, and older ones to neither day.
        args.priorDate = "20260102";
        args.cacheHost = &cacheHost;
        // The factory returns a more general type, so the result is cast to the frame class, and
        // the unique_ptr takes over its ownership.
        frame.reset(static_cast<CSingleMonitorFrame*>(CreateSingleMonitorFrame(args)));
        frame->resize(900, 300);
        frame->show();
        // Start-up comes last, once the arguments are complete and the window is showing.
        frame->StartUp();
    }

    // Acts as the order cache: it updates or adds the cached item first and then hands both
    // message and item to the frame. The message is taken by value so that its type can be set
    // without touching the caller's copy.
    void PushOrder(COrderUpdateMsg m, int type = 19) {
        m.MsgType = type;
        COrderUpdateItem* item = nullptr;
        // An item with the same record id is reused, so a second push changes the order that its
        // row already points to. An acknowledged order arrives under a new id and therefore gets
        // an item of its own.
        for (auto& o : cacheOrders)
            if (o->RecordId == m.RecordId)
                item = o.get();
        if (item == nullptr) {
            cacheOrders.push_back(std::make_unique<COrderUpdateItem>());
            item = cacheOrders.back().get();
        }
        // The cast picks out the data part that message and item have in common, so the assignment
        // copies that part and leaves the rest of the item alone. The instrument is set
        // separately.
        static_cast<tvl::msg::orders::OrderUpdateData&>(*item) = m;
        item->Instrument = m.Instrument;
        frame->OnSubscribedData(&m, item);
        // Brings the rows up to date at once, so tests can count them without waiting for a timer.
        frame->RefreshNow();
    }
    // Unlike PushOrder, this adds a new cached item for each call, even when a record id comes
    // twice.
    void PushTrade(CTradeUpdateMsg m, int type = 20) {
        m.MsgType = type;
        cacheTrades.push_back(std::make_unique<CTradeUpdateItem>());
        CTradeUpdateItem* item = cacheTrades.back().get();
        static_cast<tvl::msg::trades::TradeUpdateData&>(*item) = m;
        item->Instrument = m.Instrument;
        frame->OnSubscribedData(&m, item);
        frame->RefreshNow();
    }
    // Builds an order that is consistent in itself: the executed quantity is what the leaves
    // quantity lacks of the total. For 200 with 150 left, 50 are executed.
    static COrderUpdateMsg Order(int id, const char* sym, char side, int qty, int lvs, int status = 0) {
        COrderUpdateMsg m;
        m.RecordId = id;
        m.Acct = "ACC1";
        m.Sym = sym;
        m.Side = side;
        m.Qty = qty;
        m.LvsQty = lvs;
        m.CumExecQty = qty - lvs;
        m.Status = status;
        m.PriceType = 5;
        // The price depends on the id so that a replace shows which order it was for: order 5 has
        // 15.50 and order 7 has 17.50.
        m.LmtPrice = 10.5 + id;
        m.Dest = "ARCA";
        m.OrderTime = "20260105093000";
        // One second before the fixture's clock. Tests that depend on how long ago a cancel was
        // sent set their own time.
        m.UpdateTime = "20260105095959";
        m.MsgConfirm = 'X';
        return m;
    }
    int Rows() const { return frame->View()->model()->rowCount(); }
};

// The two named accounts are registered, and the one with the empty name is not. The types are
// compared in order as well, so adding or moving one means changing this list.
TEST_F(MonitorFrameTest, RegistersEveryAccountForTheMonitorTypes) {
    EXPECT_EQ(frame->GetWindowKind(), 156);
    EXPECT_EQ(shell.types, (std::vector<int>{63, 143, 19, 20, 144, 145, 130, 131, 146, 147}));
    EXPECT_EQ(shell.keys, (std::vector<std::string>{"ACC1", "ACC2"}));
}

// The average price shows the station's decimals for it and money its cents only while the shared
// switch is on; both follow a change of the shared settings.
TEST_F(MonitorFrameTest, TheAveragePriceAndMoneyCellsFollowTheSharedNumberSettings) {
    COrderUpdateMsg m = Order(1, "IBM", 'B', 100, 50);
    m.AvgExecPrice = 10.123456;
    m.Real = 1234.5;
    PushOrder(m);
    // Find gives a pointer to the stored row pointer, so both levels are checked before the lambda
    // below uses the row.
    auto* row = frame->Model().OrderRows.Find("1");
    ASSERT_TRUE(row != nullptr && *row != nullptr);
    // Formats the cell anew at each call from the model's present cell settings, so the same
    // lambda serves before and after the change.
    auto cell = [&](int id) { return OrderCellText(**row, id, frame->Model().Cells()); };
    EXPECT_EQ(cell(19), "10.1235");
    const std::string withCents = cell(219);
    EXPECT_NE(withCents.find(".50"), std::string::npos) << withCents;
    // Changing the shell's settings does nothing by itself; the frame reads them again in the
    // OnSettingsChanged call that follows. 10.123456 then goes from four decimals, 10.1235, to
    // two, 10.12.
    shell.settings = {{"AvgPricePrec", "2"}, {"Decimals", "0"}};
    frame->OnSettingsChanged(0, 0);
    EXPECT_EQ(cell(19), "10.12");
    // With the switch off there must be no decimal point left at all.
    EXPECT_EQ(cell(219).find('.'), std::string::npos) << cell(219);
}

TEST_F(MonitorFrameTest, OrdersAppearFillAndMoveBetweenTheLists) {
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    PushOrder(Order(2, "MSFT", 'S', 200, 150, 10));
    COrderUpdateMsg pending = Order(3, "AAPL", 'T', 300, 300, 1);
    pending.UpdateTime = "20260105100000";  // cancel sent just now
    PushOrder(pending);
    COrderUpdateMsg old = Order(4, "SPY", 'B', 50, 0, 2);
    // Dated on the prior day and completely filled. It counts among all orders but must not show
    // in the open list.
    old.OrderTime = "20260102150000";
    PushOrder(old, 144);
    // Not acknowledged yet: the record id is 0, and the temporary id is the one thing that
    // identifies it.
    COrderUpdateMsg unacked = Order(0, "QQQ", 'B', 10, 10);
    unacked.TempId = "T-9";
    PushOrder(unacked);
    EXPECT_EQ(Rows(), 5);
    tvltest::SaveScreenshot(frame.get(), "monitor_all_orders");

    frame->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(frame->Model().CurrentList, kOpenOrders);
    EXPECT_EQ(Rows(), 4) << "the filled order is not open";
    // The same record id with nothing left to execute. The row must leave the open list, which
    // goes from four rows to three.
    PushOrder(Order(1, "IBM", 'B', 100, 0, 2));  // fills
    EXPECT_EQ(Rows(), 3);
    tvltest::SaveScreenshot(frame.get(), "monitor_open_orders");
    EXPECT_NE(frame->GetStatusBar()->GetPaneText(1).toStdString().find('3'), std::string::npos);

    // The acknowledgement brings a real record id with the same temporary id. The frame has to
    // match on the temporary id, or the order would show twice.
    COrderUpdateMsg acked = Order(9, "QQQ", 'B', 10, 10);
    acked.TempId = "T-9";
    PushOrder(acked);
    EXPECT_EQ(Rows(), 3) << "the acknowledgement keeps one row";
    // After the match the row is found under the text of its new record id.
    EXPECT_TRUE(frame->Model().OrderRows.Contains("9"));
}

// Leaves of 100 play the partial sound and leaves of 0 the full one, so the order of the recorded
// sounds shows which trade caused which.
TEST_F(MonitorFrameTest, TradesNotifyByTheirLeavesQuantity) {
    frame->Settings().TradeSound = true;
    frame->Settings().TradeWav = "full.wav";
    frame->Settings().PartialTradeWav = "part.wav";
    frame->Settings().TradePopup = true;
    frame->Tabs()->setCurrentIndex(2);
    CTradeUpdateMsg t;
    t.RecordId = 11;
    t.Acct = "ACC1";
    t.Sym = "IBM";
    t.Side = 'B';
    t.Qty = 100;
    t.LvsQty = 100;
    t.ExecPrice = 101.25;
    t.TradeTime = "20260105100000";
    t.LogMsg = "Bought 100 IBM";
    PushTrade(t);
    // The message is reused with a few fields changed; what is not set again, such as the account
    // and the price, stays as it was for the first trade.
    t.RecordId = 12;
    t.Side = 'S';
    t.LvsQty = 0;
    t.Sym = "MSFT";
    t.ClearFlag = false;
    PushTrade(t, 145);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"part.wav", "full.wav"}));
    EXPECT_EQ(shell.popups.size(), 2u);
    // A trade of an earlier day that is not the prior date goes to no list but still notifies.
    t.RecordId = 13;
    t.TradeTime = "20251201100000";
    PushTrade(t);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(shell.sounds.size(), 3u);
    tvltest::SaveScreenshot(frame.get(), "monitor_trades");

    frame->View()->selectAll();
    const std::string copy = frame->CopySelection();
    EXPECT_NE(copy.find("IBM"), std::string::npos);
    // Two selected trades give two line ends, one for each row, so the copied text has no heading
    // line.
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 2);
    frame->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), copy);
}

// A received trade notifies only when the filter passes it, tested on the update itself: its amount
// is its quantity times its price.
TEST_F(MonitorFrameTest, ANewTradeNotifiesByTheFiltersTestOfTheUpdate) {
    frame->Settings().TradeBeep = true;
    // The condition is amount greater than 5000. The first trade, 100 x 101.25 = 10125, passes and
    // beeps; the second, 10 x 101.25 = 1012.50, does not.
    auto amount = std::make_unique<CFilterItem>();
    amount->m_nKind = 1;
    amount->m_nOperator = 3;  // ">"
    amount->m_dNumber = 5000;
    ASSERT_NE(frame->Filter(), nullptr);
    // The filter takes over ownership of the condition, so the pointer must not be used after this
    // call.
    frame->Filter()->AddCondition(103, std::move(amount));
    CTradeUpdateMsg t;
    t.RecordId = 21;
    t.Acct = "ACC1";
    t.Sym = "IBM";
    t.Side = 'B';
    t.Qty = 100;
    t.ExecPrice = 101.25;
    t.TradeTime = "20260105100000";
    PushTrade(t);
    // The count stays at 1 after the second trade, which shows that the filter is asked for each
    // trade and not once for the list.
    EXPECT_EQ(shell.beeps, 1);
    t.RecordId = 22;
    t.Qty = 10;  // an amount of 1012.50
    PushTrade(t);
    EXPECT_EQ(shell.beeps, 1);
}

// Replies are played in by hand so that the test decides when a page arrives: in time, or after
// the user has gone to another list.
TEST_F(MonitorFrameTest, PriorDateOrdersArePagedAndLeavingTheListStopsThePaging) {
    frame->Tabs()->setCurrentIndex(4);
    ASSERT_EQ(shell.orderRequests.size(), 1u);
    EXPECT_EQ(shell.orderRequests[0].cls, 'E');
    EXPECT_EQ(shell.orderRequests[0].date, "20260102");
    // Answers with n orders numbered from + 1 up to from + n, so reply('E', 0, 250) ends at record
    // 250, the id the next request has to continue from.
    auto reply = [&](char cls, int from, int n) {
        COrderListRplyMsg r;
        r.MsgType = 22;
        r.Instrument = cls;
        r.Date = "20260102";
        // The page size asked for. A reply with 250 records is a full page and more may follow;
        // one with 20 is short and ends the class.
        r.RqstRecordCnt = 250;
        for (int i = 1; i <= n; ++i) {
            auto item = std::make_unique<COrderUpdateItem>();
            item->RecordId = from + i;
            item->Acct = "ACC1";
            item->Sym = "P" + std::to_string(from + i);
            item->Qty = 100;
            item->Side = 'B';
            item->Instrument = cls;
            item->OrderTime = "20260102100000";
            r.OrderUpdateItemList.Add(std::move(item));
        }
        frame->OnReply(&r);
    };
    reply('E', 0, 250);
    // A full page of orders does not bring the next request at once; it goes out with the
    // one-second timer.
    EXPECT_EQ(shell.orderRequests.size(), 1u);
    frame->OnTimer1s();
    ASSERT_EQ(shell.orderRequests.size(), 2u);
    EXPECT_EQ(shell.orderRequests[1].recordId, 250);

    frame->Tabs()->setCurrentIndex(0);  // away while the second page is out
    frame->OnTimer1s();
    // The timer must not ask for further pages while another list is showing.
    EXPECT_EQ(shell.orderRequests.size(), 2u);
    reply('E', 250, 250);  // the late page is dropped
    // Still 250 and not 500: the rows already loaded stay, and the late page is not added to them.
    EXPECT_EQ(frame->Model().PriorOrderRows.size(), 250u);

    frame->Tabs()->setCurrentIndex(4);  // back: the run starts again instead of staying empty
    ASSERT_EQ(shell.orderRequests.size(), 3u);
    // Starting again means asking from record 0. The rows of the broken-off run are dropped, which
    // is why 20 rows and not 270 show below.
    EXPECT_EQ(shell.orderRequests[2].recordId, 0);
    reply('E', 0, 20);
    frame->RefreshNow();
    EXPECT_EQ(Rows(), 20);
    frame->OnTimer1s();
    // The short page finished class E, so the next timer tick asks for class F.
    EXPECT_EQ(shell.orderRequests.back().cls, 'F');
    tvltest::SaveScreenshot(frame.get(), "monitor_prior_orders");
}

TEST_F(MonitorFrameTest, CancelCellPopupAndHeaderTip) {
    COrderUpdateMsg pending = Order(3, "AAPL", 'B', 300, 300, 1);
    pending.UpdateTime = "20260105095955";  // cancel sent 5 seconds ago
    PushOrder(pending);
    PushOrder(Order(5, "IBM", 'B', 100, 40));
    PushOrder(Order(6, "SPY", 'B', 100, 0, 2));
    ASSERT_EQ(Rows(), 3);
    // Looks the row up anew each time, because updates and sorting can move an order. It gives -1
    // when the order is not in the list.
    auto rowOf = [&](int recordId) {
        for (int i = 0; i < Rows(); ++i)
            if (static_cast<const CTmOrderRow*>(frame->Model().Items()[static_cast<std::size_t>(i)])->Item->RecordId == recordId)
                return i;
        return -1;
    };
    EXPECT_FALSE(frame->CancelRow(rowOf(3))) << "a cancel sent less than 10 seconds ago is not sent again";
    EXPECT_FALSE(frame->CancelRow(rowOf(6))) << "a filled order has nothing to cancel";
    EXPECT_TRUE(frame->CancelRow(rowOf(5)));
    // The server time is now 10:00:05, exactly 10 seconds after the cancel was sent at 09:59:55.
    // That is enough for a second cancel.
    shell.now += 5;
    EXPECT_TRUE(frame->CancelRow(rowOf(3)));
    // The two refused attempts must have sent nothing, so just the accepted ones are here, in the
    // order they were made.
    EXPECT_EQ(shell.cancels, (std::vector<int>{5, 3}));

    frame->View()->selectRow(rowOf(5));
    EXPECT_TRUE(frame->PrepareActionPopup(rowOf(5)));
    frame->ActionPopup()->adjustSize();
    frame->ActionPopup()->show();
    tvltest::SaveScreenshot(frame->ActionPopup(), "monitor_action_popup");
    EXPECT_FALSE(FindCtrl(frame->ActionPopup(), 1009)->isEnabled()) << "no change permission in this station";
    EXPECT_TRUE(FindCtrl(frame->ActionPopup(), 1170)->isEnabled());
    frame->ActionPopup()->hide();
    EXPECT_TRUE(frame->MoveRowPrice(rowOf(5), 0, 0.02));
    ASSERT_EQ(shell.replaces.size(), 1u);
    // Order 5 has a limit of 10.5 + 5 = 15.50, and the move adds 0.02.
    EXPECT_DOUBLE_EQ(shell.replaces[0], 15.52);

    // The popup acts on its order even when an update has moved the rows under it meanwhile.
    frame->Model().Options().Gates.Features4 = 0x40000000;
    const int before = rowOf(5);
    ASSERT_TRUE(frame->PrepareActionPopup(before));
    PushOrder(Order(7, "MSFT", 'B', 100, 100));
    // Fatal because the rest proves nothing unless the order has really moved from the row that
    // the popup was prepared for.
    ASSERT_NE(rowOf(5), before) << "the new order comes in above";
    auto* up = qobject_cast<QPushButton*>(FindCtrl(frame->ActionPopup(), 1009));
    ASSERT_TRUE(up != nullptr && up->isEnabled());
    up->click();
    ASSERT_EQ(shell.replaces.size(), 2u);
    // One step up from 15.50. The earlier replace was only recorded and did not change the order,
    // and a price of 17.51 would mean that the popup had followed the row number to order 7.
    EXPECT_DOUBLE_EQ(shell.replaces[1], 15.51);

    frame->View()->selectAll();
    const int qtyColumn = frame->Model().ColumnPosition(6);
    // The tip of the quantity heading adds up the selected rows: 300 + 100 + 100 + 100 = 600.
    EXPECT_NE(frame->HeaderTip(qtyColumn).find("600"), std::string::npos);
    EXPECT_NE(frame->SelectedDragText().find("1=AAPL~2=AAPL~"), std::string::npos);
}

// New orders come in above the selected one: the selection and the current row stay on that
// order, so a cancel goes to it (a kept row number once cancelled whatever moved into its place).
TEST_F(MonitorFrameTest, TheSelectionStaysOnItsOrderWhenUpdatesMoveTheRows) {
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    PushOrder(Order(2, "MSFT", 'B', 200, 200));
    auto rowOf = [&](int recordId) {
        for (int i = 0; i < Rows(); ++i)
            if (static_cast<const CTmOrderRow*>(frame->Model().Items()[static_cast<std::size_t>(i)])->Item->RecordId == recordId)
                return i;
        return -1;
    };
    const int before = rowOf(1);
    // The row is selected as a user would do it, before the two updates that push it down.
    frame->View()->selectRow(before);
    PushOrder(Order(3, "SPY", 'B', 300, 300));
    PushOrder(Order(4, "QQQ", 'B', 400, 400));
    ASSERT_NE(rowOf(1), before) << "the new orders did not move the selected one";
    const QModelIndexList selected = frame->View()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    // The selection and the current index are held separately by Qt, so both must have moved with
    // the order.
    EXPECT_EQ(selected[0].row(), rowOf(1));
    EXPECT_EQ(frame->View()->currentIndex().row(), rowOf(1));
    EXPECT_TRUE(frame->RunCommand(cmd::CancelOrder));
    // This command sends its cancel as an order through SendOrder, so the id is looked for in sent
    // and not in cancels.
    EXPECT_EQ(shell.sent, std::vector<int>{1});
}

// The filter taken from a right-clicked cell keeps the rows with that value, its heading shows
// the condition and the mark; the heading menu's clear brings every row back.
TEST_F(MonitorFrameTest, FilterOnACellAndClearItFromTheHeadingMenu) {
    ASSERT_NE(frame->Filter(), nullptr);
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    PushOrder(Order(2, "MSFT", 'B', 200, 200));
    PushOrder(Order(3, "IBM", 'S', 300, 300));
    ASSERT_EQ(Rows(), 3);
    // The row is found by record id, so the test does not depend on how the list is sorted.
    int msft = -1;
    for (int i = 0; i < Rows(); ++i)
        if (static_cast<const CTmOrderRow*>(frame->Model().Items()[static_cast<std::size_t>(i)])->Item->RecordId == 2)
            msft = i;
    const int symbol = frame->Model().ColumnPosition(8);
    // The filter command takes its cell from this place, which is set here directly instead of by
    // a right click.
    frame->Commands().Env.ClickedRow = msft;
    frame->Commands().Env.ClickedColumn = symbol;
    // The heading is kept as it was before the filter, to show later that its text has changed.
    const std::string heading = frame->View()->model()->headerData(symbol, Qt::Horizontal).toString().toStdString();
    ASSERT_TRUE(frame->RunCommand(cmd::FilterOnCell));
    ASSERT_EQ(Rows(), 1) << "only the MSFT order matches";
    EXPECT_EQ(static_cast<const CTmOrderRow*>(frame->Model().Items()[0])->Item->RecordId, 2);
    auto* header = static_cast<CTvlHeaderCtrl*>(frame->View()->horizontalHeader());
    EXPECT_TRUE(header->GetFiltered(symbol));
    EXPECT_NE(header->GetItemText(symbol).toStdString(), heading);
    tvltest::SaveScreenshot(frame.get(), "monitor_filtered");

    // The heading menu, opened on the symbol heading, holds the window's commands, its filter with
    // the column's items, its view and settings and the window items; its Filter submenu clears the
    // filter, and the filter taken from the cell is a change, offered for saving first (answered No).
    MessageBoxAnswerer answers(IDNO);
    // The middle of the heading in viewport coordinates, so it is still right when the list is
    // scrolled sideways.
    const QPoint at(header->sectionViewportPosition(symbol) + header->sectionSize(symbol) / 2, header->height() / 2);
    std::vector<std::string> titles;
    std::string editText;
    bool editEnabled = false;
    // ShowHeaderMenu does not return until its menu is closed, so everything done in the menu is
    // scheduled beforehand and runs while the menu is open.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        bool closeWindow = false;
        for (QAction* top : menu->actions()) {
            // The window items at the top level carry their number in a property, while the items
            // in the submenus are recognised by their action data.
            closeWindow = closeWindow || top->property("cmdId").toUInt() == 32893;
            if (top->menu() == nullptr)
                continue;
            titles.push_back(top->text().toStdString());
            for (QAction* a : top->menu()->actions()) {
                if (a->data().toUInt() == cmd::FilterEditColumn)
                    editText = a->text().toStdString(), editEnabled = a->isEnabled();
                if (a->data().toUInt() == cmd::FilterClear) {
                    EXPECT_TRUE(a->isEnabled());
                    // Triggered while the menu is open, so the question about the changed filter
                    // comes up and is answered before the menu is closed.
                    a->trigger();
                }
            }
        }
        EXPECT_TRUE(closeWindow);
        // Without this the call below would never come back.
        menu->close();
    });
    frame->ShowHeaderMenu(at);
    EXPECT_EQ(titles, (std::vector<std::string>{texts.ResString(2613), texts.ResString(3804), texts.ResString(3734),
                                                texts.ResString(2614), texts.ResString(2615)}));
    EXPECT_EQ(editText, texts.ResString(3997));
    EXPECT_TRUE(editEnabled) << "the symbol column's own filter item";
    // The No declined to save the filter; it did not stop it from being cleared.
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(header->GetFiltered(symbol));
    EXPECT_EQ(answers.Count(), 1u) << "the changed filter was cleared without a question";
}

// The heading stands in for the title bar: a right-button drag moves the window and opens nothing;
// a right click opens the heading menu for the column pressed.
TEST_F(MonitorFrameTest, TheHeadingMovesTheWindowAndARightClickOpensItsMenu) {
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    QHeaderView* header = frame->View()->horizontalHeader();
    const int symbol = frame->Model().ColumnPosition(8);
    const QPoint at(header->sectionViewportPosition(symbol) + header->sectionSize(symbol) / 2, header->height() / 2);
    QWidget* port = header->viewport();
    const QPoint before = frame->pos();
    QTest::mousePress(port, Qt::RightButton, {}, at);
    // The move event is built by hand so that it reports the right button as held and carries a
    // global position. The position is worked out before the window starts to move.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 30)), port->mapToGlobal(QPointF(at + QPoint(40, 30))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::RightButton, {}, at + QPoint(40, 30));
    // The window has moved by exactly the distance of the pointer, with no threshold taken off.
    EXPECT_EQ(frame->pos(), before + QPoint(40, 30));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";

    // Press and release at the same point count as a click. The menu opens without blocking, so
    // the test can look at it directly after the release.
    QTest::mousePress(port, Qt::RightButton, {}, at);
    QTest::mouseRelease(port, Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    bool editEnabled = false;
    for (QAction* top : menu->actions())
        if (top->menu() != nullptr && top->text().toStdString() == texts.ResString(3804))
            for (QAction* a : top->menu()->actions())
                editEnabled = editEnabled || (a->data().toUInt() == cmd::FilterEditColumn && a->isEnabled());
    EXPECT_TRUE(editEnabled) << "the pressed column's filter item";
    menu->close();
}

TEST_F(MonitorFrameTest, InstrumentBarHidesClassesAndIsSavedWithTheBars) {
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    COrderUpdateMsg fx = Order(2, "EUR/USD", 'B', 100, 100);
    fx.Instrument = 'X';
    PushOrder(fx, 146);
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(frame->IsInstrumentBarShown()) << "hidden without ControlBars";
    // The command switches the bar on, as it was hidden before.
    ASSERT_TRUE(frame->OnMonitorCommand(33354));
    EXPECT_TRUE(frame->IsInstrumentBarShown());
    auto* forex = FindCtrlAs<QCheckBox>(frame.get(), 2325);
    ASSERT_NE(forex, nullptr);
    // A click on the Forex box hides class X, leaving the IBM order. The same choice is later
    // saved as 0.
    forex->click();
    EXPECT_EQ(Rows(), 1);
    tvltest::SaveScreenshot(frame.get(), "monitor_instrument_bar");
    frame->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "ControlBars", "", file.c_str()), "1,1,0,1,1");
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "Forex", "", file.c_str()), "0");
}

// The desk's orders (real destination "DESK") show only while the desk's ShowOrders switch is on,
// as the store holds it at each update.
TEST_F(MonitorFrameTest, DeskOrdersFollowTheDesksShowOrdersSwitch) {
    shell.settings["ShowOrders"] = "0";
    COrderUpdateMsg desk = Order(1, "IBM", 'B', 100, 100);
    // The shell turns DSK1 into DESK, so the order counts as the desk's although its own
    // destination is another text.
    desk.Dest = "DSK1";
    PushOrder(desk);
    PushOrder(Order(2, "MSFT", 'B', 100, 100));
    EXPECT_EQ(Rows(), 1);
    // The frame is not told of this change. The next update of the order must read the switch
    // again and bring the row back.
    shell.settings["ShowOrders"] = "1";
    PushOrder(desk);
    EXPECT_EQ(Rows(), 2);
}

// Every save of the window also writes the shared allocation choices to the global file.
TEST_F(MonitorFrameTest, SavingTheWindowWritesTheAllocationChoicesToTheGlobalFile) {
    MonitorAllocationKeys a;
    a.NewClear = a.AutoBuyToCvr = true;
    a.Template = "halves.tpl";
    shell.allocation = a;
    frame->SaveSettings(1);
    // The path is relative, so the file is looked for in the current directory and not beside the
    // window's own settings file.
    const char* global = ".\\$TvlGlobal.ini";
    const std::pair<const char*, const char*> keys[] = {
        {"AllocOldClear", "0"}, {"AllocNewClear", "1"}, {"AllocNonClear", "0"},
        {"AllocEnforceTotalQty", "0"}, {"AllocAutoBuyToCvr", "1"}, {"Template", "halves.tpl"},
    };
    // The default is a question mark, which matches none of the expected values, so a key that was
    // not written cannot pass as one written with 0.
    for (const auto& [key, value] : keys)
        EXPECT_EQ(GetPrivateProfileString("Allocation", key, "?", global), value) << key;
}

// The menu bar's menu reaches the frame's commands: the instrument bar, the two legends (the
// trade legend under 32841, the order legend under 32843) and the menu bar itself.
TEST_F(MonitorFrameTest, TheMenuBarReachesTheLegendsAndTheBars) {
    QMenuBar* bar = frame->menuBar();
    ASSERT_TRUE(bar->isVisible()) << "shown without ControlBars";
    std::vector<std::string> titles;
    QMenu* menu = nullptr;
    for (QAction* a : bar->actions()) {
        titles.push_back(a->text().toStdString());
        if (a->text().toStdString() == texts.ResString(3734))
            menu = a->menu();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{texts.ResString(2613), texts.ResString(3804), texts.ResString(3734),
                                                texts.ResString(2614)}));
    ASSERT_NE(menu, nullptr);
    // Sends aboutToShow before each search, as opening the menu would, so items and check marks
    // are brought up to date first. Look an item up again after a command instead of keeping its
    // pointer.
    auto item = [&](unsigned id) -> QAction* {
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == id)
                return a;
        return nullptr;
    };
    ASSERT_NE(item(32841), nullptr);
    item(32841)->trigger();
    // The legends are children of the frame and do not block. The first stays open while the
    // second is added, and the later one comes second in the search.
    auto legends = frame->findChildren<CTmAttribLegendDlg*>();
    ASSERT_EQ(legends.size(), 1);
    EXPECT_EQ(legends[0]->windowTitle().toStdString(), texts.ResString(3915));
    EXPECT_EQ(FindCtrlAs<QTableWidget>(legends[0], 1222)->rowCount(), 22);
    item(32843)->trigger();
    legends = frame->findChildren<CTmAttribLegendDlg*>();
    ASSERT_EQ(legends.size(), 2);
    EXPECT_EQ(legends[1]->windowTitle().toStdString(), texts.ResString(3916));

    EXPECT_FALSE(item(33354)->isChecked());
    item(33354)->trigger();
    EXPECT_TRUE(frame->IsInstrumentBarShown());
    EXPECT_TRUE(item(33354)->isChecked());
    ASSERT_TRUE(item(32804)->isChecked());
    item(32804)->trigger();
    EXPECT_FALSE(bar->isVisible());
    frame->SaveSettings(1);
    // The second value is 0 because the menu bar was switched off; with the menu bar showing, the
    // instrument bar test above saves 1 there.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "ControlBars", "", file.c_str()), "1,0,0,1,1");
}

// Enter in the list opens the order history of the one selected row.
TEST_F(MonitorFrameTest, EnterOpensTheHistoryOfTheSelectedOrder) {
    PushOrder(Order(7, "IBM", 'B', 100, 100));
    PushOrder(Order(8, "MSFT", 'B', 100, 100));
    frame->View()->selectRow(1);
    // The expected id is read from the row itself, so the test holds for either order of the two
    // rows.
    const int shown = static_cast<const CTmOrderRow*>(frame->Model().Items()[1])->Item->RecordId;
    QTest::keyClick(frame->View(), Qt::Key_Return);
    EXPECT_EQ(shell.histories, std::vector<int>{shown});
    frame->View()->selectAll();
    QTest::keyClick(frame->View(), Qt::Key_Return);
    // Still the one entry from before: the second Enter opened nothing.
    EXPECT_EQ(shell.histories.size(), 1u) << "two selected rows have no one history";
}

// A trade request of this window that comes back unsent, or whose reply carries reject reasons, is
// reported; an accepted reply is not.
TEST_F(MonitorFrameTest, AReturnedOrRefusedTradeRequestIsReported) {
    MessageBoxAnswerer answers(IDOK);
    // A reply without reject reasons means success and must not open a box.
    CTradeMaintRplyMsg accepted;
    frame->OnReply(&accepted);
    EXPECT_EQ(answers.Count(), 0u);
    CTradeMaintRplyMsg refused;
    refused.AddRejectReason(static_cast<MsgRejectReasons>(1));
    frame->OnReply(&refused);
    // The request message itself comes back in place of a reply, which is how the frame learns
    // that it was not sent.
    CTradeMaintRqstMsg returned;
    frame->OnReply(&returned);
    // One box for the refused reply and one for the returned request. The text checked next
    // belongs to the later of them.
    ASSERT_EQ(answers.Count(), 2u);
    EXPECT_EQ(answers.LastText(), ::LoadResString(3955));
}

// The window's stacking, tab-stop and snap flags are saved as the frame holds them and come back
// with its section.
TEST_F(MonitorFrameTest, TopmostTabStopAndSnapAreKeptWithTheWindow) {
    ASSERT_FALSE(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(frame->OnFrameCommand(CBaseFrame::ID_TOPMOST));
    frame->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "Topmost", "", file.c_str()), "1");
    // The section is written before the second frame is created, because the frame reads its flags
    // at creation. No StartUp call is needed to see them.
    WritePrivateProfileString("SingleMonitor-2", "SnapGroup", "3", file.c_str());
    WritePrivateProfileString("SingleMonitor-2", "Topmost", "1", file.c_str());
    MonitorFrameArgs args;
    args.shell = &shell;
    args.data = &data;
    args.texts = &texts;
    args.clock = &clock;
    args.instance = 2;
    args.settingsFile = file;
    std::unique_ptr<CSingleMonitorFrame> second(static_cast<CSingleMonitorFrame*>(CreateSingleMonitorFrame(args)));
    EXPECT_TRUE(second->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Being topmost must not cost the window its title bar, although both are kept as window
    // flags.
    EXPECT_FALSE(second->windowFlags().testFlag(Qt::FramelessWindowHint));
    second->SaveSettings(2);
    // The snap group was never changed in this window, so saving must write back the value that
    // was read and not a default.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-2", "SnapGroup", "", file.c_str()), "3");
}

// A window saved without its title bar opens without it, and the title bar switch is saved.
TEST_F(MonitorFrameTest, TheTitleBarFollowsControlBarsAndItsSwitchIsSaved) {
    ASSERT_TRUE(frame->OnFrameCommand(CBaseFrame::ID_TITLE_BAR));
    frame->SaveSettings(1);
    // Only the first value is compared: it stands for the title bar, whatever the other bars are
    // set to.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "ControlBars", "", file.c_str()).substr(0, 2), "0,");
    // The first 0 asks for a window without its title bar and is read while the frame is created.
    WritePrivateProfileString("SingleMonitor-3", "ControlBars", "0,1,0,1,0", file.c_str());
    MonitorFrameArgs args;
    args.shell = &shell;
    args.data = &data;
    args.texts = &texts;
    args.clock = &clock;
    args.instance = 3;
    args.settingsFile = file;
    std::unique_ptr<CSingleMonitorFrame> third(static_cast<CSingleMonitorFrame*>(CreateSingleMonitorFrame(args)));
    EXPECT_TRUE(third->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MonitorFrameTest, PriorDateTradesAskForTheNextClassAtOnce) {
    frame->Tabs()->setCurrentIndex(3);
    ASSERT_EQ(shell.tradeRequests.size(), 1u);
    CTradeListRplyMsg r;
    r.MsgType = 24;
    r.Instrument = 'E';
    r.Date = "20260102";
    // Three records against 250 asked for make a short page, which ends class E.
    r.RqstRecordCnt = 250;
    for (int i = 1; i <= 3; ++i) {
        auto t = std::make_unique<CTradeUpdateItem>();
        t->RecordId = i;
        t->Acct = "ACC2";
        t->Sym = "T" + std::to_string(i);
        t->Qty = 10;
        t->Instrument = 'E';
        t->TradeTime = "20260102110000";
        r.TradeUpdateItemList.Add(std::move(t));
    }
    frame->OnReply(&r);
    // No timer tick is needed here: after a short page of trades the request for the next class
    // goes out from within OnReply.
    ASSERT_EQ(shell.tradeRequests.size(), 2u);
    EXPECT_EQ(shell.tradeRequests[1].cls, 'F');
    // Record ids count anew for each class, so class F starts at 0 and does not continue from 3.
    EXPECT_EQ(shell.tradeRequests[1].recordId, 0);
    frame->RefreshNow();
    EXPECT_EQ(Rows(), 3);

    // A pushed trade of the prior date within the pages asked for joins the list.
    CTradeUpdateMsg t;
    t.RecordId = 0;
    t.Acct = "ACC2";
    t.Sym = "LATE";
    t.TradeTime = "20260102120000";
    PushTrade(t);
    EXPECT_EQ(Rows(), 4);
}

TEST_F(MonitorFrameTest, SettingsAreSavedForTheWindowAndAsDefaults) {
    frame->Settings().SkinTheme = 7;
    frame->Settings().LiveSort = true;
    frame->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-1", "SkinTheme", "", file.c_str()), "7");
    // Saving window 1 also writes section 0, which holds the defaults, so the choice is checked in
    // both places between them.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "LiveSort", "", file.c_str()), "1");
    EXPECT_FALSE(GetPrivateProfileString("SingleMonitor-1", "WindowPos", "", file.c_str()).empty());
    EXPECT_FALSE(GetPrivateProfileString("SingleMonitor-1", "AllOrderCols", "", file.c_str()).empty());
}

// Counts the page objects in the bytes of a PDF. A file that is missing or does not start with the
// PDF mark gives 0, which none of the tests takes for a printed document.
std::size_t PdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string t = bytes.str();
    if (t.rfind("%PDF", 0) != 0)
        return 0;
    std::size_t pages = 0;
    // The page tree's /Type /Pages begins with the same text, so it is found too and left out by
    // comparing one character more. A document with one page has one hit of each kind and counts
    // as 1.
    for (std::size_t at = t.find("/Type /Page"); at != std::string::npos; at = t.find("/Type /Page", at + 1))
        if (t.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

// Minimising or maximising from the title bar is reported after the change: the place saved is
// where the window last stood in the normal state, not the maximised or minimised rectangle: the
// frame's corner with the inner size.
TEST_F(MonitorFrameTest, MinimisingOrMaximisingSavesTheNormalPlaceFirst) {
    auto saved = [&] { return GetPrivateProfileString("SingleMonitor-1", "WindowPos", "", file.c_str()); };
    // QRect gives the last pixel inside as right and bottom, so 1 is added to get the edges that
    // are saved. A left of 40 and a width of 700 give 740.
    auto posOf = [](const QRect& g) {
        return std::to_string(g.left()) + " " + std::to_string(g.top()) + " " + std::to_string(g.right() + 1) + " " +
               std::to_string(g.bottom() + 1);
    };
    frame->setGeometry(40, 50, 700, 320);
    QApplication::processEvents();
    // Taken while the window is still in its normal state: the corner includes the window's
    // border, the size does not.
    const QRect normal(frame->frameGeometry().topLeft(), frame->geometry().size());
    frame->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_EQ(saved(), posOf(normal));
    // The defaults in section 0 receive the same place as the window's own section.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "WindowPos", "", file.c_str()), posOf(normal));
    // Back to normal, moved, then minimised: the new place is saved.
    frame->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    frame->setGeometry(90, 60, 650, 300);
    QApplication::processEvents();
    const QRect moved(frame->frameGeometry().topLeft(), frame->geometry().size());
    frame->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(saved(), posOf(moved));
    // Maximised from minimised is not a change from the normal state: nothing new is saved.
    frame->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_EQ(saved(), posOf(moved));
}

TEST_F(MonitorFrameTest, ClosingByTheTraderLeavesTheDefaultsClosingByTheApplicationDoesNot) {
    frame->Settings().SkinTheme = 9;
    // Closing this way saves the window without touching section 0. The frame object lives on, so
    // the test can show it again.
    frame->CloseWindow();
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "SkinTheme", "", file.c_str()), "");
    frame->show();
    // This switch makes the close that follows write the defaults too, as when the application
    // shuts its windows.
    frame->SaveDefaultsOnClose = true;
    frame->close();
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "SkinTheme", "", file.c_str()), "9");
}

TEST_F(MonitorFrameTest, PrintsEveryRowOnAsManyPagesAsNeeded) {
    const std::string pdf = (dir.path() / "monitor.pdf").string();
    ASSERT_TRUE(frame->PrintToPdf(pdf));
    EXPECT_EQ(PdfPages(pdf), 1u) << "an empty list prints one page with its headers";
    // 120 rows are enough to need more than one page.
    for (int i = 1; i <= 120; ++i)
        PushOrder(Order(i, "SYM", 'B', 100, 100));
    ASSERT_TRUE(frame->PrintToPdf(pdf));
    EXPECT_GT(PdfPages(pdf), 1u);
    frame->View()->selectRow(3);
    // The second argument limits the print to the selection, so the one selected row fits on a
    // single page although the list needs several.
    ASSERT_TRUE(frame->PrintToPdf(pdf, true));
    EXPECT_EQ(PdfPages(pdf), 1u);

    // The preview command shows the pages in the print layer's preview: with a row selected, the
    // selection's one page; without, every row's pages.
    auto previewPages = [&] {
        // Starts at -1, so a preview that never opened cannot be taken for a page count.
        int pages = -1;
        // The preview command blocks until its dialog is closed, so the look at it is scheduled
        // first. The delay gives the dialog time to open and lay out its pages.
        QTimer::singleShot(200, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->inherits("QPrintPreviewDialog")) {
                if (auto* v = w->findChild<QPrintPreviewWidget*>())
                    pages = v->pageCount();
                tvltest::SaveScreenshot(w, "monitor_print_preview");
                // Closing the preview lets RunCommand return.
                w->close();
            }
        });
        EXPECT_TRUE(frame->RunCommand(cmd::FilePrintPreview));
        return pages;
    };
    EXPECT_EQ(previewPages(), 1);
    // The print dialog starts on the selection and offers no page range (pages are not chosen).
    int range = -1;
    // Starts as the opposite of what is expected, so the check below fails if the dialog was never
    // seen.
    bool pageRange = true;
    QTimer::singleShot(200, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            range = d->printer()->printRange();
            pageRange = d->testOption(QAbstractPrintDialog::PrintPageRange);
            d->reject();
        }
    });
    // Backing out of the print dialog still counts as a handled command, so true is expected after
    // the reject.
    EXPECT_TRUE(frame->RunCommand(cmd::FilePrint));
    EXPECT_EQ(range, QPrinter::Selection);
    EXPECT_FALSE(pageRange);
    // With nothing selected the preview covers the whole list again and has more than one page.
    frame->View()->clearSelection();
    EXPECT_GT(previewPages(), 1);
}

// The comma export asks for its file: the dialog offers the tables' filters, the trader types a
// name without an extension, and the list goes to that name with the default extension.
TEST_F(MonitorFrameTest, ExportAllAsksForTheFileAndAddsTheDefaultExtension) {
    PushOrder(Order(1, "IBM", 'B', 100, 100));
    PushOrder(Order(2, "MSFT", 'S', 200, 200));
    // Makes the export ask for a file name instead of reusing the one from an earlier export.
    frame->Settings().SameExpFile = false;
    const std::string typed = (dir.path() / "monitor").string();
    QStringList filters;
    bool dialogSeen = false;
    // Looks for the file dialog every 20 ms and works it once it is there. It is a std::function
    // so that it can schedule itself again, and it uses the test's variables by reference while
    // RunCommand is still blocking.
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, poll);
            return;
        }
        dialogSeen = true;
        filters = dlg->nameFilters();
        auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
        // A fatal check inside the lambda leaves just the lambda and not the test, so the results
        // are checked again after the command returns.
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        // In the test's folder the trader types the bare name.
        dlg->setDirectory(QString::fromStdString(dir.path().string()));
        QTest::keyClicks(name, QStringLiteral("monitor"));
        // The name completer's popup takes the keys: closed before the Save button is clicked.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        tvltest::SaveScreenshot(dlg, "monitor_export_dialog");
        auto* buttons = dlg->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
    };
    QTimer::singleShot(0, poll);
    // Answers the message box that may follow the export, so that it cannot hold up the test.
    MessageBoxAnswerer done(IDOK);
    EXPECT_TRUE(frame->RunCommand(cmd::ExportAll));
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(filters, (QStringList{"Text files (*.txt)", "All files (*.*)"}));
    EXPECT_TRUE(std::filesystem::exists(typed + ".txt"));
    // The extension that was added is kept as well, so the stored name is that of the file
    // actually written.
    EXPECT_EQ(frame->Settings().ExportFile, typed + ".txt") << "the name is kept for the next export";
    std::ifstream in(typed + ".txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first letter.
    EXPECT_NE(bytes.find(std::string("M\0S\0F\0T\0", 8)), std::string::npos) << "UTF-16 text with the rows";
}

TEST_F(MonitorFrameTest, SettingsSheetPagesEditTheValuesAndLayouts) {
    // The sheet is given the settings and the model but is read through Result and Layout, so the
    // test sees the edited values without closing it.
    CMonitorSettingsSheet sheet(frame->Settings(), frame->Model(), texts, frame.get());
    sheet.show();
    QWidget* general = sheet.Pages()->widget(0);
    FindCtrlAs<QCheckBox>(general, 1098)->setChecked(true);
    tvltest::SaveScreenshot(&sheet, "monitor_settings_general");
    sheet.Pages()->setCurrentIndex(1);
    QWidget* columns = sheet.Pages()->widget(1);
    auto* all = FindCtrlAs<CCheckListBox>(columns, 1013);
    ASSERT_NE(all, nullptr);
    EXPECT_GT(all->GetCount(), 50);
    EXPECT_TRUE(all->GetCheck(0));
    tvltest::SaveScreenshot(&sheet, "monitor_settings_columns");
    FindCtrlAs<QPushButton>(columns, 1119)->click();  // untick all of the all-order box
    // Leaving the columns page and coming back must not bring the ticks back from the layouts.
    sheet.Pages()->setCurrentIndex(0);
    sheet.Pages()->setCurrentIndex(1);
    // The ticks reach the layouts only with this call, so it has to come before Layout is read,
    // here and after the defaults are restored.
    sheet.TakeColumns();
    // An unticked column keeps its place in the layout and is marked with the id -1.
    for (const auto& c : sheet.Layout(0))
        EXPECT_EQ(c.Id, -1);
    EXPECT_TRUE(sheet.Result().LiveSort);
    sheet.RestoreDefaults();
    sheet.TakeColumns();
    // The restored layout has column 1 in its second place with a width of 70, so both ids and
    // widths come back.
    EXPECT_EQ(sheet.Layout(0)[1].Id, 1);
    EXPECT_EQ(sheet.Layout(0)[1].Width, 70);
}

} // namespace
