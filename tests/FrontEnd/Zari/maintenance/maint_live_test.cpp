// The maintenance windows as a trader works them: Zari's own start-up against the test server
// program on 127.0.0.1; order maintenance opened from the monitor's row menu for a live order,
// its quantity set with the keypad and sent with Enter; a trade booked by hand from the main menu
// that the monitor then lists, corrected from its row and deleted again.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/maintenance/ui/OrderMaintFrame.h"
#include "FrontEnd/Zari/maintenance/ui/TradeMaintFrame.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QKeyEvent>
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
#include <fstream>

namespace {

using tvl::maintenance::COrderMaintFrame;
using tvl::maintenance::CTradeMaintFrame;
using tvl::monitor::CSingleMonitorFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Runs fn on the popup menu once it is up (the caller then opens it).
void WhenMenuUp(std::function<void(QMenu*)> fn, int triesLeft = 100)
{
    QTimer::singleShot(50, [fn, triesLeft] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && m->isVisible())
            fn(m);
        else if (triesLeft > 0)
            WhenMenuUp(fn, triesLeft - 1);
        else
            ADD_FAILURE() << "the row menu never came up";
    });
}

void ChooseCommand(QMenu* menu, unsigned command)
{
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == command) {
            ASSERT_TRUE(a->isEnabled()) << "command " << command << " is disabled";
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    menu->hide();
    FAIL() << "command " << command << " is not in the row menu";
}

struct MaintenanceLive : tvltest::LiveZariTest {
    CLevelOneFrame* l1 = nullptr;
    CSingleMonitorFrame* monitor = nullptr;

    MaintenanceLive() { server.requestLog = (dir.path() / "requests.log").string(); }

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

    void OpenMonitor(int list)
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
        monitor = OpenFrameOf<CSingleMonitorFrame>(global);
        ASSERT_NE(monitor, nullptr);
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(list).center());
    }

    int SendRestingBuy(int qty) { return tvltest::SendRestingLevelOneBuy(frame, global, answers, l1, qty); }

    const COrderUpdateItem* Order(int recordId)
    {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == recordId)
                return o.get();
        return nullptr;
    }
    const CTradeUpdateItem* TradeOf(const std::string& sym, int qty)
    {
        for (const auto& [key, t] : *global.ClientCache()->GetTradeMap('E'))
            if (t && t->Sym == sym && t->Qty == qty)
                return t.get();
        return nullptr;
    }

    // The monitor's row showing the record, -1 while there is none.
    int RowOf(int recordId, bool trades)
    {
        monitor->RefreshNow();
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int id = trades ? static_cast<const CTmTradeRow*>(items[i])->Item->RecordId
                                  : static_cast<const CTmOrderRow*>(items[i])->Item->RecordId;
            if (id == recordId)
                return static_cast<int>(i);
        }
        return -1;
    }
    std::string Cell(int recordId, bool trades, int columnId)
    {
        const int row = RowOf(recordId, trades), column = monitor->Model().ColumnPosition(columnId);
        if (row < 0 || column < 0)
            return {};
        return monitor->View()->model()->index(row, column).data().toString().toStdString();
    }

    // The trader selects the record's row on its symbol (not the cancel cell), right-clicks it and
    // chooses the row menu's Maintenance.
    void MaintenanceFromRow(int recordId, bool trades)
    {
        const int row = RowOf(recordId, trades);
        ASSERT_GE(row, 0);
        QTableView* view = monitor->View();
        const int symbol = monitor->Model().ColumnPosition(trades ? 51 : 8);
        const QPoint at = view->visualRect(view->model()->index(row, symbol)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        WhenMenuUp([](QMenu* m) { ChooseCommand(m, tvl::monitor::cmd::Maintenance); });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &menu);
    }

    static void PressKeypad(QWidget* w, Qt::Key key, Qt::KeyboardModifiers extra = {}, bool repeat = false)
    {
        const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar('0' + (key - Qt::Key_0))) : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier | extra, text, repeat);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier | extra, text, repeat);
        QApplication::sendEvent(w, &release);
    }
};

} // namespace

