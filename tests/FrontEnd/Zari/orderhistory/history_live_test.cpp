// The order history as a trader opens it: Zari's own start-up against the test server program on
// 127.0.0.1, a buy sent from a Level 1 window, its row double-clicked in the monitor; the window
// asks the server for the order's log, shows it, and adds the cancel's line as it is pushed.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvl::orderhistory::COrderHistoryFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct OrderHistoryLive : tvltest::LiveZariTest {
    CLevelOneFrame* l1 = nullptr;
    CSingleMonitorFrame* monitor = nullptr;

    void SetUp() override
    {
        // F9 cancels the selected order (action 9).
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78, 9}}));
        LiveZariTest::SetUp();
    }

    // A resting buy typed into the Level 1 form and sent; the record id the server gave it.
    int SendRestingBuy(int qty) { return tvltest::SendRestingLevelOneBuy(frame, global, answers, l1, qty); }

    // The trader's way to an order's history: the monitor's all-orders tab, a resting buy of 100 from
    // a Level 1 window, its row double-clicked.
    void OpenHistoryOfRestingBuy(int& order, COrderHistoryFrame*& history)
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
        monitor = OpenFrameOf<CSingleMonitorFrame>(global);
        ASSERT_NE(monitor, nullptr);
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
        order = SendRestingBuy(100);
        ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
        ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; })) << "the monitor does not show the order";
        const QPoint at = CellOf(order);
        QTest::mouseClick(monitor->View()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(monitor->View()->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(PumpLive([&] { return (history = OpenFrameOf<COrderHistoryFrame>(global)) != nullptr; }))
            << "the double click opened no order history";
    }

    int RowOf(int recordId)
    {
        monitor->RefreshNow();
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* r = static_cast<const CTmOrderRow*>(items[i]);
            if (r->Item && r->Item->RecordId == recordId)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The symbol cell of the order's row, in the monitor's viewport.
    QPoint CellOf(int recordId)
    {
        const int row = RowOf(recordId);
        QTableView* view = monitor->View();
        return view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
    }

    static bool Shows(const COrderHistoryFrame& h, const std::string& text)
    {
        QAbstractItemModel* m = h.View()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 1).data().toString().toStdString().find(text) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace

TEST_F(OrderHistoryLive, ADoubleClickedMonitorRowOpensItsOrdersLogAndLiveLinesFollow)
{
    int order = 0;
    COrderHistoryFrame* history = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenHistoryOfRestingBuy(order, history));
    EXPECT_EQ(history->Target().orderRecordId, order);
    EXPECT_EQ(history->Target().instrument, 'E');
    // The day's log from the server: the acceptance line of this order.
    ASSERT_TRUE(PumpLive([&] { return Shows(*history, "Order accepted: 100 MSFT"); }))
        << "the server's log of the order did not reach the window";
    EXPECT_EQ(history->View()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Time");
    EXPECT_EQ(history->View()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Description");
    EXPECT_NE(history->windowTitle().toStdString().find(global.m_strTraderId), std::string::npos) << history->windowTitle().toStdString();

    // F9 in the monitor cancels the order: the server's pushed cancel line enters the history at the top.
    monitor->activateWindow();
    QTest::mouseClick(monitor->View()->viewport(), Qt::LeftButton, {}, CellOf(order));
    QTest::keyClick(monitor->View(), Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return Shows(*history, "Order cancelled."); })) << "the pushed cancel line did not arrive";
    EXPECT_EQ(history->View()->model()->index(0, 1).data().toString().toStdString(), "Order cancelled.")
        << "newest first";

    // The trader selects all and copies: both lines, tab-joined, newest first.
    history->activateWindow();
    history->View()->setFocus();
    QTest::keyClick(history, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(history, Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find("\tOrder cancelled.\t\r\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("\tOrder accepted: 100 MSFT"), std::string::npos) << copied;

    // A click on the time heading turns the order: oldest first.
    QHeaderView* header = history->View()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 5));
    EXPECT_NE(history->View()->model()->index(0, 1).data().toString().toStdString(), "Order cancelled.");

    // A right click on the heading opens the header menu; its view menu switches the menu bar on.
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, QPoint(40, 5));
    QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, QPoint(40, 5));
    QMenu* menu = history->ShownHeaderMenu();
    ASSERT_NE(menu, nullptr) << "no header menu";
    QMenu* view = menu->actions()[2]->menu();
    ASSERT_NE(view, nullptr);
    for (QAction* a : view->actions())
        if (a->data().toUInt() == COrderHistoryFrame::ID_MENU_BAR)
            a->trigger();
    menu->close();
    EXPECT_TRUE(history->MenuBarShown());
    EXPECT_EQ(history->menuBar()->actions().size(), 3);
    history->raise();
    tvltest::SaveScreenshot(history, "order_history_live");

    // Ctrl+Tab in the list brings the next window forward.
    QWidget* before = QApplication::activeWindow();
    QTest::keyClick(history->View(), Qt::Key_Tab, Qt::ControlModifier);
    PumpLive([&] { return QApplication::activeWindow() != before; });
    EXPECT_NE(QApplication::activeWindow(), history) << "Ctrl+Tab left the order history in front";
}

namespace {

// The server's acceptance line of every order ends with 300 Chinese characters (900 bytes of UTF-8).
struct LongTextHistoryLive : OrderHistoryLive {
    std::string note;
    void SetUp() override
    {
        for (int i = 0; i < 300; ++i)
            note += "\xE4\xBB\xB7"; // U+4EF7
        server.extraArgs = {"--accept-note", note};
        OrderHistoryLive::SetUp();
    }
};

} // namespace

// A server text longer than the list keeps is cut after its 255th character, never inside one: the
// line shows and copies whole characters only.
TEST_F(LongTextHistoryLive, ALongNonAsciiServerTextIsCutAtACharactersEnd)
{
    int order = 0;
    COrderHistoryFrame* history = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenHistoryOfRestingBuy(order, history));
    ASSERT_TRUE(PumpLive([&] { return Shows(*history, "Order accepted: 100 MSFT"); }))
        << "the server's log of the order did not reach the window";

    QAbstractItemModel* m = history->View()->model();
    QString shown;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 1).data().toString().startsWith("Order accepted: 100 MSFT"))
            shown = m->index(r, 1).data().toString();
    const QString sent = QString::fromStdString("Order accepted: 100 MSFT " + note);
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << "a character cut in two";
    EXPECT_EQ(shown.toStdString(), sent.left(255).toStdString()) << shown.size() << " characters shown";

    history->activateWindow();
    history->View()->setFocus();
    QTest::keyClick(history, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(history, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("\t" + sent.left(255) + "\t")) << copied.toStdString();
    history->resize(900, 200);
    history->raise();
    tvltest::SaveScreenshot(history, "order_history_long_text_live");
}
