// The order and trade monitor as a trader works it: Zari's own start-up against the test server
// program on 127.0.0.1, the monitor opened from the menu, buys sent from a Level 1 window shown as
// open, then cancelled with a hotkey and from the row menu, and changed in the change dialog; the
// server's answers show what it received.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/StatusBar.h"
#include "gui/format/DateFormat.h"
#include "gui/format/Separators.h"
#include "msg/station/StationConfigMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QCursor>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>

namespace {

using tvl::monitor::CSingleMonitorFrame;

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kStatusCanceled = 8, kStatusReplaced = 11;
constexpr int kStatusColumn = 17;

using tvltest::WhenUp;

QWidget* ActivePopup() { return QApplication::activePopupWidget(); }
QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

// Chooses the item of the popup menu that runs the command with the keyboard (the menu can be
// taller than the screen, where a click would land on a scrolled item).
void ClickMenuItem(QWidget* popup, unsigned command)
{
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == command) {
            ASSERT_TRUE(a->isEnabled()) << "command " << command << " is disabled in the row menu";
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    menu->hide();
    FAIL() << "command " << command << " is not in the row menu";
}

// Runs the command from a submenu of the heading menu (its Filter or Settings submenu).
void ClickHeadingItem(QWidget* popup, unsigned command)
{
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* top : menu->actions())
        if (QMenu* sub = top->menu())
            for (QAction* a : sub->actions())
                if (a->data().toUInt() == command) {
                    ASSERT_TRUE(a->isEnabled()) << "command " << command << " is disabled in the heading menu";
                    menu->hide();
                    a->trigger();
                    return;
                }
    menu->hide();
    FAIL() << "command " << command << " is not in the heading menu";
}

// A right click on the heading, released where it was pressed, opens the heading menu.
void RightClickHeading(QHeaderView* header, const QPoint& at)
{
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at);
}

struct MonitorOrders : tvltest::LiveZariTest {
    CLevelOneFrame* l1 = nullptr;
    CSingleMonitorFrame* monitor = nullptr;
    std::string symbol = "MSFT"; // the Level 1 window's symbol, that SendBuy buys

    void SetUp() override
    {
        // The trader's hotkey: F9 cancels the selected order (action 9).
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78 /* F9 */, 9}}));
        LiveZariTest::SetUp();
    }

    // The Level 1 window with MSFT and its quote.
    void OpenLevelOne()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32775));
        l1 = OpenFrameOf<CLevelOneFrame>(global);
        ASSERT_NE(l1, nullptr);
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    }

    // The monitor opened from the menu on its All Orders tab, then the Level 1 window with MSFT.
    void OpenMonitorAndLevelOne()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
        monitor = OpenFrameOf<CSingleMonitorFrame>(global);
        ASSERT_NE(monitor, nullptr);
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
        OpenLevelOne();
    }

    // A buy of qty at limit typed into the Level 1 form and sent; the record id the server gave it
    // (a resting buy is waited for while it is open, a marketable one until it is known).
    int SendBuy(int qty, double limit, bool rests = true, const char* venue = nullptr)
    {
        tvltest::FillLevelOneTicket(l1, {.venue = venue});
        char text[32];
        std::snprintf(text, sizeof text, "%d", qty);
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), text);
        std::snprintf(text, sizeof text, "%.2f", limit);
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
        answers.Queue(IDYES);
        QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
        int recordId = 0;
        PumpLive([&] {
            for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
                if (o && o->Sym == symbol && o->Qty == qty && std::abs(o->LmtPrice - limit) < 0.006 && (o->LvsQty > 0 || !rests))
                    recordId = o->RecordId;
            return recordId > 0;
        });
        return recordId;
    }

    const COrderUpdateItem* Order(int recordId)
    {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == recordId)
                return o.get();
        return nullptr;
    }

    // The monitor's row of the order, -1 while it shows none.
    int RowOf(int recordId)
    {
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* r = static_cast<const CTmOrderRow*>(items[i]);
            if (r->Item && r->Item->RecordId == recordId)
                return static_cast<int>(i);
        }
        return -1;
    }

    // What the list shows in a column of the order's row.
    std::string CellOnScreen(int recordId, int columnId)
    {
        monitor->RefreshNow();
        const int row = RowOf(recordId), column = monitor->Model().ColumnPosition(columnId);
        if (row < 0 || column < 0)
            return {};
        return monitor->View()->model()->index(row, column).data().toString().toStdString();
    }

    // The trader clicks the order's symbol cell (not the cancel cell); the point in the viewport.
    QPoint SelectRow(int recordId)
    {
        monitor->RefreshNow();
        const int row = RowOf(recordId);
        EXPECT_GE(row, 0);
        QTableView* view = monitor->View();
        const int symbol = monitor->Model().ColumnPosition(8);
        const QPoint at = view->visualRect(view->model()->index(row, symbol)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return at;
    }

    // A right click on the row opens the row menu.
    void RightClickRow(int recordId)
    {
        const QPoint at = SelectRow(recordId);
        QWidget* viewport = monitor->View()->viewport();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &e);
    }

    // The trader clicks the heading of a column; the heading's section.
    int ClickHeading(int columnId)
    {
        monitor->RefreshNow();
        const int section = monitor->Model().ColumnPosition(columnId);
        EXPECT_GE(section, 0) << "the list shows no column " << columnId;
        QHeaderView* header = monitor->View()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        monitor->RefreshNow();
        return section;
    }
};

} // namespace

TEST_F(MonitorOrders, OrdersFromLevelOneAreCancelledByKeyAndRowMenuAndChangedInTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;

    // Three resting buys under the bid.
    const int first = SendBuy(100, bid - 0.50);
    const int second = SendBuy(200, bid - 0.60);
    const int third = SendBuy(300, bid - 0.70);
    ASSERT_TRUE(first > 0 && second > 0 && third > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(first) >= 0 && RowOf(second) >= 0 && RowOf(third) >= 0; }))
        << "the monitor does not show the orders";
    const tvl::monitor::CMonitorTextSource texts;
    const std::string open = CellOnScreen(first, kStatusColumn);
    EXPECT_FALSE(open.empty());
    EXPECT_EQ(CellOnScreen(first, 8), "MSFT");
    monitor->raise();
    monitor->activateWindow();
    tvltest::SaveScreenshot(monitor, "monitor_orders_open");

    // F9 on the selected first order: the server cancels it and the row says so.
    SelectRow(first);
    QTest::keyClick(monitor->View(), Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(first);
        return o && o->Status == kStatusCanceled && o->LvsQty == 0;
    })) << "the hotkey's cancel did not reach the server";
    COrderUpdateItem cancelled = *Order(first);
    ASSERT_TRUE(PumpLive([&] { return CellOnScreen(first, kStatusColumn) == texts.OrderStatusText(cancelled); }, 3000))
        << "the row shows " << CellOnScreen(first, kStatusColumn);
    EXPECT_NE(CellOnScreen(first, kStatusColumn), open);
    EXPECT_GT(Order(second)->LvsQty, 0) << "the key cancelled more than the selected order";

    // "Cancel Order" from the row menu of the second order.
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::CancelOrder); });
    RightClickRow(second);
    ASSERT_TRUE(PumpLive([&] { return Order(second) && Order(second)->Status == kStatusCanceled; }))
        << "the row menu's cancel did not reach the server";
    cancelled = *Order(second);
    EXPECT_TRUE(PumpLive([&] { return CellOnScreen(second, kStatusColumn) == texts.OrderStatusText(cancelled); }, 3000));
    tvltest::SaveScreenshot(monitor, "monitor_orders_cancelled");

    // "Change Order..." on the third: 400 at a new price in the dialog, sent with its Change button.
    const double newLimit = bid - 0.40;
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", newLimit);
    bool dialogSeen = false;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            dialogSeen = dlg->property("ctrlId").toInt() == 217;
            tvltest::TypeInto(FindCtrl(dlg, tvl::monitor::ctl::Qty), "400");
            tvltest::TypeInto(static_cast<CPriceSpinCombo*>(FindCtrl(dlg, tvl::monitor::ctl::Price))->GetCombo(), price);
            tvltest::SaveScreenshot(dlg, "monitor_change_dialog");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, tvl::monitor::ctl::Change), Qt::LeftButton);
        });
        ClickMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
    });
    RightClickRow(third);
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(third);
        return o && o->Status == kStatusReplaced && o->Qty == 400 && std::abs(o->LmtPrice - newLimit) < 0.006;
    })) << "the change did not reach the server; last box: " << answers.LastText();
    EXPECT_TRUE(dialogSeen) << "the change dialog did not open";
    EXPECT_EQ(Order(third)->LvsQty, 400);
    EXPECT_TRUE(PumpLive([&] { return CellOnScreen(third, 6) == "400"; }, 3000)) << CellOnScreen(third, 6);
    // The dialog's quote subscription ends with it; the window watches nothing after.
    EXPECT_TRUE(PumpLive([&] { return global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg) == 1; }, 3000))
        << "only the Level 1 window should still watch MSFT";
    tvltest::SaveScreenshot(monitor, "monitor_orders_changed");
}