TEST_F(MaintenanceLive, TheMonitorOpensALiveOrderWhoseKeypadQuantityEnterSends)
{
    // The trader's keyboard options: the keypad fills the quantity in lots, its Enter sends.
    CGlobalSettings* g = global.GlobalSettings();
    ASSERT_NE(g, nullptr);
    g->NumPadQty = true, g->QuickOeQty = true, g->QtyUnits = 0, g->TransmitKey = true, g->ShiftThousands = true;
    ASSERT_NO_FATAL_FAILURE(OpenMonitor(tvl::monitor::kAllOrders));
    const int order = SendRestingBuy(100);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order, false) >= 0; })) << "the monitor does not show the order";

    MaintenanceFromRow(order, false);
    COrderMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<COrderMaintFrame>(global)) != nullptr; }))
        << "the row menu opened no order maintenance";
    auto* qty = FindCtrlAs<QLineEdit>(maint, 1307);
    ASSERT_TRUE(PumpLive([&] { return qty->text() == "100"; })) << "the order's record was not loaded";
    EXPECT_EQ(FindCtrlAs<QLineEdit>(maint, 1665)->text(), "MSFT");
    EXPECT_EQ(FindCtrlAs<QLineEdit>(maint, 1009)->text().toStdString(), "100");
    EXPECT_FALSE(FindCtrlAs<QComboBox>(maint, 1567)->currentText().isEmpty()) << "the station of the record";
    ASSERT_EQ(Requests(54).size(), 1u) << "one record request after the station list";
    // Tab from the leaves quantity goes to the price.
    maint->activateWindow();
    FindCtrlAs<QLineEdit>(maint, 1009)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* priceBox = FindCtrlAs<QComboBox>(maint, 501);
    EXPECT_TRUE(QApplication::focusWidget() == priceBox || QApplication::focusWidget() == priceBox->lineEdit())
        << "Tab from the leaves went to " << (QApplication::focusWidget() ? GetCtrlId(QApplication::focusWidget()) : -1);

    // Keypad 3 puts three lots into the quantity; Shift with it, three thousand.
    maint->activateWindow();
    qty->setFocus();
    PressKeypad(qty, Qt::Key_3);
    EXPECT_EQ(qty->text().toStdString(), "300");
    PressKeypad(qty, Qt::Key_3, Qt::ShiftModifier);
    EXPECT_EQ(qty->text().toStdString(), "3000");
    // The unit changed in the settings while the window is open counts for the next key: with
    // unit 1 and Shift, the keypad's 3 (NumLock on, read as Page Down) is three hundreds.
    g->QtyUnits = 1;
    PressKeypad(qty, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(qty->text().toStdString(), "300");
    g->QtyUnits = 0;
    PressKeypad(qty, Qt::Key_3);
    // The leaves field takes typed digits: the keypad types there.
    auto* leaves = FindCtrlAs<QLineEdit>(maint, 1009);
    leaves->setFocus();
    leaves->selectAll();
    PressKeypad(leaves, Qt::Key_3);
    for (int i = 0; i < 2; ++i)
        PressKeypad(leaves, Qt::Key_0);
    EXPECT_EQ(leaves->text().toStdString(), "300");
    EXPECT_EQ(qty->text().toStdString(), "300");

    // A held Enter sends nothing; a fresh press of the keypad's Enter sends the correction.
    PressKeypad(leaves, Qt::Key_Enter, {}, true);
    QTest::qWait(300);
    EXPECT_TRUE(Requests(58).empty()) << "an auto-repeated Enter sent";
    PressKeypad(leaves, Qt::Key_Enter);
    ASSERT_TRUE(PumpLive([&] { return !Requests(58).empty(); }, 5000)) << "Enter sent no correction";
    const std::string rq = Requests(58).front();
    for (const char* field : {"~146=C~", "~60=300~", "~61=300~", "~29=MSFT~", "~101=16~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    ASSERT_TRUE(PumpLive([&] { return Order(order) && Order(order)->Qty == 300 && Order(order)->LvsQty == 300; }))
        << "the server's update did not reach the cache";
    EXPECT_TRUE(PumpLive([&] { return Cell(order, false, 6) == "300" && Cell(order, false, 7) == "300"; }))
        << "the monitor row still shows " << Cell(order, false, 6);
    EXPECT_TRUE(PumpLive([&] { return maint->GetStatusBar()->GetPaneText(0).contains("changed"); }))
        << maint->GetStatusBar()->GetPaneText(0).toStdString();
    maint->raise();
    tvltest::SaveScreenshot(maint, "order_maintenance_live");
}

// The correction goes out in the asset class of the symbol it carries: a currency pair typed
// over an equity order is sent as foreign exchange. The form's stop-type and time-in-force lists.
TEST_F(MaintenanceLive, ACorrectionGoesOutInTheAssetClassOfItsSymbol)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitor(tvl::monitor::kAllOrders));
    const int order = SendRestingBuy(100);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowOf(order, false) >= 0; })) << "the monitor does not show the order";
    MaintenanceFromRow(order, false);
    COrderMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<COrderMaintFrame>(global)) != nullptr; }));
    auto* sym = FindCtrlAs<QLineEdit>(maint, 1665);
    ASSERT_TRUE(PumpLive([&] { return sym->text() == "MSFT"; })) << "the order's record was not loaded";
    // The stop types and times in force to choose from, in their order; a limit order has no type.
    const auto items = [&](int id) {
        QStringList texts;
        auto* box = FindCtrlAs<QComboBox>(maint, id);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts.join(',').toStdString();
    };
    EXPECT_EQ(items(1139), "STP,STP LMT,CLO,NONE");
    EXPECT_EQ(FindCtrlAs<QComboBox>(maint, 1139)->currentText().toStdString(), "");
    EXPECT_EQ(items(1217), "DAY,OPG,IOC,GTC,GTX,EXT,NOW,FOK");
    EXPECT_EQ(FindCtrlAs<QComboBox>(maint, 1217)->currentText().toStdString(), "DAY");
    tvltest::TypeInto(sym, "EUR/USD");
    QTest::mouseClick(FindCtrlAs<QPushButton>(maint, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return !Requests(58).empty(); }, 5000)) << "no correction; last box: " << answers.LastText();
    const std::string rq = Requests(58).front();
    for (const char* field : {"~29=EUR/USD~", "~308=X~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
}

TEST_F(MaintenanceLive, ATradeBookedFromTheMenuIsListedThenCorrectedAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(OpenMonitor(tvl::monitor::kTrades));
    ASSERT_TRUE(ClickMenuCommand(frame, 33135)) << "no enabled trade maintenance command in the menus";
    CTradeMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<CTradeMaintFrame>(global)) != nullptr; }));
    EXPECT_EQ(FindCtrlAs<QComboBox>(maint, 1567)->currentText().toStdString(), global.m_strTraderId)
        << "a new trade is the trader's own";
    auto* acct = FindCtrlAs<QComboBox>(maint, 1587);
    ASSERT_GT(acct->count(), 0) << "no accounts listed";
    acct->setCurrentIndex(0);
    const std::string account = acct->currentText().toStdString();
    FindCtrlAs<QComboBox>(maint, 1583)->setCurrentIndex(0); // BOT
    tvltest::TypeInto(FindCtrlAs<QComboBox>(maint, 1008), "MSFT");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(maint, 1584), "150");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(maint, 1586), "41.24");
    // The spins beside the quantity and the price step them: 100 shares, one price increment.
    auto* qtySpin = FindCtrlAs<tvl::dialogs::CSpinButtons>(maint, 1155);
    auto* priceSpin = FindCtrlAs<tvl::dialogs::CSpinButtons>(maint, 1597);
    ASSERT_TRUE(qtySpin && priceSpin) << "no spins beside the quantity and the price";
    qtySpin->Press(1);
    priceSpin->Press(1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(maint, 1584)->text().toStdString(), "250");
    EXPECT_EQ(FindCtrlAs<QLineEdit>(maint, 1586)->text().toStdString(), "41.25");
    tvltest::TypeInto(FindCtrlAs<QComboBox>(maint, 1588), "NYSE");
    tvltest::TypeInto(FindCtrlAs<QComboBox>(maint, 1610), "GSCO");
    FindCtrlAs<QCheckBox>(maint, 1844)->click(); // the current date and time
    // A missing price first: the box names it and the price field takes the focus.
    auto* price = FindCtrlAs<QLineEdit>(maint, 1586);
    price->clear();
    QTest::mouseClick(FindCtrlAs<QPushButton>(maint, 1593), Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "Please enter a price greater than 0.");
    EXPECT_EQ(maint->focusWidget(), price);
    tvltest::TypeInto(price, "41.25");
    QTest::mouseClick(FindCtrlAs<QPushButton>(maint, 1593), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return !Requests(56).empty(); }, 5000)) << "no trade request reached the server; last box: " << answers.LastText()
        << "; status: " << maint->StatusText();
    const std::string rq = Requests(56).front();
    for (const std::string& field : {std::string("~146=A~"), std::string("~29=MSFT~"), std::string("~60=250~"),
                                    "~54=" + account + "~", std::string("~93=GSCO~")})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    ASSERT_TRUE(PumpLive([&] { return TradeOf("MSFT", 250) != nullptr; })) << "the booked trade did not arrive";
    const int trade = TradeOf("MSFT", 250)->RecordId;
    EXPECT_TRUE(PumpLive([&] { return RowOf(trade, true) >= 0; })) << "the monitor does not list the trade";
    EXPECT_EQ(maint->StatusText(), "The trade was added.");
    EXPECT_NE(GetPrivateProfileString("TradeMaint", "Contra", "", ".\\$TvlGlobal.ini").rfind("GSCO,", 0), std::string::npos)
        << "the contra list was not saved";
    maint->raise();
    tvltest::SaveScreenshot(maint, "trade_maintenance_new_live");
    maint->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CTradeMaintFrame>(global) == nullptr; }));

    // From the trade's row: the stored trade loads; unchanged it is not sent, a commission change is.
    MaintenanceFromRow(trade, true);
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<CTradeMaintFrame>(global)) != nullptr; }));
    auto* qty = FindCtrlAs<QLineEdit>(maint, 1584);
    ASSERT_TRUE(PumpLive([&] { return qty->text() == "250"; })) << "the trade record was not loaded";
    EXPECT_FALSE(FindCtrlAs<QComboBox>(maint, 1008)->isEnabled()) << "a stored trade keeps its symbol";
    EXPECT_EQ(FindCtrlAs<QComboBox>(maint, 1610)->currentText(), "GSCO");
    QTest::mouseClick(FindCtrlAs<QPushButton>(maint, 1593), Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "Nothing was changed.");
    tvltest::SaveScreenshot(maint, "trade_maintenance_stored_live");
    // Delete: the question is answered Yes, the server removes it and the window closes.
    auto* action = FindCtrlAs<QComboBox>(maint, 1580);
    action->setCurrentIndex(1);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(maint, 1593), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Requests(56).size() == 2; }, 5000)) << "no delete reached the server";
    EXPECT_NE(Requests(56).back().find("~146=D~"), std::string::npos) << Requests(56).back();
    EXPECT_TRUE(PumpLive([&] { return OpenFrameOf<CTradeMaintFrame>(global) == nullptr; })) << "the window stayed open";
    EXPECT_TRUE(PumpLive([&] { return RowOf(trade, true) < 0; })) << "the monitor still lists the deleted trade";
}

