// The monitor window's order commands driven as a trader would: the row menu, the order change,
// quick fill, quick change, change-selected, trade change, stagecoach, prior date and legend
// dialogs with keys and clicks, checking what reaches the shell, with a screenshot of each dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/monitor/ui/MonitorCommandUi.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/OrderDialogs.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/Utf16.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/monitor/CommandFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

// Stands in for the application around the window: what the window asks is answered from maps and
// values a test fills in, while the orders, cancels and trade requests it sends are recorded by
// the base. The values may be changed in mid-test, as the tests of real destinations and quotes
// do.
struct FrameShell : tvltest::RecordingShell {
    // Separate from the fixture's FakeClock. SetUp gives both the same instant, and a test that
    // lets server time pass moves this one.
    std::time_t now = 0;
    std::map<std::string, double> bids;  // the cached quotes
    std::map<std::string, std::string> settings;  // OES-Misc
    std::optional<StationRights> station;  // none: the window keeps its own rights
    // Keyed by the order's destination. A destination without an entry gives an empty string, not
    // the destination itself.
    std::map<std::string, std::string> realDests;
    std::vector<bool> switched;  // true: next window
    std::map<std::string, int> lots;
    std::map<std::string, double> ticks;
    // 0 stands for a symbol without a lot of its own. The dialogs then step by 100 and go down to
    // 1, as the change dialog test shows with ESH6.
    int BoardLot(const std::string& sym) const override { return lots.count(sym) ? lots.at(sym) : 0; }
    // 0.0 stands for no tick of its own, and the price then steps by 0.01, as with IBM going from
    // 10.5 to 10.51.
    double FutureTick(const std::string& sym) const override { return ticks.count(sym) ? ticks.at(sym) : 0.0; }
    void ActivateAdjacentWindow(std::uint32_t, bool next) override { switched.push_back(next); }
    std::time_t ServerNow() const override { return now; }
    std::optional<StationRights> Station() const override { return station; }
    std::string RealDest(const std::string& dest, char) const override {
        auto it = realDests.find(dest);
        return it != realDests.end() ? it->second : std::string();
    }
    std::string GlobalSetting(const std::string&, const std::string& key, const std::string& def) const override {
        auto it = settings.find(key);
        return it != settings.end() ? it->second : def;
    }
    // One number serves as last, bid and ask, so a test cannot tell here which of the three was
    // taken. On false the three outputs are left as they were.
    bool FindQuote(const std::string& sym, char, double& last, double& bid, double& ask) const override {
        auto it = bids.find(sym);
        if (it == bids.end())
            return false;
        last = ask = bid = it->second;
        return true;
    }
};

// Monday 5 January 2026, 10:00 UTC: tm_year counts from 1900 and tm_mon from 0. timegm keeps the
// result free of the machine's time zone, which the expected date and time texts rely on.
std::time_t Today10() {
    std::tm tm{};
    tm.tm_year = 126, tm.tm_mon = 0, tm.tm_mday = 5, tm.tm_hour = 10;
    return timegm(&tm);
}

// Runs fn on the next modal dialog or popup menu that comes up (polled from the event loop).
void OnNextModal(std::function<void(QWidget*)> fn, int tries = 200) {
    // Each look is a fresh 5 ms single shot, so it also runs inside the event loop of a menu or
    // dialog that blocks the caller. With the default of 200 tries it looks 201 times, about a
    // second, and then gives up without a failure. A test that needs the window to have come up
    // must therefore check a flag or a result of its own.
    QTimer::singleShot(5, [fn = std::move(fn), tries]() mutable {
        // A popup goes before a modal dialog, so a menu is found even when a dialog is up as well.
        QWidget* w = QApplication::activePopupWidget();
        if (w == nullptr)
            w = QApplication::activeModalWidget();
        if (w != nullptr)
            fn(w);
        else if (tries > 0)
            OnNextModal(std::move(fn), tries - 1);
    });
}

// A missing control fails the test and leaves this function only; the caller carries on with its
// next line.
void Click(QWidget* dialog, int id) {
    QWidget* w = FindCtrl(dialog, id);
    ASSERT_NE(w, nullptr) << id;
    QTest::mouseClick(w, Qt::LeftButton);
}

// Each test gets a shown and started monitor window over fake data, a recording shell and a
// settings file in its own temporary folder. Orders enter by Push, rows are then addressed by
// record id through RowOf, and commands come from the menu, the keyboard or RunCommand. A modal
// command blocks, so its OnNextModal handler has to be armed before it.
class OrderCommandsFrame : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    CMonitorTextSource texts;
    tvltest::FakeMonitorData data;
    FrameShell shell;
    tvl::FakeClock clock;
    // The window's rows point at these items, so they must keep their address while the vector
    // grows; hence the unique_ptr. A test may change an item in place afterwards, as the stop-sell
    // test does with OrderFlags.
    std::vector<std::unique_ptr<COrderUpdateItem>> cacheOrders;
    std::vector<std::unique_ptr<CTradeUpdateItem>> cacheTrades;
    std::unique_ptr<CSingleMonitorFrame> frame;
    // The text ids handed to a dialog's Refused callback, in order. A test hooks the callback up
    // itself.
    std::vector<int> refusals;

    void SetUp() override {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        clock.SetWall(Today10());
        // The same instant as the window's clock, so a time stamp comes out the same from either
        // source.
        shell.now = Today10();
        data.AddAccount("ACC1", "G1", "BG1", "BO1");
        // Orders and trades of the four instrument classes are marked as completely loaded before
        // the window starts.
        for (char c : {'E', 'F', 'O', 'X'})
            data.ordersComplete[c] = data.tradesComplete[c] = true;
        MonitorFrameArgs args;
        args.shell = &shell;
        args.data = &data;
        args.texts = &texts;
        args.clock = &clock;
        // The same file name is used again by the contra test, which writes its settings into it
        // after the window has started.
        args.settingsFile = (dir.path() / "Win.ini").string();
        args.priorDate = "20260102";
        frame.reset(static_cast<CSingleMonitorFrame*>(CreateSingleMonitorFrame(args)));
        // These rights hold as long as the shell reports no station. A test that sets
        // StationRights has to repeat the same bits there, since the station's rights take the
        // place of these.
        frame->Model().Options().Gates.Features = 0x8 | 0x4000;
        frame->Model().Options().Gates.Features4 = 0x40000000;
        frame->Commands().Env.Features3 = 0x80000;
        frame->resize(900, 300);
        frame->show();
        frame->StartUp();
    }
    // The window goes first, while the shell, data, texts and clock it was given pointers to are
    // still alive.
    void TearDown() override { frame.reset(); }

    // Delivers an order the way the cache does: the message together with the cache item that
    // already holds its data. The executed quantity is qty less lvs, so 100 with 40 leaves means
    // 60 are filled. The limit price is 10.5 and the destination ARCA for every order. RefreshNow
    // puts the row into the list at once, so that RowOf finds it on return.
    void Push(int id, const char* sym, char side, int qty, int lvs, char cls = 'E') {
        COrderUpdateMsg m;
        m.MsgType = 19;
        m.RecordId = id, m.Acct = "ACC1", m.Sym = sym, m.Side = side, m.Qty = qty, m.LvsQty = lvs;
        m.PriceType = 5, m.LmtPrice = 10.5, m.Dest = "ARCA", m.Tif = 'D', m.Display = qty;
        m.OrderTime = "20260105093000", m.UpdateTime = "20260105095959", m.Instrument = cls;
        cacheOrders.push_back(std::make_unique<COrderUpdateItem>());
        // Taken after the push_back; the item itself stays in place when later orders are added.
        COrderUpdateItem* item = cacheOrders.back().get();
        static_cast<tvl::msg::orders::OrderUpdateData&>(*item) = m;
        item->Instrument = cls;
        frame->OnSubscribedData(&m, item);
        frame->RefreshNow();
    }
    // Rows are looked up by record id, so a test does not depend on how the list is sorted. The
    // cast holds only while the list shows orders; the trade tests use row 0 instead. An id that
    // is not listed gives -1.
    int RowOf(int recordId) {
        const auto& items = frame->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (static_cast<const CTmOrderRow*>(items[i])->Item->RecordId == recordId)
                return static_cast<int>(i);
        return -1;
    }
    // A real click in the fourth column, so the selection goes through the view's own mouse
    // handling. The row has to be inside the visible area, as visualRect gives the click its
    // place.
    void SelectRow(int row) {
        QTableView* v = frame->View();
        const QRect r = v->visualRect(v->model()->index(row, 3));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
    void RightClickRow(int row) {
        QTableView* v = frame->View();
        const QRect r = v->visualRect(v->model()->index(row, 3));
        // The signal is emitted directly, with the point in viewport coordinates. The slot runs
        // within this call, so on return the menu and whatever it opened are finished and the
        // results can be checked.
        emit v->customContextMenuRequested(r.center());
    }
};