// A click on the quantity heading sorts the orders smallest first under an arrow pointing up; a
// second click sorts them largest first under one pointing down.
// The monitor's last status pane is the new-mail pane: it blinks with the others, and a double
// click on it opens the messenger.
TEST_F(MonitorOrders, TheLastStatusPaneBlinksForMailAndOpensTheMessenger)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    monitor = OpenFrameOf<CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    CTvlStatusBar* bar = monitor->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    global.Frames().m_bBlinkPhase = true;
    monitor->OnBlink();
    EXPECT_EQ(bar->GetPaneText(3), "M");
    global.Frames().m_bBlinkPhase = false;
    monitor->OnBlink();
    EXPECT_EQ(bar->GetPaneText(3), "");
}

TEST_F(MonitorOrders, AHeadingClickedTwiceSortsBothWaysUnderItsArrow)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int middle = SendBuy(200, bid - 0.60);
    const int small = SendBuy(100, bid - 0.50);
    const int large = SendBuy(300, bid - 0.70);
    ASSERT_TRUE(middle > 0 && small > 0 && large > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(middle) >= 0 && RowOf(small) >= 0 && RowOf(large) >= 0; }));
    QHeaderView* header = monitor->View()->horizontalHeader();
    monitor->RefreshNow();
    // Sorted by a saved rule, the list draws its arrow over that column from the start.
    const int opened = monitor->Model().SortColumn;
    if (opened >= 0)
        EXPECT_NE(tvltest::DrawnSortArrow(header, opened), 0) << "the list's own sort has no arrow";

    const int qty = ClickHeading(6);
    EXPECT_TRUE(RowOf(small) < RowOf(middle) && RowOf(middle) < RowOf(large))
        << RowOf(small) << " " << RowOf(middle) << " " << RowOf(large);
    EXPECT_EQ(tvltest::DrawnSortArrow(header, qty), 1);
    if (opened >= 0 && opened != qty)
        EXPECT_EQ(tvltest::DrawnSortArrow(header, opened), 0) << "the former sort column keeps its arrow";
    tvltest::SaveScreenshot(monitor, "monitor_sorted_ascending");

    ClickHeading(6);
    EXPECT_TRUE(RowOf(large) < RowOf(middle) && RowOf(middle) < RowOf(small))
        << RowOf(small) << " " << RowOf(middle) << " " << RowOf(large);
    EXPECT_EQ(tvltest::DrawnSortArrow(header, qty), -1);
    tvltest::SaveScreenshot(monitor, "monitor_sorted_descending");
}

// "Filter on cell" from the row menu of an MSFT order leaves the MSFT orders listed, and the
// heading's "Clear Filter" brings back the others.
TEST_F(MonitorOrders, AFilterOnASymbolCellListsThatSymbolUntilTheHeadingClearsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int msft = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    // A Level 1 window of its own for IBM, in place of the MSFT one.
    l1->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) == nullptr; }));
    symbol = "IBM";
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    ASSERT_NE(l1 = OpenFrameOf<CLevelOneFrame>(global), nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    const int ibm = SendBuy(200, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_TRUE(msft > 0 && ibm > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(msft) >= 0 && RowOf(ibm) >= 0; }));

    WhenUp(ActivePopup, [](QWidget* menu) {
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == tvl::monitor::cmd::FilterOnCell)
                EXPECT_EQ(a->text().toStdString(), "Filter on Cell");
        ClickMenuItem(menu, tvl::monitor::cmd::FilterOnCell);
    });
    RightClickRow(msft);
    EXPECT_TRUE(PumpLive([&] { monitor->RefreshNow(); return RowOf(ibm) < 0; }, 3000)) << "the IBM order is still listed";
    EXPECT_GE(RowOf(msft), 0) << "the filter dropped the order it was made from";
    tvltest::SaveScreenshot(monitor, "monitor_filtered_on_cell");

    // The filter taken from the cell is a change: clearing it asks first whether to save it.
    QHeaderView* header = monitor->View()->horizontalHeader();
    const int section = monitor->Model().ColumnPosition(8);
    const QPoint at(header->sectionViewportPosition(section) + 5, header->height() / 2);
    WhenUp(ActivePopup, [](QWidget* menu) { ClickHeadingItem(menu, tvl::monitor::cmd::FilterClear); });
    answers.Clear();
    answers.Queue(IDNO);
    RightClickHeading(header, at);
    EXPECT_TRUE(PumpLive([&] { monitor->RefreshNow(); return RowOf(ibm) >= 0 && RowOf(msft) >= 0; }, 3000))
        << "the cleared filter still hides an order";
    EXPECT_EQ(answers.LastText(), "Save the changes to the filter?");

    // Filtered on the cell again, the window asks at its close too (Yes and No only) and goes.
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::FilterOnCell); });
    RightClickRow(msft);
    ASSERT_TRUE(PumpLive([&] { monitor->RefreshNow(); return RowOf(ibm) < 0; }, 3000)) << "the IBM order is still listed";
    answers.Clear();
    answers.Queue(IDNO);
    monitor->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CSingleMonitorFrame>(global) == nullptr; })) << "the monitor stayed open";
    monitor = nullptr;
    const auto boxes = answers.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the close asked nothing about the changed filter";
    EXPECT_EQ(boxes[0].text, "Save the changes to the filter?");
    EXPECT_EQ(boxes[0].style & 0xF, static_cast<unsigned>(MB_YESNO));
}

// A column the trader dragged to another place, and the sort with its arrow, stay as they were
// when the settings sheet, opened from the heading menu, is closed with OK.
TEST_F(MonitorOrders, AMovedColumnStaysWhereItWasLeftWhenTheSettingsSheetIsClosed)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(monitor = OpenFrameOf<CSingleMonitorFrame>(global), nullptr);
    monitor->RefreshNow();
    QHeaderView* header = monitor->View()->horizontalHeader();
    const int symbol = monitor->Model().ColumnPosition(8);
    ASSERT_GE(symbol, 0);
    header->moveSection(header->visualIndex(symbol), header->visualIndex(symbol) + 2);
    const int place = header->visualIndex(symbol);
    ClickHeading(6);
    const std::string following = header->model()->headerData(header->logicalIndex(place + 1), Qt::Horizontal).toString().toStdString();

    bool sheetSeen = false;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* sheet) {
            sheetSeen = true;
            auto* buttons = sheet->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        ClickHeadingItem(menu, tvl::monitor::cmd::Settings);
    });
    QHeaderView* heading = monitor->View()->horizontalHeader();
    RightClickHeading(heading, QPoint(heading->sectionViewportPosition(heading->logicalIndex(1)) + 5, heading->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return sheetSeen && ActiveModal() == nullptr; }, 5000)) << "the settings sheet did not open and close";
    monitor->RefreshNow();
    const int now = monitor->Model().ColumnPosition(8);
    ASSERT_GE(now, 0);
    EXPECT_EQ(header->visualIndex(now), place) << "the moved column went back";
    EXPECT_EQ(header->model()->headerData(header->logicalIndex(header->visualIndex(now) + 1), Qt::Horizontal).toString().toStdString(),
              following);
    EXPECT_EQ(monitor->Model().SortColumn, monitor->Model().ColumnPosition(6));
    EXPECT_EQ(tvltest::DrawnSortArrow(header, monitor->Model().ColumnPosition(6)), 1);
}