TEST_F(MaintenanceLive, ANewTradesSymbolEnteredAsksItsQuoteAndTheCaptionNamesTheCompany)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33135)) << "no enabled trade maintenance command in the menus";
    CTradeMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<CTradeMaintFrame>(global)) != nullptr; }));
    const QString before = maint->windowTitle();
    // Enter in the symbol field asks for the symbol's quote; it sends nothing.
    auto* sym = FindCtrlAs<QComboBox>(maint, 1008);
    maint->activateWindow();
    // Typed in small letters, the symbol is one of capitals.
    tvltest::TypeSymbol(sym, "orcl");
    EXPECT_EQ(sym->currentText(), "ORCL");
    EXPECT_TRUE(PumpLive([&] { return maint->windowTitle().contains("ORCL Synthetic Corp"); }, 5000))
        << "the caption stayed " << maint->windowTitle().toStdString() << " (was " << before.toStdString() << ")";
    EXPECT_TRUE(Requests(56).empty()) << "Enter in the symbol field sent the trade";
    // The quote was wanted once: its registration is dropped again.
    EXPECT_TRUE(PumpLive([&] { return !global.RegTable().ContainsKey("ORCL@*"); }))
        << "the window still watches the symbol's quotes";
    maint->raise();
    tvltest::SaveScreenshot(maint, "trade_maintenance_symbol_quote_live");
}