// Order 1 has 60 of its 100 filled. Raising the quantity to 150 must send a replace that carries
// the old quantity and 150 - 60 = 90 leaves.
TEST_F(OrderCommandsFrame, RowMenuOpensTheChangeDialogAndTheReplaceReachesTheShell) {
    Push(1, "IBM", 'B', 100, 40);
    Push(2, "MSFT", 'S', 200, 200);
    SelectRow(RowOf(1));
    bool sawDialog = false;
    OnNextModal([&](QWidget* menu) {
        auto* m = qobject_cast<QMenu*>(menu);
        ASSERT_NE(m, nullptr);
        tvltest::SaveScreenshot(m, "monitor_row_commands");
        QAction* change = nullptr;
        // Menu items are known by the command id in their data, so the test does not depend on
        // their wording or place.
        for (QAction* a : m->actions())
            if (a->data().toUInt() == cmd::ChangeOrder)
                change = a;
        ASSERT_NE(change, nullptr);
        EXPECT_TRUE(change->isEnabled());
        // The second watcher is armed before the trigger, for the dialog runs an event loop of its
        // own and nothing after the trigger could reach it in time.
        OnNextModal([&](QWidget* dlg) {
            sawDialog = true;
            EXPECT_EQ(GetCtrlId(dlg), 217);
            auto* qty = FindCtrlAs<QLineEdit>(dlg, ctl::Qty);
            ASSERT_NE(qty, nullptr);
            qty->setFocus();
            // The old quantity is selected so that the typed digits replace it; otherwise they
            // would be added to "100".
            qty->selectAll();
            QTest::keyClicks(qty, "150");
            QTest::keyClick(qty, Qt::Key_Return);  // main Enter does not close the dialog
            EXPECT_TRUE(dlg->isVisible());
            tvltest::SaveScreenshot(dlg, "monitor_order_change_dialog");
            Click(dlg, ctl::Change);
        });
        change->trigger();
        m->close();
    });
    RightClickRow(RowOf(1));
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(shell.orders.size(), 1u);
    EXPECT_EQ(shell.orders[0].kind, MsgReasons::Replace);
    EXPECT_EQ(shell.orders[0].oldQty, 100);
    EXPECT_EQ(shell.orders[0].lvsQty, 90);
    EXPECT_TRUE(shell.orders[0].qtyIncrease);
    // The symbol is subscribed for the dialog and released again, once each. A missing "-IBM"
    // would mean a subscription left behind.
    EXPECT_EQ(shell.subscriptions, (std::vector<std::string>{"+IBM", "-IBM"}));
}

// The row menu is that of a row: it names the maintenance item by what the list holds, offers the
// allocation only in the all-orders list and reaches the exports; Ctrl+C in the list copies the
// selected rows as the copy command does.
TEST_F(OrderCommandsFrame, RowMenuNamesTheMaintenanceByTheListAndCtrlCCopiesTheRows) {
    Push(1, "IBM", 'B', 100, 40);
    Push(2, "MSFT", 'S', 200, 200);
    // What one opening of the row menu showed. An item that is absent leaves its field at the
    // default.
    struct Seen {
        std::string maint;
        bool allocate = false;
        std::vector<unsigned> exports;  // the enabled export items
    };
    // Selects the row, opens its menu and closes it without choosing. The handler writes into the
    // local result by reference, which works because RightClickRow returns only after the menu is
    // gone.
    auto menuOf = [&](int row) {
        Seen seen;
        SelectRow(row);
        OnNextModal([&](QWidget* menu) {
            auto* m = qobject_cast<QMenu*>(menu);
            ASSERT_NE(m, nullptr);
            for (QAction* a : m->actions()) {
                if (a->data().toUInt() == cmd::Maintenance)
                    seen.maint = a->text().toStdString();
                // Presence is enough for the allocation, whether enabled or not, while the exports
                // below count only when enabled and are kept in menu order.
                seen.allocate = seen.allocate || a->data().toUInt() == cmd::Allocate;
                const unsigned id = a->data().toUInt();
                if (a->isEnabled() && (id == cmd::ExportAll || id == cmd::ExportSelected ||
                                       id == cmd::ExportAllOrders || id == cmd::ExportSelectedOrders))
                    seen.exports.push_back(id);
            }
            m->close();
        });
        RightClickRow(row);
        return seen;
    };
    // Outside every row, with nothing selected, no menu comes up.
    frame->View()->clearSelection();
    // clearSelection leaves the current index where it is, so it has to be reset separately to
    // have nothing left to act on.
    frame->View()->setCurrentIndex(QModelIndex());
    // Both flags are shared because the watcher may outlive this step. If no menu comes up, the
    // emit returns at once, and the watcher first fires during a later menu. By then armed is
    // false and it leaves that menu alone.
    auto menuShown = std::make_shared<bool>(false), armed = std::make_shared<bool>(true);
    OnNextModal([menuShown, armed](QWidget* w) {
        if (!*armed)
            return;
        *menuShown = true;
        w->close();
    }, 5);
    // Three pixels above the bottom edge of the viewport, which lies below the two rows of a
    // window 300 high.
    emit frame->View()->customContextMenuRequested(QPoint(5, frame->View()->viewport()->height() - 3));
    *armed = false;
    EXPECT_FALSE(*menuShown);

    Seen orders = menuOf(RowOf(1));
    EXPECT_EQ(orders.maint, "Order...");
    EXPECT_TRUE(orders.allocate);
    EXPECT_EQ(orders.exports, (std::vector<unsigned>{cmd::ExportAll, cmd::ExportSelected, cmd::ExportAllOrders,
                                                     cmd::ExportSelectedOrders}));

    frame->View()->selectAll();
    // Emptied first, so that text left from earlier cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(frame->View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), frame->CopySelection());
    // Qt's item views copy the text of the current cell on Ctrl+C by themselves. Finding MSFT
    // together with the match above shows that the window's own copy ran instead.
    EXPECT_NE(QApplication::clipboard()->text().indexOf("MSFT"), -1) << "every selected row, not one cell";

    // The list must show trades before the trade arrives and its row is counted.
    frame->SwitchList(kTrades, false);
    CTradeUpdateMsg m;
    m.MsgType = 20;
    m.RecordId = 31, m.Acct = "ACC1", m.Sym = "IBM", m.Side = 'B', m.Qty = 100, m.ExecPrice = 10;
    m.TradeTime = "20260105093000";
    cacheTrades.push_back(std::make_unique<CTradeUpdateItem>());
    static_cast<tvl::msg::trades::TradeUpdateData&>(*cacheTrades.back()) = m;
    cacheTrades.back()->Instrument = 'E';
    frame->OnSubscribedData(&m, cacheTrades.back().get());
    frame->RefreshNow();
    ASSERT_EQ(frame->View()->model()->rowCount(), 1);
    // Row 0 is used directly, since RowOf reads its rows as orders.
    Seen trades = menuOf(0);
    EXPECT_EQ(trades.maint, "Trade...");
    EXPECT_FALSE(trades.allocate);
    EXPECT_EQ(trades.exports, (std::vector<unsigned>{cmd::ExportAll, cmd::ExportSelected}));
}