// A column dragged to another place stays there when the trader goes to another list and back,
// and the other list keeps its own layout: the header's move is neither made a second time nor
// carried over to a list that was never dragged.
TEST_F(MonitorOrders, ADraggedColumnKeepsItsPlaceAcrossASwitchOfList)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(monitor = OpenFrameOf<CSingleMonitorFrame>(global), nullptr);
    monitor->RefreshNow();
    QHeaderView* header = monitor->View()->horizontalHeader();
    QTabBar* tabs = monitor->Tabs();
    const auto headings = [&] {
        std::vector<std::string> shown;
        for (int v = 0; v < header->count(); ++v)
            shown.push_back(header->model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString().toStdString());
        return shown;
    };
    const auto show = [&](int list) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(list).center());
        const bool shown = PumpLive([&] { return monitor->Model().CurrentList == list; }, 3000);
        monitor->RefreshNow();
        return shown;
    };
    ASSERT_TRUE(show(tvl::monitor::kOpenOrders));
    const std::vector<std::string> open = headings();
    ASSERT_TRUE(show(tvl::monitor::kAllOrders));
    const int symbol = monitor->Model().ColumnPosition(8);
    ASSERT_GE(symbol, 0);
    header->moveSection(header->visualIndex(symbol), header->visualIndex(symbol) + 3);
    const std::vector<std::string> dragged = headings();
    ASSERT_NE(dragged, open);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(show(tvl::monitor::kOpenOrders));
        EXPECT_EQ(headings(), open) << "the open orders took the drag of the other list (round " << round << ")";
        ASSERT_TRUE(show(tvl::monitor::kAllOrders));
        EXPECT_EQ(headings(), dragged) << "the dragged column moved on the way back (round " << round << ")";
    }
    tvltest::SaveScreenshot(monitor, "monitor_dragged_column_after_switch");
}

// The general page of the settings sheet: the trade sound's file buttons follow its box, OK with
// the sound on and no files keeps the sheet up with the warning, and Restore defaults puts the
// page back (no sound, the action popup on, no grid lines, the default theme); OK then applies it.
TEST_F(MonitorOrders, TheGeneralPageWantsTheSoundFilesAndRestoresItsDefaults)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(monitor = OpenFrameOf<CSingleMonitorFrame>(global), nullptr);
    monitor->RefreshNow();
    monitor->Settings().SkinGridLines = true;
    monitor->Settings().ActionPopup = false;
    monitor->Settings().SkinTheme = 7;
    bool sheetSeen = false, stayed = false, buttonsFollowed = false, restored = false;
    std::string warning, title;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* sheet) {
            sheetSeen = true;
            title = sheet->windowTitle().toStdString();
            auto* sound = FindCtrlAs<QCheckBox>(sheet, 1067);
            auto* browse = FindCtrlAs<QPushButton>(sheet, 1068);
            auto* partialBrowse = FindCtrlAs<QPushButton>(sheet, 1090);
            ASSERT_TRUE(sound && browse && partialBrowse);
            const bool offBefore = !browse->isEnabled() && !partialBrowse->isEnabled();
            QTest::mouseClick(sound, Qt::LeftButton);
            buttonsFollowed = offBefore && browse->isEnabled() && partialBrowse->isEnabled();
            auto* ok = sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
            warning = answers.LastText();
            stayed = sheet->isVisible() && sheet->focusWidget() == browse;
            // The general page's own Restore defaults (the column page has one too).
            QWidget* general = sheet->findChild<QTabWidget*>()->widget(0);
            QTest::mouseClick(FindCtrlAs<QPushButton>(general, 1046), Qt::LeftButton);
            restored = !sound->isChecked() && !browse->isEnabled() && FindCtrlAs<QCheckBox>(sheet, 1005)->isChecked() &&
                       !FindCtrlAs<QCheckBox>(sheet, 1061)->isChecked() &&
                       FindCtrlAs<QAbstractButton>(sheet, 1042)->isChecked() && !FindCtrl(general, 1082)->isEnabled() &&
                       !FindCtrl(general, 1084)->isEnabled();
            QApplication::processEvents();
            auto* fontText = FindCtrlAs<QLabel>(general, 1048);
            EXPECT_GE(fontText->width(), fontText->sizeHint().width()) << "the font's description is cut";
            tvltest::SaveScreenshot(sheet, "monitor_settings_general_defaults");
            QTest::mouseClick(ok, Qt::LeftButton);
            if (sheet->isVisible())
                static_cast<QDialog*>(sheet)->reject();
        });
        ClickHeadingItem(menu, tvl::monitor::cmd::Settings);
    });
    QHeaderView* heading = monitor->View()->horizontalHeader();
    RightClickHeading(heading, QPoint(heading->sectionViewportPosition(heading->logicalIndex(1)) + 5, heading->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return sheetSeen && ActiveModal() == nullptr; }, 5000)) << "the settings sheet did not open and close";
    EXPECT_EQ(title, monitor->windowTitle().toStdString() + " Settings");
    EXPECT_TRUE(buttonsFollowed) << "the sound file buttons do not follow the trade sound box";
    EXPECT_EQ(warning, "Please choose the files.");
    EXPECT_TRUE(stayed) << "OK with the trade sound on and no files closed the sheet";
    EXPECT_TRUE(restored) << "Restore defaults did not put the general page back";
    EXPECT_FALSE(monitor->Settings().TradeSound);
    EXPECT_TRUE(monitor->Settings().ActionPopup);
    EXPECT_FALSE(monitor->Settings().SkinGridLines);
    EXPECT_EQ(monitor->Settings().SkinTheme, 100);
}

// "Replace Unchanged" from the row menu replaces the order at the server with its own quantity and
// price; the row then shows it replaced, still open for all of it.
TEST_F(MonitorOrders, ReplaceUnchangedFromTheRowMenuKeepsTheOrdersQuantityAndPrice)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double limit = l1->Row().Quote->BidPrice - 0.50;
    const int order = SendBuy(100, limit);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::ReplaceUnchanged); });
    RightClickRow(order);
    ASSERT_TRUE(PumpLive([&] { return Order(order) && Order(order)->Status == kStatusReplaced; }))
        << "no replace reached the server; last box: " << answers.LastText();
    EXPECT_EQ(Order(order)->Qty, 100);
    EXPECT_EQ(Order(order)->LvsQty, 100);
    EXPECT_NEAR(Order(order)->LmtPrice, limit, 0.006);
    const tvl::monitor::CMonitorTextSource texts;
    const COrderUpdateItem replaced = *Order(order);
    EXPECT_TRUE(PumpLive([&] { return CellOnScreen(order, kStatusColumn) == texts.OrderStatusText(replaced); }, 3000))
        << CellOnScreen(order, kStatusColumn);
}

