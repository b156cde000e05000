// The audit trail as a trader reads it: Zari's own start-up against the test server program on
// 127.0.0.1, orders sent from Level 1, their rows in the monitor and their order history opened from
// the row menu: a venue's refusal with its reason, a replace, and the average of partial fills.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvl::orderhistory::COrderHistoryFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kRejected = 12, kReplaced = 11;
constexpr int kPriceColumn = 9, kStatusColumn = 17, kAvgPriceColumn = 19;

using tvltest::WhenUp;

// Chooses the row menu's item of the command with the keyboard.
void ChooseMenuItem(QWidget* popup, unsigned command)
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

struct AuditTrail : tvltest::LiveZariTest {
    CLevelOneFrame* l1 = nullptr;
    CSingleMonitorFrame* monitor = nullptr;

    // The monitor from the menu, on its all-orders list, and a Level 1 window on the symbol.
    void OpenWindows(const char* symbol)
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32779));
        monitor = OpenFrameOf<CSingleMonitorFrame>(global);
        ASSERT_NE(monitor, nullptr);
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
        ASSERT_TRUE(ClickMenuCommand(frame, 32775));
        l1 = OpenFrameOf<CLevelOneFrame>(global);
        ASSERT_NE(l1, nullptr);
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    }

    // A buy of qty at limit typed into the Level 1 form and sent; the record id the server gave it.
    int SendBuy(const std::string& symbol, int qty, double limit)
    {
        tvltest::FillLevelOneTicket(l1);
        char text[32];
        std::snprintf(text, sizeof text, "%d", qty);
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), text);
        std::snprintf(text, sizeof text, "%.2f", limit);
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
        answers.SetDefault(IDYES); // the confirmation and the gate's price questions
        QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
        int recordId = 0;
        PumpLive([&] {
            for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
                if (o && o->Sym == symbol && o->Qty == qty && o->RecordId > 0)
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

    int RowOf(int recordId)
    {
        monitor->RefreshNow();
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (const auto* r = static_cast<const CTmOrderRow*>(items[i]); r->Item && r->Item->RecordId == recordId)
                return static_cast<int>(i);
        return -1;
    }

    std::string CellOnScreen(int recordId, int columnId)
    {
        const int row = RowOf(recordId), column = monitor->Model().ColumnPosition(columnId);
        if (row < 0 || column < 0)
            return {};
        return monitor->View()->model()->index(row, column).data().toString().toStdString();
    }

    // A right click on the order's symbol cell opens the row menu.
    void RightClickRow(int recordId)
    {
        const int row = RowOf(recordId);
        ASSERT_GE(row, 0);
        QTableView* view = monitor->View();
        const QPoint at = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &e);
    }

    // "Order History" from the order's row menu; the window that opened for it.
    COrderHistoryFrame* OpenHistory(int recordId)
    {
        WhenUp([] { return QApplication::activePopupWidget(); },
               [](QWidget* menu) { ChooseMenuItem(menu, tvl::monitor::cmd::OrderHistory); });
        RightClickRow(recordId);
        COrderHistoryFrame* history = nullptr;
        PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (auto* h = dynamic_cast<COrderHistoryFrame*>(f); h && h->Target().orderRecordId == recordId)
                    history = h;
            return history != nullptr;
        }, 5000);
        return history;
    }

    // The history's lines as the list shows them (the message column).
    static std::vector<std::string> HistoryTexts(COrderHistoryFrame* h)
    {
        std::vector<std::string> texts;
        QAbstractItemModel* m = h->View()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            texts.push_back(m->index(r, 1).data().toString().toStdString());
        return texts;
    }
    static bool HasLine(const std::vector<std::string>& lines, const std::string& part)
    {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string all;
        for (const std::string& l : lines)
            all += "\n  " + l;
        return all;
    }
};

} // namespace

// An order the venue refuses after the server took it is a row of the monitor in the refused
// state, and its history, opened from the row, says why.
TEST_F(AuditTrail, AVenuesRefusalIsARejectedRowWhoseHistorySaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows("VREJ"));
    const int order = SendBuy("VREJ", 100, l1->Row().Quote->BidPrice - 0.10);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return Order(order) && Order(order)->Status == kRejected; })) << "no refusal came";
    const tvl::monitor::CMonitorTextSource texts;
    const COrderUpdateItem refused = *Order(order);
    ASSERT_TRUE(PumpLive([&] { return CellOnScreen(order, kStatusColumn) == texts.OrderStatusText(refused); }, 5000))
        << "the monitor shows " << (RowOf(order) < 0 ? "no row" : CellOnScreen(order, kStatusColumn)) << " for it";
    EXPECT_EQ(CellOnScreen(order, 7), "0");
    monitor->raise();
    tvltest::SaveScreenshot(monitor, "audit_monitor_rejected");

    COrderHistoryFrame* history = OpenHistory(order);
    ASSERT_NE(history, nullptr) << "the row menu opened no order history";
    ASSERT_TRUE(PumpLive([&] { return HasLine(HistoryTexts(history), "Refused by the venue"); }, 5000))
        << "the history does not give the reason:" << Joined(HistoryTexts(history));
    EXPECT_TRUE(HasLine(HistoryTexts(history), "Order accepted"));
    tvltest::SaveScreenshot(history, "audit_history_rejected");
}