// The application closing the window ends an open change dialog first, as Cancel: nothing is sent
// and the dialog's run does not go on into a window that is gone.
TEST_F(OrderCommandsFrame, ClosingTheWindowEndsTheChangeDialog) {
    Push(1, "IBM", 'B', 100, 40);
    bool seen = false, endedByClose = false;
    OnNextModal([&](QWidget* dlg) {
        seen = GetCtrlId(dlg) == 217;
        // Called from inside the dialog's event loop, as happens when the application closes while
        // a change is being entered. The dialog must already be hidden when this returns.
        frame->CloseWindow();
        endedByClose = !dlg->isVisible();
        // Ends the dialog in case the close did not; otherwise its event loop would keep the test
        // waiting for good.
        if (dlg->isVisible())
            static_cast<QDialog*>(dlg)->reject();
    });
    // Opens the change dialog without a menu or a selection, and returns when the dialog has
    // ended.
    frame->OnGeneralCode9();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(endedByClose);
    EXPECT_TRUE(shell.orders.empty());
}

// The change dialog's spins take the symbol's lot (step and least quantity) and a future's tick.
TEST_F(OrderCommandsFrame, ChangeDialogStepsByTheLotAndTheFuturesTick) {
    shell.lots["IBM"] = 500;
    shell.ticks["ESH6"] = 0.25;
    std::string seen;
    // Each order is the newest open one when its dialog opens.
    auto run = [&] {
        OnNextModal([&](QWidget* dlg) {
            auto press = [&](int id, int d) { static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, id))->Press(d); };
            auto* qty = FindCtrlAs<QLineEdit>(dlg, ctl::Qty);
            auto* box = static_cast<CPriceSpinCombo*>(FindCtrl(dlg, ctl::Price));
            press(ctl::QtySpin, 1);
            seen = qty->text().toStdString();
            qty->setText("100");
            press(ctl::QtySpin, -1);
            seen += " " + qty->text().toStdString();
            box->OnSpinDelta(1);
            seen += " " + box->GetCombo()->currentText().toStdString();
            static_cast<QDialog*>(dlg)->reject();
        });
        frame->OnGeneralCode9();
    };
    Push(1, "IBM", 'B', 1000, 1000);
    run();
    // With a lot of 500, 1000 goes up to 1500. The step down from 100 would fall below zero and
    // stops at the lot, 500. Without a tick the price moves by 0.01.
    EXPECT_EQ(seen, "1500 500 10.51");
    Push(2, "ESH6", 'B', 3, 3, 'F');
    run();
    // ESH6 has a tick but no lot: 3 + 100 is 103, 100 - 100 is raised to the least quantity 1, and
    // the price moves by 0.25 to 10.75.
    EXPECT_EQ(seen, "103 1 10.75");
}

// A double click on a row opens that order's history, and only that one.
TEST_F(OrderCommandsFrame, DoubleClickOpensTheOrderHistoryOfTheRow) {
    Push(1, "IBM", 'B', 100, 40);
    Push(2, "MSFT", 'S', 200, 200);
    QTableView* v = frame->View();
    const QPoint at = v->visualRect(v->model()->index(RowOf(2), 3)).center();
    // The single click comes first, as in real use, and must not open anything: one history entry
    // is expected in the end, made of the record id and the instrument class.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"history 2E"}));
}

// The dialog is built directly and shown without exec, so keys can be sent and checked in line
// with no watcher. With 100 ordered and 40 left, 60 are executed, and a new quantity of 60 would
// leave nothing open.
TEST_F(OrderCommandsFrame, ChangeDialogRefusesAQuantityAtTheExecutedAndReadsTheKeypad) {
    ChangeValues start;
    start.qty = 100, start.leavesQty = 40, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    dlg.Refused = [&](QWidget*, int text, int) { refusals.push_back(text); };
    dlg.Keys.quickOeQty = true, dlg.Keys.shiftThousands = true, dlg.Keys.qtyUnits = 1;
    dlg.show();
    auto* qty = FindCtrlAs<QLineEdit>(&dlg, ctl::Qty);
    QTest::keyClick(&dlg, Qt::Key_PageDown, Qt::KeypadModifier);  // keypad 3 without NumLock
    EXPECT_EQ(qty->text(), "3000");
    // With shiftThousands set, the plain key means thousands and Shift brings it down to hundreds:
    // 3 gives 3000 without Shift and 300 with it. The new value replaces the one before.
    QTest::keyClick(&dlg, Qt::Key_3, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(qty->text(), "300");
    qty->setText("60");
    QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier);  // keypad Enter presses Change
    EXPECT_EQ(refusals, std::vector<int>{3976});
    // A refusal puts the focus back into the quantity and keeps the dialog open, so the value can
    // be corrected.
    EXPECT_EQ(dlg.focusWidget(), qty);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(OrderCommandsFrame, ChangeDialogSpinsStepTheQuantityAndThePrices) {
    ChangeValues start;
    start.qty = 100, start.leavesQty = 100, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    ChangeSteps steps;
    // A lot of 100 without a least quantity set here, so the floor is 1, unlike the window's
    // dialog for a symbol with a lot.
    steps.qty = 100, steps.price = 0.05;
    dlg.SetSteps(steps);
    dlg.SetTrailingAllowed(true);
    dlg.show();
    auto press = [&](int id, int delta) { static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(&dlg, id))->Press(delta); };
    press(ctl::QtySpin, 1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, ctl::Qty)->text(), "200");
    // 200 goes to 100, and the second step would reach 0.
    press(ctl::QtySpin, -1), press(ctl::QtySpin, -1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, ctl::Qty)->text(), "1");  // never under the minimum
    auto* box = static_cast<CPriceSpinCombo*>(FindCtrl(&dlg, ctl::Price));
    box->OnSpinDelta(1);
    EXPECT_EQ(box->GetCombo()->currentText(), "10.55");
    // The stop limit's limit steps only while the type has one.
    auto* second = FindCtrlAs<QLineEdit>(&dlg, ctl::SecondPrice);
    // No type is chosen yet, so the second price has nothing to step.
    EXPECT_FALSE(FindCtrl(&dlg, ctl::SecondSpin)->isEnabled());
    FindCtrlAs<QComboBox>(&dlg, ctl::Type)->setCurrentText(QString::fromStdString(texts.ResString(2712)));
    second->setText("10");
    press(ctl::SecondSpin, 1);
    EXPECT_EQ(second->text(), "10.05");
    // The trail edits step once trailing is on, and not below 0.
    EXPECT_FALSE(FindCtrl(&dlg, ctl::TrailAmtSpin)->isEnabled());
    // The stop-limit type is cleared before trailing is switched on, which then frees the trail
    // spins.
    FindCtrlAs<QComboBox>(&dlg, ctl::Type)->setCurrentText("");
    FindCtrlAs<QCheckBox>(&dlg, ctl::Trailing)->setChecked(true);
    ASSERT_TRUE(FindCtrl(&dlg, ctl::TrailAmtSpin)->isEnabled());
    press(ctl::TrailAmtSpin, 1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, ctl::TrailAmt)->text(), "0.05");
    // The trail increment is stepped down from its start and ends at 0 instead of -0.05.
    press(ctl::TrailIncSpin, -1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, ctl::TrailInc)->text(), "0");
    tvltest::SaveScreenshot(&dlg, "monitor_order_change_spins");
}