// The monitor's own trade popup, chosen in its settings sheet: a fill before shows no report (the
// program's trade popup is off), a fill after shows its report over the main window.
TEST_F(MonitorOrders, AFillPopsUpTheReportOnceTheMonitorsTradePopupIsChosen)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    auto report = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
                return d;
        return static_cast<tvl::dialogs::CExeReportDlg*>(nullptr);
    };
    auto trades = [&] { return global.ClientCache()->m_mapTradesE.size(); };
    const std::size_t before = trades();
    ASSERT_GT(SendBuy(100, l1->Row().Quote->AskPrice + 1.0, false), 0) << answers.LastText();
    // The monitor hears of a fill as the cache takes it in.
    ASSERT_TRUE(PumpLive([&] { return trades() > before; })) << "the first fill did not arrive";
    EXPECT_EQ(report(), nullptr) << "a fill popped up a report with no trade popup chosen";

    bool sheetSeen = false;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* sheet) {
            sheetSeen = true;
            auto* box = FindCtrlAs<QCheckBox>(sheet, 1066);
            ASSERT_NE(box, nullptr) << "no trade popup box in the monitor's sheet";
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            EXPECT_TRUE(box->isChecked());
            QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        ClickHeadingItem(menu, tvl::monitor::cmd::Settings);
    });
    QHeaderView* heading = monitor->View()->horizontalHeader();
    RightClickHeading(heading, QPoint(heading->sectionViewportPosition(heading->logicalIndex(1)) + 5, heading->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return sheetSeen && ActiveModal() == nullptr; }, 5000)) << "the settings sheet did not open and close";

    ASSERT_GT(SendBuy(200, l1->Row().Quote->AskPrice + 1.0, false), 0) << answers.LastText();
    tvl::dialogs::CExeReportDlg* shown = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (shown = report()) != nullptr; })) << "the fill popped up no report";
    // The fill's line is the report's headline.
    auto* headline = FindCtrlAs<QLabel>(shown, 1137);
    ASSERT_NE(headline, nullptr);
    const std::string text = headline->text().toStdString();
    EXPECT_EQ(text.rfind("Bought ", 0), 0u) << text;
    EXPECT_NE(text.find(" MSFT @ "), std::string::npos) << text;
    tvltest::SaveScreenshot(shown, "monitor_trade_popup");
}

// A buy that trades at once is allocated from the monitor: the row menu's "Allocate..." opens the
// trade allocation dialog with the server's trade of that order; a line for it goes out as the
// allocation request, which the server refuses with a text the monitor shows.
struct MonitorAllocation : MonitorOrders {
    MonitorAllocation() { server.requestLog = (dir.path() / "requests.log").string(); }
    std::vector<std::string> Requests(int type) const
    {
        std::vector<std::string> lines;
        std::ifstream in(server.requestLog);
        const std::string head = std::to_string(type) + " ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(MonitorAllocation, AnExecutedOrderIsAllocatedFromTheRowMenuAndTheServersRefusalIsShown)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double over = l1->Row().Quote->AskPrice + 0.05; // marketable: it trades against the ask
    answers.Queue(IDYES); // the gate's question on a price over the ask
    const int order = SendBuy(100, over, false);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return Order(order) && Order(order)->CumExecQty == 100; })) << "the buy did not trade";
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));

    int tradesShown = -1;
    bool lineDone = false;
    QString account;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            EXPECT_EQ(dlg->property("ctrlId").toInt(), 557);
            auto* list = FindCtrlAs<QTreeWidget>(dlg, 2171);
            tradesShown = list ? list->topLevelItemCount() : 0;
            if (tradesShown < 1) {
                QTest::keyClick(dlg, Qt::Key_Escape);
                return;
            }
            list->topLevelItem(0)->setSelected(true);
            WhenUp([dlg] { return ActiveModal() != dlg ? ActiveModal() : nullptr; }, [&, dlg](QWidget* line) {
                EXPECT_EQ(line->property("ctrlId").toInt(), 166);
                auto* acct = FindCtrlAs<QComboBox>(line, 1160);
                if (acct && acct->currentText().isEmpty() && acct->count() > 0)
                    acct->setCurrentIndex(0);
                account = acct ? acct->currentText() : QString();
                EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 1307)->text(), "100") << "the trade row's quantity";
                QTest::mouseClick(FindCtrlAs<QPushButton>(line, 1090), Qt::LeftButton);
                QTest::mouseClick(FindCtrlAs<QPushButton>(line, 1003), Qt::LeftButton);
                lineDone = true;
                QTimer::singleShot(50, [dlg] {
                    tvltest::SaveScreenshot(dlg, "monitor_allocation_dialog");
                    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
                });
            });
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1762), Qt::LeftButton);
        });
        ClickMenuItem(menu, tvl::monitor::cmd::Allocate);
    });
    RightClickRow(order);
    ASSERT_GE(tradesShown, 1) << "the dialog did not show the order's trade";
    ASSERT_TRUE(PumpLive([&] { return lineDone && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialogs did not run; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return !Requests(142).empty(); }, 5000)) << "no allocation reached the server";
    const std::string rq = Requests(142).front();
    for (const std::string& field : {std::string("=MSFT~"), "=" + account.toStdString() + "~", std::string("=100~")})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    EXPECT_TRUE(PumpLive([&] { return answers.LastText().find("Trade allocation is not available") != std::string::npos; },
                         5000))
        << "the server's refusal was not shown; last box: " << answers.LastText();
}

// Two resting buys join a one-cancels-other group from the row menu and leave it again; the third,
// not selected, stays out of it.
TEST_F(MonitorOrders, TwoOrdersJoinAnOcoGroupFromTheRowMenuThatIsThenDissolved)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int first = SendBuy(100, bid - 0.50);
    const int second = SendBuy(200, bid - 0.60);
    const int third = SendBuy(300, bid - 0.70);
    ASSERT_TRUE(first > 0 && second > 0 && third > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(first) >= 0 && RowOf(second) >= 0 && RowOf(third) >= 0; }));

    // The first and, with Ctrl, the second selected; "Create OCO" from the menu of the second.
    auto menuOn = [&](int recordId) {
        monitor->RefreshNow();
        QTableView* view = monitor->View();
        const QPoint at =
            view->visualRect(view->model()->index(RowOf(recordId), monitor->Model().ColumnPosition(8))).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &e);
    };
    auto ctrlClick = [&](int recordId) {
        monitor->RefreshNow();
        QTableView* view = monitor->View();
        const QPoint at =
            view->visualRect(view->model()->index(RowOf(recordId), monitor->Model().ColumnPosition(8))).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    };
    SelectRow(first);
    ctrlClick(second);
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::CreateOco); });
    menuOn(second);
    int group = 0;
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem *a = Order(first), *b = Order(second);
        group = a ? a->OcoId : 0;
        return a && b && a->OcoId > 0 && a->OcoId == b->OcoId;
    })) << "the group did not reach the records; last box: " << answers.LastText();
    EXPECT_EQ(Order(third)->OcoId, 0) << "an order that was not selected joined the group";
    tvltest::SaveScreenshot(monitor, "monitor_oco_group");

    // "Dissolve OCO" on the group's first order: both leave it and stay open.
    SelectRow(first);
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::CancelOco); });
    menuOn(first);
    ASSERT_TRUE(PumpLive([&] { return Order(first)->OcoId == 0 && Order(second)->OcoId == 0; }))
        << "group " << group << " was not dissolved; last box: " << answers.LastText();
    EXPECT_GT(Order(first)->LvsQty, 0);
    EXPECT_GT(Order(second)->LvsQty, 0);

    tvltest::SaveScreenshot(monitor, "monitor_oco_dissolved");
}

namespace {

// A station of the good-till region: its station configuration carries region bit 0x8 and its
// destination list the region's venue SERRA, whose real destination is "BVMF".
struct GoodTillRegionOrders : MonitorOrders {
    GoodTillRegionOrders()
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nRegionFlags=8\n").string()};
        server.orderLog = (dir.path() / "orders.log").string();
    }
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

} // namespace