// The contra, firm, badge and acknowledgement go out as one comma-joined value and are kept as
// comma-separated lists: a comma typed inside one of them is refused at Send, naming the box,
// before anything is sent or saved.
TEST_F(MaintenanceLive, AContraTextHoldingACommaIsRefusedBeforeTheTradeIsSent)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33135)) << "no enabled trade maintenance command in the menus";
    CTradeMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<CTradeMaintFrame>(global)) != nullptr; }));
    auto* acct = FindCtrlAs<QComboBox>(maint, 1587);
    ASSERT_GT(acct->count(), 0) << "no accounts listed";
    acct->setCurrentIndex(0);
    FindCtrlAs<QComboBox>(maint, 1583)->setCurrentIndex(0); // BOT
    tvltest::TypeInto(FindCtrlAs<QComboBox>(maint, 1008), "MSFT");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(maint, 1584), "150");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(maint, 1586), "41.25");
    FindCtrlAs<QCheckBox>(maint, 1844)->click(); // the current date and time
    FindCtrlAs<QCheckBox>(maint, 1833)->click(); // carded: the firm, badge and acknowledgement go too
    tvltest::TypeInto(FindCtrlAs<QComboBox>(maint, 1588), "NYSE");
    auto* contra = FindCtrlAs<QComboBox>(maint, 1610);
    auto* firm = FindCtrlAs<QComboBox>(maint, 1595);
    tvltest::TypeInto(contra, "GSCO");
    tvltest::TypeInto(firm, "SMITH, JONES");
    auto* send = FindCtrlAs<QPushButton>(maint, 1593);

    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "The Contra Firm must not hold a comma.");
    EXPECT_TRUE(maint->focusWidget() == firm || maint->focusWidget() == firm->lineEdit()) << "the firm box has not the focus";
    // The uncarded contra alone is what a trade's record reads back as its four parts.
    tvltest::TypeInto(firm, "SMITH JONES");
    tvltest::TypeInto(contra, "GS, CO");
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "The Contra must not hold a comma.");
    QTest::qWait(300);
    EXPECT_TRUE(Requests(56).empty()) << "a trade with a comma in its contra was sent: " << Requests(56).front();
    const std::string global = ".\\$TvlGlobal.ini";
    EXPECT_EQ(GetPrivateProfileString("TradeMaint", "Contra", "", global.c_str()).find("GS"), std::string::npos);
    EXPECT_EQ(GetPrivateProfileString("TradeMaint", "ContraFirm", "", global.c_str()).find("SMITH"), std::string::npos);
    tvltest::SaveScreenshot(maint, "trade_maintenance_contra_comma_live");

    // Without the comma the trade goes, its contra the four parts joined, and the lists keep each text whole.
    tvltest::TypeInto(contra, "GSCO");
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return !Requests(56).empty(); }, 5000)) << "no trade request; last box: " << answers.LastText();
    EXPECT_NE(Requests(56).front().find("~93=GSCO,SMITH JONES, , ~"), std::string::npos) << Requests(56).front();
    EXPECT_EQ(GetPrivateProfileString("TradeMaint", "ContraFirm", "", global.c_str()).rfind("SMITH JONES,", 0), 0u);
}

// A new trade starts at the server's time: the local clock corrected by the server's offsets.
TEST_F(MaintenanceLive, ANewTradesPickersStartAtTheServersTime)
{
    global.SetServerClockOffset(1500); // the server's clock 25 minutes ahead of ours
    ASSERT_TRUE(ClickMenuCommand(frame, 33135)) << "no enabled trade maintenance command in the menus";
    CTradeMaintFrame* maint = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (maint = OpenFrameOf<CTradeMaintFrame>(global)) != nullptr; }));
    const QDateTime shown(FindCtrlAs<QDateEdit>(maint, 1589)->date(), FindCtrlAs<QTimeEdit>(maint, 1590)->time());
    const QDateTime order(FindCtrlAs<QDateEdit>(maint, 1605)->date(), FindCtrlAs<QTimeEdit>(maint, 1606)->time());
    const std::int64_t expected = QDateTime::currentSecsSinceEpoch() + 1500 + global.GetServerTimeOffset();
    EXPECT_NEAR(static_cast<double>(shown.toSecsSinceEpoch()), static_cast<double>(expected), 5.0)
        << shown.toString().toStdString();
    EXPECT_EQ(order, shown);
}