// The type follows the price: a bare label takes none and clears it with the second price; a type
// without a second price drops it; an order of any price keeps its time in force and instructions.
TEST_F(OrderCommandsFrame, ChangeDialogTypeFollowsThePriceAndAnyPriceLocksTheInstructions) {
    // Starts as a stop-limit with both prices filled, so that each later step has something to
    // clear.
    ChangeValues start;
    start.qty = 100, start.leavesQty = 100, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    start.typeText = texts.ResString(2712), start.secondPrice = "10.4";
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    dlg.show();
    auto* type = FindCtrlAs<QComboBox>(&dlg, ctl::Type);
    auto* price = static_cast<CPriceSpinCombo*>(FindCtrl(&dlg, ctl::Price))->GetCombo();
    auto* second = FindCtrlAs<QLineEdit>(&dlg, ctl::SecondPrice);
    // A typed number, a quote reference and an empty box all leave the type open. The bare label
    // further down is the case that locks it.
    for (const char* p : {"10.5", "(Bid)", ""}) {
        price->setCurrentText(p);
        EXPECT_TRUE(type->isEnabled()) << p;
    }
    price->setCurrentText("10.5");
    const int stopOnly = type->findText(QString::fromStdString(texts.ResString(2823)));
    ASSERT_GE(stopOnly, 0);
    type->setCurrentIndex(stopOnly);
    // Setting the index in code does not emit activated, which Qt sends for a choice by the user.
    // The dialog reacts to that signal, so the test emits it.
    emit type->activated(stopOnly);
    EXPECT_EQ(second->text(), "");
    // Filled again, so that the price label below has a second price to clear.
    second->setText("10.4");
    const int mkt = price->findText(QString::fromStdString(texts.ResString(2879)));
    ASSERT_GE(mkt, 0);
    price->setCurrentIndex(mkt);
    emit price->activated(mkt);
    EXPECT_EQ(type->currentText(), "");
    EXPECT_EQ(second->text(), "");
    EXPECT_FALSE(type->isEnabled());
    for (int id : {ctl::Tif, ctl::AllOrNone, ctl::DoNotIncrease, ctl::DoNotReduce})
        EXPECT_TRUE(FindCtrl(&dlg, id)->isEnabled()) << id;

    // The bit marks an order of any price. Unlike the dialog above, this one has its time in force
    // and instructions locked from the start, before anything is shown or chosen.
    start.orderFlags2 = 0x8;
    start.priceText = "0.01";
    CTmOrderChangeDlg any(start, false, texts, frame.get());
    for (int id : {ctl::Tif, ctl::AllOrNone, ctl::DoNotIncrease, ctl::DoNotReduce})
        EXPECT_FALSE(FindCtrl(&any, id)->isEnabled()) << id;
    // Its price steps below zero.
    ChangeSteps steps;
    steps.price = 0.05;
    any.SetSteps(steps);
    auto* anyBox = static_cast<CPriceSpinCombo*>(FindCtrl(&any, ctl::Price));
    anyBox->OnSpinDelta(-1);
    // 0.01 - 0.05 = -0.04: the floor at zero that the trail edits have does not apply to this
    // price.
    EXPECT_EQ(anyBox->GetCombo()->currentText(), "-0.04");
}

// With exact quantities the Ctrl key empties the quantity, and Ctrl with keypad digits types it.
TEST_F(OrderCommandsFrame, ChangeDialogCtrlStartsAnExactKeypadQuantity) {
    ChangeValues start;
    start.qty = 100, start.leavesQty = 100, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    dlg.Keys.quickOeQty = true, dlg.Keys.exactQty = true;
    dlg.show();
    auto* qty = FindCtrlAs<QLineEdit>(&dlg, ctl::Qty);
    // A press and release of Ctrl alone is enough to empty the box; the digits that follow then
    // start from nothing.
    QTest::keyClick(&dlg, Qt::Key_Control);
    EXPECT_EQ(qty->text(), "");
    // The digits while Ctrl is held (QTest would press Ctrl again before each).
    for (int key : {Qt::Key_2, Qt::Key_5}) {
        // Key presses alone, sent to the dialog and handled before sendEvent returns. With Ctrl
        // the digits are appended as typed, so 2 and 5 make 25 instead of being scaled to
        // thousands.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier | Qt::ControlModifier);
        QApplication::sendEvent(&dlg, &press);
    }
    EXPECT_EQ(qty->text(), "25");
}

// Each price box is captioned by what it holds: a limit order's price by the plain price label,
// a stop's price by the stop price (the trail amount of a trailing stop), the second box by the
// limit price of a stop-limit (the trail increment); the quote references are the language's words.
TEST_F(OrderCommandsFrame, ChangeDialogLabelsStandBesideTheBoxTheyName) {
    ChangeValues start;
    start.qty = 100, start.leavesQty = 100, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    dlg.show();
    // The layout has to be settled before positions are compared, and the same goes for each type
    // change below.
    QApplication::processEvents();
    auto* priceBox = FindCtrl(&dlg, ctl::Price);
    auto* second = FindCtrl(&dlg, ctl::SecondPrice);
    // The visible label on the box's row, left of it.
    auto captionOf = [&](QWidget* box) -> std::string {
        const QRect b(box->mapTo(&dlg, QPoint(0, 0)), box->size());
        std::string found;
        for (int id : {1224, 1227, 1228}) {
            auto* l = FindCtrlAs<QLabel>(&dlg, id);
            if (l == nullptr)
                continue;
            const QPoint c = l->mapTo(&dlg, l->rect().center());
            if (l->isVisible() && c.y() >= b.top() && c.y() <= b.bottom() && c.x() < b.left())
                found += (found.empty() ? "" : "|") + l->text().toStdString();
        }
        return found;
    };
    auto* type = FindCtrlAs<QComboBox>(&dlg, ctl::Type);
    // The captions expected for each type. The last type, 3064, keeps the plain price label as if
    // no stop were chosen.
    const struct {
        int typeId;  // 0: no stop type
        std::string price, second;
    } cases[] = {
        {0, "Price", texts.ResString(3982)},
        {2823, texts.ResString(2898), texts.ResString(3982)},
        {2712, texts.ResString(2898), texts.ResString(3982)},
        {2714, texts.ResString(2909), texts.ResString(3981)},
        {3064, "Price", texts.ResString(3982)},
    };
    for (const auto& c : cases) {
        type->setCurrentText(c.typeId ? QString::fromStdString(texts.ResString(c.typeId)) : QString());
        QApplication::processEvents();
        EXPECT_EQ(captionOf(priceBox), c.price) << c.typeId;
        EXPECT_EQ(captionOf(second), c.second) << c.typeId;
        // The second box's caption is greyed with the box where the type takes no second price.
        EXPECT_EQ(FindCtrl(&dlg, 1228)->isEnabled(), second->isEnabled()) << c.typeId;
    }
    type->setCurrentText(QString::fromStdString(texts.ResString(2712)));
    QApplication::processEvents();
    tvltest::SaveScreenshot(&dlg, "monitor_change_stop_limit_labels");
    // captionOf gives an empty string when it finds no label, so an empty resource text would have
    // matched a missing caption above.
    EXPECT_NE(texts.ResString(3981), "") << "the trailing label has no text";
    auto* price = static_cast<CPriceSpinCombo*>(priceBox)->GetCombo();
    // The six quote references have to be in the price list under the texts of the loaded
    // language.
    for (int id = 2702; id <= 2707; ++id)
        EXPECT_GE(price->findText(QString::fromStdString(texts.ResString(id))), 0) << id;
}