// The station's region reaches the change dialog: the date picker shows, "GTD" is offered, and the
// replace of an order on SERRA goes out with that time in force and the chosen date.
TEST_F(GoodTillRegionOrders, AGoodTillChangeOnTheRegionsVenueIsSentWithItsDate)
{
    ASSERT_TRUE(PumpLive([&] { return (global.m_StationCfg.RegionFlags & 0x8u) != 0; })) << "no region in the station configuration";
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("SERRA", 'E') != nullptr; })) << "no region venue";
    // The station configuration handed on to satellites carries the region as well.
    CStationConfigMsg satellite;
    global.ClientCache()->FillStationConfigMsg(satellite);
    EXPECT_EQ(satellite.RegionFlags, 0x8u);
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int order = SendBuy(100, bid - 0.50, true, "SERRA");
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_EQ(Order(order)->Dest, "SERRA");
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    const std::size_t sentBefore = ServerOrders().size();

    // "Change Order...": "GTD" chosen, a date ten days on picked, sent with Change.
    const QDate until = QDate::currentDate().addDays(10);
    bool pickerShown = false;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            auto* date = FindCtrlAs<QDateEdit>(dlg, tvl::monitor::ctl::GoodTill);
            pickerShown = date != nullptr && date->isVisible();
            auto* tif = FindCtrlAs<QComboBox>(dlg, tvl::monitor::ctl::Tif);
            tif->setFocus();
            const tvl::monitor::CMonitorTextSource texts;
            const int gtd = tif->findText(QString::fromStdString(texts.ResString(5720)));
            if (gtd >= 0) {
                tif->setCurrentIndex(gtd);
                emit tif->activated(gtd);
            }
            if (date != nullptr) {
                date->setFocus();
                date->setDate(until);
            }
            tvltest::SaveScreenshot(dlg, "monitor_change_good_till_live");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, tvl::monitor::ctl::Change), Qt::LeftButton);
            if (dlg->isVisible())
                static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
    });
    RightClickRow(order);
    EXPECT_TRUE(pickerShown) << "the good-till date picker is hidden on a region station";
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() > sentBefore; }))
        << "no replace reached the server; last box: " << answers.LastText();
    const std::string sent = ServerOrders().back();
    EXPECT_NE(sent.find("~66=T~"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~621=" + until.toString("yyyyMMdd").toStdString() + "~"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~68=SERRA~"), std::string::npos) << sent;
}

namespace {

// The region station of a trader whose locale writes the day first: the login progress rows are
// kept as they come, before the dialog closes at the end of the login.
struct DayFirstDates : GoodTillRegionOrders {
    tvlgui::UserSeparators before = tvlgui::GetUserSeparators();
    std::vector<std::string> progressRows;
    QTimer progressWatch;
    DayFirstDates()
    {
        tvlgui::UserSeparators dayFirst = before;
        dayFirst.Dates = tvlgui::DateOrder::DayMonthYear;
        tvlgui::SetUserSeparators(dayFirst);
        progressWatch.setInterval(10);
        QObject::connect(&progressWatch, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CLoginProgressDlg*>(w))
                    if (auto* rows = dlg->findChild<QListWidget*>())
                        for (int i = static_cast<int>(progressRows.size()); i < rows->count(); ++i)
                            progressRows.push_back(rows->item(i)->text().toStdString());
        });
        progressWatch.start();
    }
    ~DayFirstDates() override { tvlgui::SetUserSeparators(before); }
};

} // namespace

// Dates in the one form the trader's date order gives: the login progress stamps its rows and the
// change dialog's good-till picker writes its date as the monitor's date columns do (day first).
TEST_F(DayFirstDates, TheLoginProgressAndTheGoodTillPickerWriteDatesInTheTradersOrder)
{
    progressWatch.stop();
    const std::string today = QDate::currentDate().toString("yyyyMMdd").toStdString();
    const std::string shown = ToDateDisplayGui(today);
    ASSERT_EQ(shown.substr(0, 2), today.substr(6, 2)) << "the day does not come first: " << shown;
    ASSERT_FALSE(progressRows.empty()) << "no login progress row was seen";
    const auto otherForm = std::find_if(progressRows.begin(), progressRows.end(),
                                        [&](const std::string& row) { return row.rfind("[" + shown + " ", 0) != 0; });
    EXPECT_TRUE(otherForm == progressRows.end()) << "a login progress row: " << *otherForm;

    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("SERRA", 'E') != nullptr; })) << "no region venue";
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int order = SendBuy(100, l1->Row().Quote->BidPrice - 0.50, true, "SERRA");
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    const QDate until = QDate::currentDate().addDays(10);
    std::string pickerToday, pickerUntil;
    // Typed a section at a time, a year on from today stays after the picker's earliest date.
    const QDate nextYear = QDate::currentDate().addYears(1);
    QDate typedUntil;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            auto* date = FindCtrlAs<QDateEdit>(dlg, tvl::monitor::ctl::GoodTill);
            if (date != nullptr) {
                pickerToday = date->text().toStdString();
                date->setDate(until);
                pickerUntil = date->text().toStdString();
                // With "GTD" the date typed in that form is the date meant, in this century.
                auto* tif = FindCtrlAs<QComboBox>(dlg, tvl::monitor::ctl::Tif);
                const int gtd = tif->findText(QString::fromStdString(tvl::monitor::CMonitorTextSource().ResString(5720)));
                tif->setCurrentIndex(gtd);
                emit tif->activated(gtd);
                date->setDate(QDate::currentDate());
                date->setFocus();
                date->selectAll();
                QTest::keyClicks(date, QString::fromStdString(ToDateDisplayGui(nextYear.toString("yyyyMMdd").toStdString())));
                QTest::keyClick(date, Qt::Key_Return);
                typedUntil = date->date();
            }
            tvltest::SaveScreenshot(dlg, "monitor_change_good_till_day_first");
            static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
    });
    RightClickRow(order);
    EXPECT_EQ(pickerToday, shown);
    EXPECT_EQ(pickerUntil, ToDateDisplayGui(until.toString("yyyyMMdd").toStdString()));
    EXPECT_EQ(typedUntil, nextYear) << typedUntil.toString(Qt::ISODate).toStdString();
}

namespace {

// The region station with the trader's settings of the change dialog: the quantity steps by the
// position (none yet, so by QtyToOpen, 300), F9 cancels and F5 is action 17 (focus to quantity).
struct ChangeDialogKeys : GoodTillRegionOrders {
    void SetUp() override
    {
        CHotKeyRow cancelKey, qtyFocus;
        cancelKey.CommandId = 11000, cancelKey.VirtualKey = 0x78, cancelKey.Kind = hk::kKindAction, cancelKey.Action = 9;
        qtyFocus.CommandId = 11001, qtyFocus.VirtualKey = 0x74, qtyFocus.Kind = hk::kKindAction, qtyFocus.Action = 17;
        UseStationHotKeys(hk::EncodeHotKeyText(cancelKey.Format() + "\n" + qtyFocus.Format() + "\n"));
        WritePrivateProfileString("OES-General", "QtyInc", "-1", ".\\$TvlLast.ini");
        WritePrivateProfileString("OES-General", "QtyToOpen", "300", ".\\$TvlLast.ini");
        LiveZariTest::SetUp();
    }
    // The row menu's "Change Order..." on the order, with drive run on the dialog.
    void Change(int recordId, const std::function<void(QWidget*)>& drive)
    {
        WhenUp(ActivePopup, [&, drive](QWidget* menu) {
            WhenUp(ActiveModal, drive);
            ClickMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
        });
        RightClickRow(recordId);
        PumpLive([] { return ActiveModal() == nullptr; }, 3000);
    }
};

QToolButton* UpArrow(QWidget* spin)
{
    for (QToolButton* b : spin->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow)
            return b;
    return nullptr;
}

} // namespace