// A resting buy changed in the change dialog: its history, opened from the row, holds the entry,
// the replace with its new terms, and the cancel that ends it.
TEST_F(AuditTrail, TheHistoryOfAChangedOrderHoldsTheReplace)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows("MSFT"));
    const double bid = l1->Row().Quote->BidPrice;
    const int order = SendBuy("MSFT", 100, bid - 0.50);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order) >= 0; }));

    const double newLimit = bid - 0.40;
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", newLimit);
    WhenUp([] { return QApplication::activePopupWidget(); }, [&](QWidget* menu) {
        WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* dlg) {
            tvltest::TypeInto(FindCtrl(dlg, tvl::monitor::ctl::Qty), "400");
            tvltest::TypeInto(static_cast<CPriceSpinCombo*>(FindCtrl(dlg, tvl::monitor::ctl::Price))->GetCombo(), price);
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, tvl::monitor::ctl::Change), Qt::LeftButton);
        });
        ChooseMenuItem(menu, tvl::monitor::cmd::ChangeOrder);
    });
    RightClickRow(order);
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(order);
        return o && o->Status == kReplaced && o->Qty == 400 && std::abs(o->LmtPrice - newLimit) < 0.006;
    })) << "the change did not reach the server; last box: " << answers.LastText();

    COrderHistoryFrame* history = OpenHistory(order);
    ASSERT_NE(history, nullptr) << "the row menu opened no order history";
    const std::string replaced = std::string("Order replaced: 400 MSFT @ ") + price;
    ASSERT_TRUE(PumpLive([&] { return HasLine(HistoryTexts(history), replaced); }, 5000))
        << "no \"" << replaced << "\" in the history:" << Joined(HistoryTexts(history));
    EXPECT_TRUE(HasLine(HistoryTexts(history), "Order accepted: 100 MSFT"));
    tvltest::SaveScreenshot(history, "audit_history_replaced");

    // The cancel that follows (a second later: an order is not changed twice within a second)
    // reaches the open window as it happens.
    PumpLive([] { return false; }, 1100);
    WhenUp([] { return QApplication::activePopupWidget(); },
           [](QWidget* menu) { ChooseMenuItem(menu, tvl::monitor::cmd::CancelOrder); });
    monitor->activateWindow();
    RightClickRow(order);
    EXPECT_TRUE(PumpLive([&] { return HasLine(HistoryTexts(history), "Order cancelled."); }, 5000))
        << "the cancel did not reach the open history:" << Joined(HistoryTexts(history));
}

namespace {

// A trader whose monitor shows the average price beside the price.
struct AuditTrailAverage : AuditTrail {
    void SetUp() override
    {
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            WritePrivateProfileString("SingleMonitor-0", "AllOrderCols", "28 1 8 5 6 7 9 19 18 15 16 17", file);
        AuditTrail::SetUp();
    }
};

} // namespace

// A buy larger than what the offer holds fills in parts at the quotes' prices: the price column
// keeps the order's own terms, the average price column follows the fills' weighted average.
TEST_F(AuditTrailAverage, PartialFillsShowTheOrdersTermsAndTheAveragePrice)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows("MSFT"));
    // More than any one offer holds (the server's offers hold at most 1000 shares).
    const double limit = l1->Row().Quote->AskPrice + 0.50;
    tvltest::ModalCloser unexpected("audit_partial_unexpected_dialog");
    const int order = SendBuy("MSFT", 1100, limit);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; a dialog " << unexpected.seen << "; last box: " << answers.LastText();
    // Filled in parts: seen while still partly filled, or (when the fills came faster than the screen
    // looked) in more than one trade.
    auto tradesOfOrder = [&] {
        int n = 0;
        for (const auto& [key, t] : *global.ClientCache()->GetTradeMap('E'))
            if (t && t->OrderRecordId == order)
                ++n;
        return n;
    };
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(order);
        return o && o->CumExecQty > 0 && (o->CumExecQty < o->Qty || tradesOfOrder() > 1);
    })) << "no partial fill";
    // The trades the order made so far, and their weighted average.
    auto average = [&] {
        double sum = 0;
        int qty = 0;
        for (const auto& [key, t] : *global.ClientCache()->GetTradeMap('E'))
            if (t && t->OrderRecordId == order) {
                sum += t->Qty * t->ExecPrice;
                qty += t->Qty;
            }
        return qty > 0 ? sum / qty : 0.0;
    };
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(order);
        char want[32];
        std::snprintf(want, sizeof want, "%.4f", average());
        return o && CellOnScreen(order, kAvgPriceColumn) == want && CellOnScreen(order, 18) == std::to_string(o->CumExecQty);
    }, 5000)) << "avg " << CellOnScreen(order, kAvgPriceColumn) << ", filled " << CellOnScreen(order, 18)
              << ", the trades' average " << average();
    char terms[32];
    std::snprintf(terms, sizeof terms, "%.2f", limit);
    EXPECT_NE(CellOnScreen(order, kPriceColumn).find(terms), std::string::npos) << CellOnScreen(order, kPriceColumn);
    monitor->raise();
    tvltest::SaveScreenshot(monitor, "audit_monitor_partial_fills");
}