TEST_F(OrderCommandsFrame, ChangeDialogDatePickerFollowsTheRegionAndTheTimeInForce) {
    ChangeValues start;
    start.qty = 100, start.leavesQty = 100, start.priceText = "10.5", start.tifText = "DAY", start.displayText = "100";
    // Left without SetGoodTillDates; it also serves further down to show that the extra price
    // choice is missing without the region.
    CTmOrderChangeDlg hidden(start, false, texts, frame.get());
    hidden.show();
    EXPECT_FALSE(FindCtrl(&hidden, ctl::GoodTill)->isVisible());  // a region without dates
    EXPECT_FALSE(FindCtrl(&hidden, ctl::DateLabel)->isVisible());

    // A list of its own, which hides the fixture's within this test.
    std::vector<int> refusals;
    CTmOrderChangeDlg dlg(start, false, texts, frame.get());
    dlg.Refused = [&](QWidget*, int text, int) { refusals.push_back(text); };
    dlg.Context.realDest = "BVMF";
    // The picker's "today" comes from this clock, so the expected dates do not depend on the day
    // the test runs.
    dlg.Clock = [] { return std::time_t{1767607200}; };  // 2026-01-05 10:00 UTC
    dlg.SetGoodTillDates(true);
    dlg.show();
    auto* date = FindCtrlAs<QDateEdit>(&dlg, ctl::GoodTill);
    auto* tif = FindCtrlAs<QComboBox>(&dlg, ctl::Tif);
    ASSERT_TRUE(date->isVisible());
    EXPECT_FALSE(date->isEnabled());  // not a "GTD" order: today, fixed
    EXPECT_EQ(date->date(), QDate(2026, 1, 5));
    const int gtd = tif->findText(QString::fromStdString(texts.ResString(5720)));
    ASSERT_GE(gtd, 0);
    auto* price = static_cast<CPriceSpinCombo*>(FindCtrl(&dlg, ctl::Price))->GetCombo();
    EXPECT_GE(price->findText(QString::fromStdString(texts.ResString(3065))), 0) << "the region's extra price choice";
    EXPECT_LT(static_cast<CPriceSpinCombo*>(FindCtrl(&hidden, ctl::Price))->GetCombo()->findText(QString::fromStdString(texts.ResString(3065))), 0);
    tif->setCurrentIndex(gtd);
    // The picker is freed by the activated signal, which a change of index made in code does not
    // send.
    emit tif->activated(gtd);
    EXPECT_TRUE(date->isEnabled());
    EXPECT_EQ(date->minimumDate(), QDate(2026, 1, 5));  // no date before today
    // 2 January lies before the minimum, so the date edit moves it up to 5 January.
    date->setDate(QDate(2026, 1, 2));
    EXPECT_EQ(date->date(), QDate(2026, 1, 5));
    date->setDate(QDate(2026, 1, 20));
    tvltest::SaveScreenshot(&dlg, "monitor_order_change_good_till");
    Click(&dlg, ctl::Change);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The chosen date leaves the dialog in its values and is written as year, month and day
    // without separators, the form the order carries.
    EXPECT_EQ(GoodTillDateText(dlg.Values().goodTill), "20260120");

    // Back to "DAY": the picker shows today again and is locked.
    CTmOrderChangeDlg back(start, false, texts, frame.get());
    back.SetGoodTillDates(true);
    // This dialog is not shown, which is fine for isEnabled, though isVisible would be false for
    // every control. The index of the GTD entry is taken over from the dialog above, as both are
    // filled for the same region.
    auto* tif2 = FindCtrlAs<QComboBox>(&back, ctl::Tif);
    tif2->setCurrentIndex(gtd);
    emit tif2->activated(gtd);
    tif2->setCurrentIndex(0);
    emit tif2->activated(0);
    EXPECT_FALSE(FindCtrl(&back, ctl::GoodTill)->isEnabled());
}