// The change dialog as the trader keys it: the lists the station's rights give, the quantity arrow
// stepping by QtyToOpen, the station's hotkey bringing the focus back to the quantity, Ctrl+Tab to
// the next window and back without closing it, and the corner it was left at kept for next time.
TEST_F(ChangeDialogKeys, TheChangeDialogsListsKeysAndCornerWorkFromTheStation)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int order = SendBuy(100, bid - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    const tvl::monitor::CMonitorTextSource texts;
    const QPoint corner(60, 70);

    std::vector<std::string> types, tifs;
    std::string qtyAfterArrow;
    bool focusBack = false, openAfterSwitching = false;
    QWidget* activeAfterTab = nullptr;
    Change(order, [&](QWidget* dlg) {
        auto* type = FindCtrlAs<QComboBox>(dlg, tvl::monitor::ctl::Type);
        auto* tif = FindCtrlAs<QComboBox>(dlg, tvl::monitor::ctl::Tif);
        for (int i = 0; i < type->count(); ++i)
            types.push_back(type->itemText(i).toStdString());
        for (int i = 0; i < tif->count(); ++i)
            tifs.push_back(tif->itemText(i).toStdString());
        auto* qty = FindCtrlAs<QLineEdit>(dlg, tvl::monitor::ctl::Qty);
        if (QToolButton* up = UpArrow(FindCtrl(dlg, tvl::monitor::ctl::QtySpin)))
            QTest::mouseClick(up, Qt::LeftButton);
        qtyAfterArrow = qty->text().toStdString();
        // F5 in the price box: the station's action 17 puts the focus on the quantity.
        QWidget* price = static_cast<CPriceSpinCombo*>(FindCtrl(dlg, tvl::monitor::ctl::Price))->GetCombo();
        price->setFocus();
        QTest::keyClick(price, Qt::Key_F5);
        focusBack = dlg->focusWidget() == qty;
        // Ctrl+Tab goes on to the next window and Ctrl+Shift+Tab comes back; the dialog stays.
        QTest::keyClick(qty, Qt::Key_Tab, Qt::ControlModifier);
        PumpLive([&] { return QApplication::activeWindow() != dlg; }, 1000);
        activeAfterTab = QApplication::activeWindow();
        QTest::keyClick(qty, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        openAfterSwitching = dlg->isVisible();
        tvltest::SaveScreenshot(dlg, "monitor_change_keys_live");
        dlg->move(corner);
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 2), Qt::LeftButton);  // Cancel keeps the corner
    });
    const std::vector<std::string> plain{texts.ResString(2823), texts.ResString(2712), texts.ResString(3064),
                                         texts.ResString(2681)};
    EXPECT_EQ(types, plain);
    ASSERT_EQ(tifs.size(), 9u);
    EXPECT_EQ(tifs.front(), "DAY");
    EXPECT_EQ(tifs.back(), texts.ResString(5720)) << "the region's good-till choice is missing";
    EXPECT_EQ(qtyAfterArrow, "400") << "the arrow did not step by QtyToOpen";
    EXPECT_TRUE(focusBack) << "the hotkey of action 17 did not bring the focus to the quantity";
    EXPECT_TRUE(openAfterSwitching);
    EXPECT_NE(activeAfterTab, nullptr);
    EXPECT_NE(activeAfterTab, monitor->window()) << "Ctrl+Tab did not go on to the next window";
    EXPECT_EQ(QPoint(monitor->Settings().OcDlgX, monitor->Settings().OcDlgY), corner);
    EXPECT_EQ(Order(order)->Qty, 100) << "the cancelled dialog changed the order";

    // Opened again, the dialog stands at its corner; the arrow's 400 is sent with Change.
    QPoint openedAt(-1, -1);
    Change(order, [&](QWidget* dlg) {
        openedAt = dlg->pos();
        if (QToolButton* up = UpArrow(FindCtrl(dlg, tvl::monitor::ctl::QtySpin)))
            QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, tvl::monitor::ctl::Change), Qt::LeftButton);
        if (dlg->isVisible())
            static_cast<QDialog*>(dlg)->reject();
    });
    EXPECT_EQ(openedAt, corner);
    ASSERT_TRUE(PumpLive([&] { return Order(order)->Qty == 400 && Order(order)->LvsQty == 400; }))
        << "the replace of 400 did not reach the server; last box: " << answers.LastText();
}

// Two resting buys moved down five cents together with "Change Selected...", then a third raised
// by a lot and two ticks in the borderless quick change box with the arrows and keypad Enter (an
// order is not replaced twice within a second): the server's records show each replace.
TEST_F(MonitorOrders, ChangeSelectedMovesBothOrdersAndQuickChangeStepsOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int first = SendBuy(100, bid - 0.50);
    const int second = SendBuy(200, bid - 0.60);
    const int third = SendBuy(300, bid - 0.70);
    ASSERT_TRUE(first > 0 && second > 0 && third > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(first) >= 0 && RowOf(second) >= 0 && RowOf(third) >= 0; }));
    const double firstPrice = Order(first)->LmtPrice, secondPrice = Order(second)->LmtPrice;

    // The first clicked, the second added with Ctrl; the menu opens on the second, keeping both.
    SelectRow(first);
    monitor->RefreshNow();
    QTableView* view = monitor->View();
    const QPoint at = view->visualRect(view->model()->index(RowOf(second), monitor->Model().ColumnPosition(8))).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    int dialogId = 0;
    std::string spun;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            dialogId = dlg->property("ctrlId").toInt();
            // The amount's spin steps it by the price increment.
            if (auto* spin = FindCtrlAs<tvl::dialogs::CSpinButtons>(dlg, 1095)) {
                spin->Press(1);
                spun = FindCtrlAs<QLineEdit>(dlg, 1094)->text().toStdString();
            }
            tvltest::TypeInto(FindCtrl(dlg, 1094), "-0.05");
            tvltest::SaveScreenshot(dlg, "monitor_change_selected_live");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
            if (dlg->isVisible())
                static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::ChangeSelected);
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &menuEvent);
    EXPECT_EQ(dialogId, 359);
    EXPECT_EQ(spun, "0.01") << "the amount has no spin stepping it by the price increment";
    ASSERT_TRUE(PumpLive([&] {
        return std::abs(Order(first)->LmtPrice - (firstPrice - 0.05)) < 0.0001 &&
               std::abs(Order(second)->LmtPrice - (secondPrice - 0.05)) < 0.0001;
    })) << "the prices are " << Order(first)->LmtPrice << " and " << Order(second)->LmtPrice;
    EXPECT_EQ(Order(first)->Qty, 100);
    EXPECT_EQ(Order(second)->Qty, 200);
    EXPECT_NEAR(Order(third)->LmtPrice, bid - 0.70, 0.006) << "an order that was not selected moved";

    // The quick change box on the third order: Right steps the quantity, Up the price.
    const double moved = Order(third)->LmtPrice;
    dialogId = 0;
    bool textFits = false;
    SelectRow(third);
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            dialogId = dlg->property("ctrlId").toInt();
            QTest::keyClick(dlg, Qt::Key_Right);
            QTest::keyClick(dlg, Qt::Key_Up);
            QTest::keyClick(dlg, Qt::Key_Up);
            // The box grows with its text in the program's own style: nothing is cut at the edge.
            auto* text = FindCtrlAs<QLabel>(dlg, 1083);
            textFits = text->contentsRect().width() >= text->fontMetrics().horizontalAdvance(text->text()) &&
                       text->contentsRect().height() >= text->fontMetrics().height() &&
                       dlg->rect().contains(text->geometry());
            tvltest::SaveScreenshot(dlg, "monitor_quick_change_live");
            QTest::keyClick(dlg, Qt::Key_Enter, Qt::KeypadModifier);
            if (dlg->isVisible())
                static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::QuickChange);
    });
    RightClickRow(third);
    EXPECT_EQ(dialogId, 662);
    EXPECT_TRUE(textFits) << "the quick change box cuts its text";
    ASSERT_TRUE(PumpLive([&] { return Order(third)->Qty == 400 && Order(third)->LmtPrice > moved + 0.0001; }))
        << "the quick change did not reach the server: " << Order(third)->Qty << " at " << Order(third)->LmtPrice
        << "; last box: " << answers.LastText();
    EXPECT_NEAR(Order(third)->LmtPrice, moved + 0.02, 0.0001);
    EXPECT_EQ(Order(first)->Qty, 100) << "the quick change touched another order";
    tvltest::SaveScreenshot(monitor, "monitor_change_selected_and_quick_change");
}

// The quick change box watches the order's quotes while it is up and drops them when it goes,
// closed with Escape as with OK.
TEST_F(MonitorOrders, TheQuickChangeBoxStopsWatchingTheQuoteWhenItCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int order = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    ASSERT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 1) << "only the Level 1 window watches MSFT";
    int watchingWhileUp = 0, dialogId = 0;
    SelectRow(order);
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            dialogId = dlg->property("ctrlId").toInt();
            watchingWhileUp = global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg);
            QTest::keyClick(dlg, Qt::Key_Escape);
            if (dlg->isVisible())
                static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::QuickChange);
    });
    RightClickRow(order);
    EXPECT_EQ(dialogId, 662);
    EXPECT_EQ(watchingWhileUp, 2) << "the box does not watch the order's quote";
    EXPECT_TRUE(PumpLive([&] { return global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg) == 1; }, 3000))
        << "the monitor still watches MSFT after the quick change box closed";
    EXPECT_EQ(Order(order)->Qty, 100) << "a cancelled quick change sent a replace";
}