// The station's region and the order's destination record reach the change dialog from the
// window: the picker shows, and a "GTD" change goes out with its date; on a destination whose real
// destination is another venue the same change is refused with 5753.
TEST_F(OrderCommandsFrame, GoodTillChangeFollowsTheStationRegionAndTheRealDestination) {
    StationRights st;
    // The first three values repeat the rights from SetUp, which the station replaces. RegionFlags
    // is what this test adds.
    st.Features = 0x8 | 0x4000, st.Features3 = 0x80000, st.Features4 = 0x40000000, st.RegionFlags = 0x8;
    shell.station = st;
    // Push gives its orders the destination ARCA, so this entry decides which real destination the
    // dialog checks against.
    shell.realDests = {{"ARCA", "BVMF"}};
    Push(1, "IBM", 'B', 100, 100);
    // Opens the change dialog for order 1 through the row menu and hands it to drive. The watcher
    // keeps its own copy of drive, and the call returns after the dialog has closed.
    auto changeWith = [&](const std::function<void(QWidget*)>& drive) {
        SelectRow(RowOf(1));
        OnNextModal([&](QWidget* menu) {
            auto* m = qobject_cast<QMenu*>(menu);
            ASSERT_NE(m, nullptr);
            QAction* change = nullptr;
            for (QAction* a : m->actions())
                if (a->data().toUInt() == cmd::ChangeOrder)
                    change = a;
            ASSERT_NE(change, nullptr);
            OnNextModal(drive);
            change->trigger();
            m->close();
        });
        RightClickRow(RowOf(1));
    };
    const QString gtdText = QString::fromStdString(texts.ResString(5720));
    auto chooseGtd = [&](QWidget* dlg) {
        auto* tif = FindCtrlAs<QComboBox>(dlg, ctl::Tif);
        const int gtd = tif->findText(gtdText);
        ASSERT_GE(gtd, 0) << "the region's GTD choice is missing";
        tif->setCurrentIndex(gtd);
        emit tif->activated(gtd);
    };
    changeWith([&](QWidget* dlg) {
        auto* date = FindCtrlAs<QDateEdit>(dlg, ctl::GoodTill);
        ASSERT_NE(date, nullptr);
        EXPECT_TRUE(date->isVisible());
        EXPECT_TRUE(FindCtrl(dlg, ctl::DateLabel)->isVisible());
        chooseGtd(dlg);
        EXPECT_TRUE(date->isEnabled());
        EXPECT_EQ(date->minimumDate(), QDate(2026, 1, 5));  // today on the window's clock
        date->setDate(QDate(2026, 1, 20));
        tvltest::SaveScreenshot(dlg, "monitor_change_good_till_from_window");
        Click(dlg, ctl::Change);
    });
    ASSERT_EQ(shell.orders.size(), 1u);
    EXPECT_EQ(shell.orders[0].tif, 'T');
    EXPECT_EQ(shell.orders[0].goodTilDate, "20260120");

    // Another venue: refused with 5753 and nothing sent.
    shell.realDests = {{"ARCA", "ARCA"}};
    int refused = 0;
    changeWith([&](QWidget* dlg) {
        chooseGtd(dlg);
        auto* d = static_cast<CTmOrderChangeDlg*>(dlg);
        // Replaced while the dialog is open, so the refusal is noted here and the window's own way
        // of reporting it does not run.
        d->Refused = [&](QWidget*, int text, int) { refused = text; };
        Click(dlg, ctl::Change);
        EXPECT_TRUE(dlg->isVisible());
        // The refused dialog stays open, so it has to be ended by hand or changeWith would not
        // return.
        static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_EQ(refused, 5753);
    EXPECT_EQ(shell.orders.size(), 1u);
}

// The change dialog opened from the window: a stop-sell order under the stop-sell rights lists the
// stop-sell types, Ctrl+Tab and Ctrl+arrows switch windows without closing it, and the corner the
// trader leaves it at is where it opens next time.
TEST_F(OrderCommandsFrame, ChangeDialogListsStopSellSwitchesWindowsAndKeepsItsCorner) {
    StationRights st;
    // Compared with SetUp, 0x100 is added, and LoginStopSell is set beside it for the stop-sell
    // rights.
    st.Features = 0x8 | 0x4000 | 0x100, st.Features3 = 0x80000, st.Features4 = 0x40000000;
    st.LoginStopSell = true;
    shell.station = st;
    Push(1, "IBM", 'S', 100, 100);
    // Changed in the cache item after delivery; the dialog picks it up because the row refers to
    // this same object.
    cacheOrders.back()->OrderFlags = 0x4;  // a stop-sell order
    // The same route as a trader's: select, right-click, choose the change item, then drive the
    // dialog.
    auto changeWith = [&](const std::function<void(QWidget*)>& drive) {
        SelectRow(RowOf(1));
        OnNextModal([&](QWidget* menu) {
            auto* m = qobject_cast<QMenu*>(menu);
            ASSERT_NE(m, nullptr);
            QAction* change = nullptr;
            for (QAction* a : m->actions())
                if (a->data().toUInt() == cmd::ChangeOrder)
                    change = a;
            ASSERT_NE(change, nullptr);
            OnNextModal(drive);
            change->trigger();
            m->close();
        });
        RightClickRow(RowOf(1));
    };
    const QPoint corner(37, 41);
    // Stands for the hotkey table: F5 gives action 17, and -1 means that a key is no hotkey, so
    // the dialog handles it as usual.
    frame->CommandDialogs().HotKeyAction = [](const QKeyEvent* e) { return e->key() == Qt::Key_F5 ? 17 : -1; };
    changeWith([&](QWidget* dlg) {
        auto* type = FindCtrlAs<QComboBox>(dlg, ctl::Type);
        ASSERT_NE(type, nullptr);
        ASSERT_EQ(type->count(), 2);
        EXPECT_EQ(type->itemText(0).toStdString(), texts.ResString(2824));
        EXPECT_EQ(type->itemText(1).toStdString(), texts.ResString(2713));
        EXPECT_EQ(FindCtrlAs<QComboBox>(dlg, ctl::Tif)->count(), 8);
        QWidget* qty = FindCtrl(dlg, ctl::Qty);
        qty->setFocus();
        // The four keys mean next, previous, previous, next, which is the order checked in
        // switched below.
        QTest::keyClick(qty, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(qty, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(qty, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(qty, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_TRUE(dlg->isVisible());
        // A hotkey row of action 17 brings the focus back to the quantity; its key is consumed.
        QWidget* price = FindCtrlAs<CPriceSpinCombo>(dlg, ctl::Price)->GetCombo();
        price->setFocus();
        ASSERT_EQ(dlg->focusWidget(), price);
        QTest::keyClick(price, Qt::Key_F5);
        EXPECT_EQ(dlg->focusWidget(), qty);
        tvltest::SaveScreenshot(dlg, "monitor_change_stop_sell_types");
        dlg->move(corner);
        Click(dlg, 2);  // Cancel keeps the corner too
    });
    EXPECT_EQ(shell.switched, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(QPoint(frame->Settings().OcDlgX, frame->Settings().OcDlgY), corner);
    // Opens the dialog a second time, and its position must be the corner stored by the cancelled
    // first run.
    changeWith([&](QWidget* dlg) {
        EXPECT_EQ(dlg->pos(), corner);
        static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_TRUE(shell.orders.empty());
}

TEST_F(OrderCommandsFrame, QuickFillBooksAManualTrade) {
    Push(5, "AAPL", 'B', 1000, 1000);
    SelectRow(RowOf(5));
    // Armed before RunCommand, which returns only when the dialog has closed.
    OnNextModal([&](QWidget* dlg) {
        EXPECT_EQ(GetCtrlId(dlg), 259);
        auto* qty = FindCtrlAs<QLineEdit>(dlg, 1584);
        qty->setText("300");
        QTest::keyClicks(FindCtrlAs<QLineEdit>(dlg, 1027), "GS");
        tvltest::SaveScreenshot(dlg, "monitor_quick_fill_dialog");
        Click(dlg, 1);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickFill));
    ASSERT_EQ(shell.tradeMaints.size(), 1u);
    const auto& t = shell.tradeMaints[0];
    EXPECT_EQ(t.Action, 'A');
    EXPECT_EQ(t.Qty, 300);
    // 1000 open less the 300 booked leaves 700.
    EXPECT_EQ(t.LvsQty, 700);
    EXPECT_EQ(t.Contra, "GS");
    EXPECT_EQ(t.Source, 'T');
    // The trade carries the fixture's time of 10:00, not the order's own times.
    EXPECT_EQ(t.TradeTime, "20260105100000");
}

TEST_F(OrderCommandsFrame, QuickChangeStepsWithArrowsAndEnterSends) {
    Push(6, "IBM", 'B', 100, 100);
    SelectRow(RowOf(6));
    OnNextModal([&](QWidget* dlg) {
        EXPECT_EQ(GetCtrlId(dlg), 662);
        // Right moves the quantity and Up the price. Without a lot or tick the steps are 100 and
        // 0.01, so one Right and two Ups give 200 at 10.52.
        QTest::keyClick(dlg, Qt::Key_Right);
        QTest::keyClick(dlg, Qt::Key_Up);
        QTest::keyClick(dlg, Qt::Key_Up);
        // The box grows with its text: the whole question shows, nothing is cut at the edge.
        auto* text = FindCtrlAs<QLabel>(dlg, 1083);
        // The label must be at least as wide as its text is drawn, and the next check makes sure
        // that the label itself is inside the box.
        EXPECT_GE(text->contentsRect().width(), text->fontMetrics().horizontalAdvance(text->text()));
        EXPECT_TRUE(dlg->rect().contains(text->geometry()));
        tvltest::SaveScreenshot(dlg, "monitor_quick_change_dialog");
        QTest::keyClick(dlg, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickChange));
    ASSERT_EQ(shell.orders.size(), 1u);
    EXPECT_EQ(shell.orders[0].qty, 200);
    EXPECT_DOUBLE_EQ(shell.orders[0].lmt, 10.52);
}

// The quick change and quick fill step by the symbol's lot and a future's tick; the quick-change
// hotkey pressed again closes the box, and other hotkeys are consumed by it.
TEST_F(OrderCommandsFrame, QuickChangeAndQuickFillStepByTheLotAndTheFuturesTick) {
    shell.lots["IBM"] = 500;
    shell.ticks["ESH6"] = 0.25;
    // F5 is the quick-change key, action 34, F6 is some other hotkey, action 0, and -1 is no
    // hotkey. The three must be told apart: close, swallow, or handle as a normal key.
    frame->CommandDialogs().HotKeyAction = [](const QKeyEvent* e) {
        return e->key() == Qt::Key_F5 ? 34 : e->key() == Qt::Key_F6 ? 0 : -1;
    };
    Push(6, "IBM", 'B', 1000, 1000);
    SelectRow(RowOf(6));
    bool open = true;
    OnNextModal([&](QWidget* dlg) {
        QTest::keyClick(dlg, Qt::Key_Right);
        QTest::keyClick(dlg, Qt::Key_F6);
        EXPECT_TRUE(dlg->isVisible());
        QTest::keyClick(dlg, Qt::Key_F5);
        open = dlg->isVisible();
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickChange));
    EXPECT_FALSE(open);
    // The step made with Right is lost when the hotkey closes the box: it counts as Cancel, so
    // nothing may have been sent.
    EXPECT_TRUE(shell.orders.empty());
    OnNextModal([&](QWidget* dlg) {
        QTest::keyClick(dlg, Qt::Key_Right);
        QTest::keyClick(dlg, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickChange));
    ASSERT_EQ(shell.orders.size(), 1u);
    // The box starts again from the order's 1000, not from the 1500 of the closed one, and one lot
    // of 500 is added.
    EXPECT_EQ(shell.orders[0].qty, 1500);
    std::string qtyAfterDown;
    OnNextModal([&](QWidget* dlg) {
        static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, 1155))->Press(-1);
        // The first step takes 1000 to 500 and this one has to stay there, as another would reach
        // 0.
        static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, 1155))->Press(-1);
        qtyAfterDown = FindCtrlAs<QLineEdit>(dlg, 1584)->text().toStdString();
        static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickFill));
    EXPECT_EQ(qtyAfterDown, "500");  // the lot is the least quantity

    Push(7, "ESH6", 'B', 3, 3, 'F');
    SelectRow(RowOf(7));
    OnNextModal([&](QWidget* dlg) {
        QTest::keyClick(dlg, Qt::Key_Up);
        QTest::keyClick(dlg, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickChange));
    ASSERT_EQ(shell.orders.size(), 2u);
    // One tick of 0.25 above the order's 10.5.
    EXPECT_DOUBLE_EQ(shell.orders[1].lmt, 10.75);
    std::string priceAfterUp;
    OnNextModal([&](QWidget* dlg) {
        static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, 1597))->Press(1);
        priceAfterUp = FindCtrlAs<QLineEdit>(dlg, 1586)->text().toStdString();
        static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickFill));
    // The quick fill starts from 10.5 again, since the shell only recorded the change just sent
    // and no update came back for the order.
    EXPECT_EQ(priceAfterUp, "10.75");
}

TEST_F(OrderCommandsFrame, CancelBuysAsksAndCancelsTheBuys) {
    Push(1, "IBM", 'B', 100, 100);
    Push(2, "MSFT", 'S', 100, 100);
    Push(3, "AAPL", 'B', 100, 100);
    // Switches the question on; the test after this one covers the setting at 0.
    shell.settings["MultiCxlConfirm"] = "1";
    OnNextModal([&](QWidget* box) {
        tvltest::SaveScreenshot(box, "monitor_cancel_buys_question");
        QTest::keyClick(box, Qt::Key_Y, Qt::AltModifier);
        // Alt+Y presses the button by its mnemonic; a box that did not take it gets the plain key
        // instead. Without an answer the call below would not return.
        if (box->isVisible())
            QTest::keyClick(box, Qt::Key_Y);
    });
    EXPECT_TRUE(frame->OnHotkeyAction(23));
    // The two buys, IBM and AAPL; the MSFT sell is left alone. The cancel has 'X' in its side
    // field instead of the order's 'B'.
    ASSERT_EQ(shell.cancels.size(), 2u);
    EXPECT_EQ(shell.cancels[0].side, 'X');
}

TEST_F(OrderCommandsFrame, WithoutMultiCxlConfirmCancelAllSendsAtOnce) {
    Push(1, "IBM", 'B', 100, 100);
    Push(2, "MSFT", 'S', 100, 100);
    shell.settings["MultiCxlConfirm"] = "0";
    // A question, had one come up, is answered No and noted; the watcher only looks at this window.
    auto asked = std::make_shared<bool>(false);
    // The watcher can still be pending when this test is over, and its last looks would then fall
    // into the next test. The QPointer is null once this window is gone, and a box of another
    // window has another parent, so it does not touch either. For the same reason asked is shared
    // and not a local reference.
    QPointer<QWidget> owner = frame.get();
    OnNextModal([asked, owner](QWidget* box) {
        if (owner == nullptr || box->parentWidget() != owner)
            return;
        *asked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    }, 5);
    EXPECT_TRUE(frame->OnHotkeyAction(22));
    EXPECT_EQ(shell.cancels.size(), 2u);
    EXPECT_FALSE(*asked);
}

TEST_F(OrderCommandsFrame, ChangeSelectedMovesOnQuotesAndGivesUpAfterTenSeconds) {
    Push(1, "IBM", 'B', 100, 100);
    Push(2, "MSFT", 'B', 100, 100);
    frame->View()->selectAll();
    OnNextModal([&](QWidget* dlg) {
        EXPECT_EQ(GetCtrlId(dlg), 359);
        FindCtrlAs<QComboBox>(dlg, 1384)->setCurrentIndex(2);  // the bid
        FindCtrlAs<QLineEdit>(dlg, 1094)->setText("0.01");
        Click(dlg, 1);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::ChangeSelected));
    ASSERT_EQ(shell.quoteRequests.size(), 1u);
    // Both symbols are asked for in one request, not one request for each row.
    EXPECT_EQ(shell.quoteRequests[0].size(), 2u);
    // While rows wait for their quotes the command is off, so a second run cannot start over the
    // first.
    EXPECT_FALSE(frame->QueryCommand(cmd::ChangeSelected).enabled);
    shell.bids["IBM"] = 20.0;
    // IBM's quote is there and MSFT's is not. The IBM order goes out at 20.00 + 0.01 = 20.01
    // without waiting for the other.
    frame->OnQuoteInfoChanged(nullptr);
    ASSERT_EQ(shell.orders.size(), 1u);
    EXPECT_DOUBLE_EQ(shell.orders[0].lmt, 20.01);
    // MSFT's quote never comes: ten seconds later the row gives up, reported once.
    std::string warned;
    // Armed before the timer call, because the warning is shown from inside OnTimer1s. The label
    // name is the one Qt gives to a message box's text.
    OnNextModal([&](QWidget* box) {
        warned = box->findChild<QLabel*>("qt_msgbox_label") != nullptr
                     ? box->findChild<QLabel*>("qt_msgbox_label")->text().toStdString()
                     : "?";
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The waiting time is measured on the server time, so the fixture's clock is left alone.
    shell.now += 10;
    frame->OnTimer1s();
    EXPECT_FALSE(warned.empty());
    EXPECT_EQ(shell.orders.size(), 1u);
    // With no row waiting any more the command is available again.
    EXPECT_TRUE(frame->QueryCommand(cmd::ChangeSelected).enabled);
}

TEST_F(OrderCommandsFrame, ExportAllWritesTheKeptFileWithoutAskingAndSaysHowItWent) {
    Push(1, "IBM", 'B', 100, 100);
    Push(2, "MSFT", 'S', 200, 200);
    const std::string path = (dir.path() / "orders.csv").string();
    frame->Settings().SameExpFile = true;
    frame->Settings().ExportFile = path;
    // Answers message boxes with OK as long as it exists and records their text and style, so none
    // of them blocks the test.
    MessageBoxAnswerer answers(IDOK);
    EXPECT_TRUE(frame->RunCommand(cmd::ExportAll));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 20u);
    EXPECT_EQ(frame->Model().Selected.size(), 2u);  // every row was selected for it
    // The trader is told the export is done, or that its file could not be written.
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, texts.ResString(3748));
    EXPECT_NE(answers.Boxes()[0].style & MB_ICONINFORMATION, 0u);
    // A folder that does not exist makes the write fail. The rows are still selected from the
    // first export, so ExportSelected has something to write.
    frame->Settings().ExportFile = (dir.path() / "no" / "such" / "orders.csv").string();
    EXPECT_TRUE(frame->RunCommand(cmd::ExportSelected));
    ASSERT_EQ(answers.Count(), 2u);
    EXPECT_EQ(answers.Boxes()[1].text, texts.ResString(3749));
    EXPECT_NE(answers.Boxes()[1].style & MB_ICONWARNING, 0u);
}

TEST_F(OrderCommandsFrame, ChangeSelectedDialogRefusesOwnPriceWithoutAmount) {
    CTmChangeSelectedDlg dlg(texts, 0.01, frame.get());
    dlg.Refused = [&](QWidget*, int text, int) { refusals.push_back(text); };
    dlg.show();
    tvltest::SaveScreenshot(&dlg, "monitor_change_selected_dialog");
    // Pressed with the dialog's starting values: an own price without an amount is refused and the
    // dialog stays open.
    Click(&dlg, 1);
    EXPECT_EQ(refusals, std::vector<int>{3959});
    // The amount may be negative, so the price can be moved down as well as up.
    FindCtrlAs<QLineEdit>(&dlg, 1094)->setText("-0.05");
    Click(&dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.Answer().amount, -0.05);
}

TEST_F(OrderCommandsFrame, TradeChangeDialogChecksItsBoxes) {
    ContraList contras = ParseContraLines({"Abc,Alpha Broker"}, false);
    CTmChgSelectedTradesDlg dlg({"ACC1", "ACC2"}, {"STD"}, contras, texts, frame.get());
    dlg.Refused = [&](QWidget*, int text, int) { refusals.push_back(text); };
    dlg.show();
    // The first try has nothing ticked and is refused with 3962. Then a box is ticked without a
    // choice in its list, which gives 3965. Both refusals keep the dialog open for the next step.
    Click(&dlg, 1);
    QTest::mouseClick(FindCtrl(&dlg, 2098), Qt::LeftButton);
    Click(&dlg, 1);
    EXPECT_EQ(refusals, (std::vector<int>{3962, 3965}));
    FindCtrlAs<QComboBox>(&dlg, 1261)->setCurrentIndex(0);
    QTest::mouseClick(FindCtrl(&dlg, 1015), Qt::LeftButton);
    FindCtrlAs<QComboBox>(&dlg, 1610)->setCurrentIndex(0);
    tvltest::SaveScreenshot(&dlg, "monitor_trade_change_dialog");
    Click(&dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The list shows the broker's name, but what is sent is the code in front of the comma, in
    // capitals: "Abc" becomes "ABC".
    EXPECT_EQ(ContraToSend(dlg.Answer().contras, dlg.Answer().contra, "OLD"), "ABC");
}

// The account, commission and contra lists drop down wide enough for their longest entry.
TEST_F(OrderCommandsFrame, TradeChangeListsDropDownAsWideAsTheirLongestEntry) {
    // Sixty of the widest letter, far wider than the combo boxes themselves, so a list kept at the
    // width of its box would fail.
    const std::string longName(60, 'W');
    ContraList contras = ParseContraLines({"Abc," + longName}, false);
    CTmChgSelectedTradesDlg dlg({"ACC1", longName}, {longName}, contras, texts, frame.get());
    dlg.show();
    for (int id : {1160, 1600, 1610}) {
        auto* combo = FindCtrlAs<QComboBox>(&dlg, id);
        const int text = combo->fontMetrics().horizontalAdvance(QString::fromStdString(longName));
        EXPECT_GT(combo->view()->minimumWidth(), text) << id;
    }
}

TEST_F(OrderCommandsFrame, TradeChangeSendsTheContraCodeOfTheContraFile) {
    const std::string contraFile = (dir.path() / "contras.txt").string();
    {
        std::ofstream out(contraFile, std::ios::binary);
        // The file starts with the UTF-16 little-endian byte order mark. The text holds zero
        // bytes, so it is written by its size and in binary mode, which also keeps the line ends
        // as given.
        const std::string text = "\xFF\xFE" + tvl::Utf8ToUtf16Le("Abc, Alpha Broker\r\nXyz,Zed\r\n");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const std::string ini = (dir.path() / "Win.ini").string();
    // Written into the settings file of the window that is already running, so these two keys have
    // to be read when the dialog is opened and not at start.
    WritePrivateProfileString("TradeMaint", "LoadContra", "1", ini.c_str());
    WritePrivateProfileString("TradeMaint", "ContraFile", contraFile.c_str(), ini.c_str());
    frame->SwitchList(kTrades, false);
    CTradeUpdateMsg m;
    m.MsgType = 20;
    m.RecordId = 31, m.Acct = "ACC1", m.Sym = "IBM", m.Side = 'B', m.Qty = 100, m.ExecPrice = 10;
    m.TradeTime = "20260105093000", m.Contra = "OLD";
    cacheTrades.push_back(std::make_unique<CTradeUpdateItem>());
    static_cast<tvl::msg::trades::TradeUpdateData&>(*cacheTrades.back()) = m;
    frame->OnSubscribedData(&m, cacheTrades.back().get());
    frame->RefreshNow();
    ASSERT_EQ(frame->View()->model()->rowCount(), 1);
    SelectRow(0);
    OnNextModal([&](QWidget* dlg) {
        EXPECT_EQ(GetCtrlId(dlg), 363);
        QTest::mouseClick(FindCtrl(dlg, 1015), Qt::LeftButton);
        auto* contra = FindCtrlAs<QComboBox>(dlg, 1610);
        // The name appears in capitals and without the blank that follows the comma in the file.
        EXPECT_EQ(contra->itemText(0), "ALPHA BROKER");
        contra->setCurrentIndex(0);
        Click(dlg, 1);
    });
    EXPECT_TRUE(frame->RunCommand(cmd::ChangeSelectedTrades));
    QTest::qWait(60);  // the requests go out on the batch timer
    ASSERT_EQ(shell.tradeMaints.size(), 1u);
    EXPECT_EQ(shell.tradeMaints[0].Contra, "ABC");
    EXPECT_EQ(shell.tradeMaints[0].Action, 'C');
}

// An order-id update of the order ends its quick change box, as Cancel; another order's does not.
TEST_F(OrderCommandsFrame, AnOrderIdUpdateEndsTheQuickChangeOfItsOrder) {
    Push(6, "IBM", 'B', 100, 100);
    SelectRow(RowOf(6));
    bool openAfterOther = false, openAfterOwn = true;
    OnNextModal([&](QWidget* dlg) {
        QTest::keyClick(dlg, Qt::Key_Right);
        // The update arrives while the box is open, from inside its event loop. Record 99 is
        // checked first, because the box must survive it to show that the id is compared.
        COrderIdMsg id;
        id.MsgType = 63;
        id.RecordId = 99;
        frame->OnSubscribedData(&id, nullptr);
        openAfterOther = dlg->isVisible();
        id.RecordId = 6;
        frame->OnSubscribedData(&id, nullptr);
        openAfterOwn = dlg->isVisible();
        // Keeps the test from waiting for ever if the update did not end the box.
        if (dlg->isVisible())
            static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_TRUE(frame->RunCommand(cmd::QuickChange));
    EXPECT_TRUE(openAfterOther);
    EXPECT_FALSE(openAfterOwn);
    EXPECT_TRUE(shell.orders.empty());
}

TEST_F(OrderCommandsFrame, StagecoachPromptReplacesWithBrokerF) {
    Push(7, "IBM", 'B', 100, 100);
    OnNextModal([&](QWidget* dlg) {
        EXPECT_EQ(GetCtrlId(dlg), 260);
        tvltest::SaveScreenshot(dlg, "monitor_stagecoach_dialog");
        Click(dlg, 1);
    });
    COrderIdMsg id;
    id.MsgType = 63;
    id.RecordId = 7;
    // The reason is what makes this update open the prompt. In the test above, an update without
    // it only ended the box.
    id.AddReason(MsgReasons::Ioi);
    // The prompt runs inside this call, so the replace has been sent by the time it returns.
    frame->OnSubscribedData(&id, nullptr);
    ASSERT_EQ(shell.orders.size(), 1u);
    EXPECT_EQ(shell.orders[0].execBroker, "F");
}

TEST_F(OrderCommandsFrame, PriorDateRefusesTodayAndLegendsOpenOnce) {
    CTmPriorDateDlg dlg("20260102", "20260102", "20260105", texts, frame.get());
    dlg.Refused = [&](QWidget*, int text, int) { refusals.push_back(text); };
    dlg.show();
    EXPECT_FALSE(FindCtrl(&dlg, 1063)->isEnabled());
    tvltest::SaveScreenshot(&dlg, "monitor_prior_date_dialog");
    Click(&dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Date(), "20260102");

    QWidget* legend = frame->OpenLegend(false);
    // A second request brings back the window that is already open instead of building another.
    EXPECT_EQ(frame->OpenLegend(false), legend);
    auto* list = FindCtrlAs<QTableWidget>(legend, 1222);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 51);
    tvltest::SaveScreenshot(legend, "monitor_order_legend");
    // The other legend is a list of its own, with 22 rows against the 51 above.
    EXPECT_EQ(FindCtrlAs<QTableWidget>(frame->OpenLegend(true), 1222)->rowCount(), 22);
}

} // namespace