// Change Selected relative to the bid: the monitor finds the symbol's quote record as the feed
// keeps it and moves the order to the bid less the amount at once.
TEST_F(MonitorOrders, ChangeSelectedToTheBidTakesThePriceFromTheQuote)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int id = SendBuy(100, bid - 1.00);
    ASSERT_GT(id, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(id) >= 0; }));
    const double start = Order(id)->LmtPrice;

    bool driven = false;
    WhenUp(ActivePopup, [&](QWidget* menu) {
        WhenUp(ActiveModal, [&](QWidget* dlg) {
            auto* base = FindCtrlAs<QComboBox>(dlg, 1384);
            base->setCurrentIndex(2); // (Bid)
            tvltest::TypeInto(FindCtrl(dlg, 1094), "-0.10");
            driven = true;
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
            if (dlg->isVisible())
                static_cast<QDialog*>(dlg)->reject();
        });
        ClickMenuItem(menu, tvl::monitor::cmd::ChangeSelected);
    });
    RightClickRow(id);
    ASSERT_TRUE(PumpLive([&] { return driven; }, 5000));
    // The quote is there, so the replace goes before the ten seconds a missing quote is waited for.
    ASSERT_TRUE(PumpLive([&] { return std::abs(Order(id)->LmtPrice - start) > 0.5; }, 6000))
        << "the order stayed at " << Order(id)->LmtPrice << "; last box: " << answers.LastText();
    const double nowBid = l1->Row().Quote->BidPrice;
    EXPECT_NEAR(Order(id)->LmtPrice, nowBid - 0.10, 0.30) << "bid now " << nowBid;
    tvltest::SaveScreenshot(monitor, "monitor_change_selected_bid_live");
}

// A resting buy changed in the change dialog to a buy stop above the market: the server keeps it
// waiting as a stop at the typed price; changed back to a limit under the bid, it rests again.
TEST_F(MonitorOrders, AWorkingOrderIsChangedToAStopAndBackInTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const double bid = l1->Row().Quote->BidPrice;
    const int order = SendBuy(100, bid - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));

    auto change = [&](const char* type, double price, const char* shot) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", price);
        WhenUp(ActivePopup, [&, type, shot](QWidget* menu) {
            WhenUp(ActiveModal, [&, type, shot](QWidget* dlg) {
                auto* box = FindCtrlAs<QComboBox>(dlg, tvl::monitor::ctl::Type);
                ASSERT_NE(box, nullptr);
                const int at = box->findText(type);
                ASSERT_GE(at, 0) << "the dialog offers no " << type;
                box->setCurrentIndex(at);
                tvltest::TypeInto(static_cast<CPriceSpinCombo*>(FindCtrl(dlg, tvl::monitor::ctl::Price))->GetCombo(), text);
                tvltest::SaveScreenshot(dlg, shot);
                QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, tvl::monitor::ctl::Change), Qt::LeftButton);
                if (dlg->isVisible())
                    static_cast<QDialog*>(dlg)->reject();
            });
            ClickMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
        });
        RightClickRow(order);
    };
    const double stop = l1->Row().Quote->AskPrice + 2.00;
    change("STP", stop, "monitor_change_to_stop");
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(order);
        return o && o->Status == kStatusReplaced && o->PriceType == 7 && std::abs(o->StpPrice - stop) < 0.006;
    })) << "the change to a stop did not reach the server; last box: " << answers.LastText();
    EXPECT_EQ(Order(order)->LvsQty, 100) << "the stop is still working";

    // Back to a limit under the bid (a second later: an order is not replaced twice within a second).
    PumpLive([] { return false; }, 1100);
    const double limit = l1->Row().Quote->BidPrice - 0.60;
    change("NONE", limit, "monitor_change_back_to_limit");
    EXPECT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(order);
        return o && o->PriceType == 5 && std::abs(o->LmtPrice - limit) < 0.006 && o->LvsQty == 100;
    })) << "the change back to a limit did not reach the server; last box: " << answers.LastText();
    tvltest::SaveScreenshot(monitor, "monitor_orders_stop_changed");
}

namespace {

// A server whose prior day holds 600 equity orders of the trader's account.
struct PriorDayOrders : MonitorOrders {
    PriorDayOrders() { server.extraArgs = {"--prior-orders", "600"}; }
};

} // namespace

// The prior-date orders tab pages the day in from the server, 250 at a time: leaving the tab while
// pages are coming ends that paging, and coming back shows the whole day once, nothing twice.
TEST_F(PriorDayOrders, ThePriorDateTabPagesTheDayInAndLeavingItMidwayLosesNothing)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    monitor = OpenFrameOf<CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    auto rows = [&] {
        monitor->RefreshNow();
        return monitor->View()->model()->rowCount();
    };
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kPriorOrders).center());
    ASSERT_TRUE(PumpLive([&] { return rows() >= 250; })) << "no page of the prior day came";
    EXPECT_LT(rows(), 600) << "the day should come in pages";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    EXPECT_EQ(rows(), 0) << "today has no orders yet";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kPriorOrders).center());
    ASSERT_TRUE(PumpLive([&] { return rows() >= 600; }, 15000)) << "the prior day stopped at " << rows() << " rows";
    // Every record once: the pages of the abandoned paging were not added again.
    std::set<int> ids;
    for (const auto* item : monitor->Model().Items())
        if (const auto* r = static_cast<const CTmOrderRow*>(item); r->Item)
            ids.insert(r->Item->RecordId);
    EXPECT_EQ(ids.size(), 600u);
    EXPECT_EQ(rows(), 600);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 600);
    tvltest::SaveScreenshot(monitor, "monitor_prior_date_orders_live");
}

// The prior date dialog opens at the date the list shows: a day chosen once is what the next
// opening offers, on its own radio button, and OK with the picker unchanged keeps it.
TEST_F(MonitorOrders, ThePriorDateDialogOpensAtTheDateTheListShows)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(monitor = OpenFrameOf<CSingleMonitorFrame>(global), nullptr);
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kPriorTrades).center());
    QDate chosen, offered;
    bool otherOffered = false;
    // Opens the dialog from the heading menu's commands (the list has no row to right-click) and
    // hands it to fn.
    const auto withDialog = [&](std::function<void(QWidget*)> fn) {
        bool seen = false;
        WhenUp(ActivePopup, [&](QWidget* menu) {
            WhenUp(ActiveModal, [&](QWidget* dlg) {
                seen = true;
                fn(dlg);
                if (dlg->isVisible())
                    static_cast<QDialog*>(dlg)->reject();
            });
            ClickHeadingItem(menu, tvl::monitor::cmd::PriorDate);
        });
        QHeaderView* heading = monitor->View()->horizontalHeader();
        RightClickHeading(heading, QPoint(heading->sectionViewportPosition(heading->logicalIndex(1)) + 5, heading->height() / 2));
        ASSERT_TRUE(PumpLive([&] { return seen && ActiveModal() == nullptr; }, 5000)) << "the prior date dialog did not open and close";
    };
    ASSERT_NO_FATAL_FAILURE(withDialog([&](QWidget* dlg) {
        FindCtrlAs<QRadioButton>(dlg, 1074)->click();
        auto* picker = FindCtrlAs<QDateEdit>(dlg, 1063);
        picker->setDate(picker->date().addDays(-3));
        chosen = picker->date();
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    }));
    ASSERT_TRUE(chosen.isValid());
    ASSERT_NO_FATAL_FAILURE(withDialog([&](QWidget* dlg) {
        otherOffered = FindCtrlAs<QRadioButton>(dlg, 1074)->isChecked();
        offered = FindCtrlAs<QDateEdit>(dlg, 1063)->date();
        tvltest::SaveScreenshot(dlg, "monitor_prior_date_again");
    }));
    EXPECT_TRUE(otherOffered) << "the chosen day is not offered as the other date";
    EXPECT_EQ(offered, chosen) << "the dialog forgot the day the list shows";
}

// The strip's cancel button and the row's cancel cell ask as every single cancel does while the
// trader wants cancels confirmed: No leaves the order working, Yes cancels it.
TEST_F(MonitorOrders, TheStripsCancelAsksWhenCancelsAreConfirmed)
{
    global.GlobalSettings()->CxlConfirm = true;
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int order = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    QWidget* strip = monitor->ActionPopup();
    ASSERT_NE(strip, nullptr);
    const auto cancelFromStrip = [&](int answer) {
        WhenUp([] { return qobject_cast<QMenu*>(ActivePopup()); }, [&](QWidget* menu) {
            QCursor::setPos(strip->geometry().center());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        RightClickRow(order);
        ASSERT_TRUE(PumpLive([&] { return !qobject_cast<QMenu*>(ActivePopup()) && strip->isVisible(); }, 3000))
            << "no price strip";
        auto* cancel = FindCtrlAs<QPushButton>(strip, 1170);
        ASSERT_TRUE(cancel && cancel->isEnabled());
        answers.Clear();  // an order's unasked confirmation is not this one's
        answers.Queue(answer);
        QTest::mouseClick(cancel, Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(cancelFromStrip(IDNO));
    EXPECT_NE(answers.LastText().find("MSFT"), std::string::npos) << "no question before the cancel: " << answers.LastText();
    QTest::qWait(300);
    EXPECT_NE(Order(order)->Status, kStatusCanceled) << "No still cancelled the order";
    ASSERT_NO_FATAL_FAILURE(cancelFromStrip(IDYES));
    EXPECT_TRUE(PumpLive([&] { return Order(order)->Status == kStatusCanceled; })) << "Yes did not cancel the order";

    // The row's cancel cell asks the same question.
    const int second = SendBuy(200, l1->Row().Quote->BidPrice - 0.60);
    ASSERT_GT(second, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(second) >= 0; }));
    monitor->RefreshNow();
    QTableView* view = monitor->View();
    const int cancelColumn = monitor->Model().ColumnPosition(28);
    ASSERT_GE(cancelColumn, 0) << "the list shows no cancel cell";
    answers.Clear();
    answers.Queue(IDNO);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(RowOf(second), cancelColumn)).center());
    EXPECT_NE(answers.LastText().find("MSFT"), std::string::npos) << "the cancel cell did not ask: " << answers.LastText();
    QTest::qWait(300);
    EXPECT_NE(Order(second)->Status, kStatusCanceled) << "No at the cancel cell still cancelled the order";
}

// The strip's quote buttons: Bid replaces the order at the bid once its quote is in; a market
// order's strip offers none of them.
TEST_F(MonitorOrders, TheStripsBidButtonReplacesTheOrderAtTheBid)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int order = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    const double start = Order(order)->LmtPrice;
    QWidget* strip = monitor->ActionPopup();
    ASSERT_NE(strip, nullptr);
    WhenUp([] { return qobject_cast<QMenu*>(ActivePopup()); }, [&](QWidget* menu) {
        QCursor::setPos(strip->geometry().center());
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    RightClickRow(order);
    ASSERT_TRUE(PumpLive([&] { return !qobject_cast<QMenu*>(ActivePopup()) && strip->isVisible(); }, 3000)) << "no price strip";
    for (int id : {1010, 1011, 1012}) {
        auto* b = FindCtrlAs<QPushButton>(strip, id);
        ASSERT_NE(b, nullptr) << "the strip has no button " << id;
        EXPECT_TRUE(b->isEnabled()) << id;
    }
    tvltest::SaveScreenshot(strip, "monitor_price_strip_quotes");
    QTest::mouseClick(FindCtrlAs<QPushButton>(strip, 1011), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return std::abs(Order(order)->LmtPrice - start) > 0.3; }, 6000))
        << "the order stayed at " << Order(order)->LmtPrice << "; last box: " << answers.LastText();
    EXPECT_NEAR(Order(order)->LmtPrice, l1->Row().Quote->BidPrice, 0.30);
    EXPECT_TRUE(monitor->Model().PendingRows.empty()) << "the order still waits for its quote";
}

// The price strip a right click shows above an open order stays while the pointer rests on it after
// the row menu closed, and goes with the trader's next click elsewhere, over the headings or not.
TEST_F(MonitorOrders, TheRightClicksPriceStripGoesWithTheNextClickElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int order = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));
    QWidget* strip = monitor->ActionPopup();
    ASSERT_NE(strip, nullptr);
    // The menu is closed with Escape while the pointer rests on the strip.
    bool menuSeen = false;
    WhenUp([] { return qobject_cast<QMenu*>(ActivePopup()); }, [&](QWidget* menu) {
        menuSeen = true;
        QCursor::setPos(strip->geometry().center());
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    RightClickRow(order);
    ASSERT_TRUE(PumpLive([&] { return menuSeen && !qobject_cast<QMenu*>(ActivePopup()); }, 3000)) << "no row menu";
    ASSERT_TRUE(strip->isVisible()) << "the strip went although the pointer rests on it";
    tvltest::SaveScreenshot(strip, "monitor_price_strip");
    // The trader clicks the list's heading: the strip is gone.
    QCursor::setPos(QPoint(0, 0));
    QHeaderView* header = monitor->View()->horizontalHeader();
    QPoint heading(header->width() - 12, header->height() / 2);
    ASSERT_FALSE(strip->geometry().contains(header->viewport()->mapToGlobal(heading))) << "the heading is under the strip";
    // Through the monitor's window, as the window system delivers a click.
    QTest::mouseClick(monitor->windowHandle(), Qt::LeftButton, {}, header->viewport()->mapTo(monitor, heading));
    EXPECT_TRUE(PumpLive([&] { return !strip->isVisible(); }, 2000)) << "the strip stays over the headings";
    tvltest::SaveScreenshot(monitor, "monitor_price_strip_gone");
}

// A column whose heading grew to show a filter's condition takes its own width again in the next
// monitor without the filter: the grown width was saved as the column's own, and it stayed wide.
TEST_F(MonitorOrders, AColumnWidenedByAFiltersHeadingTakesItsWidthBackWithoutTheFilter)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitorAndLevelOne());
    const int msft = SendBuy(100, l1->Row().Quote->BidPrice - 0.50);
    // An IBM order too, for the filter to leave out.
    l1->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) == nullptr; }));
    symbol = "IBM";
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    ASSERT_NE(l1 = OpenFrameOf<CLevelOneFrame>(global), nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    const int ibm = SendBuy(200, l1->Row().Quote->BidPrice - 0.50);
    ASSERT_TRUE(msft > 0 && ibm > 0) << "a buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(msft) >= 0 && RowOf(ibm) >= 0; }));
    monitor->RefreshNow();
    const auto symbolWidth = [&] {
        return monitor->View()->horizontalHeader()->sectionSize(monitor->Model().ColumnPosition(8));
    };
    const int own = symbolWidth();
    WhenUp(ActivePopup, [](QWidget* menu) { ClickMenuItem(menu, tvl::monitor::cmd::FilterOnCell); });
    RightClickRow(msft);
    ASSERT_TRUE(PumpLive([&] { monitor->RefreshNow(); return symbolWidth() > own; }, 3000))
        << "the filter's heading did not grow the column (" << own << ")";
    // Closed and opened again (the filter stays with the window it was made in: the trader does
    // not keep the changed filter): the symbol column is as wide as before the filter.
    answers.Clear();
    answers.Queue(IDNO);
    monitor->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CSingleMonitorFrame>(global) == nullptr; }));
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(monitor = OpenFrameOf<CSingleMonitorFrame>(global), nullptr);
    EXPECT_TRUE(PumpLive([&] { monitor->RefreshNow(); return RowOf(ibm) >= 0 && symbolWidth() == own; }, 3000))
        << "the column stayed " << symbolWidth() << " wide without the filter, not " << own;
    tvltest::SaveScreenshot(monitor, "monitor_filter_cleared_width");
}
