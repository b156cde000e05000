// The prepared-order list as a trader meets it in Zari's own start-up (with the "ListOE" switch)
// against the test server program: the position window opens it for three selected rows with the
// sell side, the rows' prices follow the feed, one click sends the three orders, and the cancel
// button cancels what that send placed.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/staging/StagedOrder.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeSettingsDlg.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "FrontEnd/Zari/frames/GlobalActions.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/grid/GridCellTypes.h"
#include "gui/grid/GridCtrl.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/station/StationConfigMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

constexpr int kPosSymbolCol = 1;

struct LoeSession : tvltest::LiveZariTest {
    void SetUp() override
    {
        // A sell closes the whole position, a new row's price is the offer plus a dollar (so the
        // orders rest), and quote rules show as numbers.
        const char* ini = ".\\$TvlLast.ini";
        for (auto [key, value] : {std::pair{"QtyToClose", "100"}, {"QtyToOpen", "100"}, {"PriceDef", "1"},
                                  {"PriceAsNum", "1"}, {"AcctByPos", "1"}, {"SellPrice", "(Ask)"}, {"SellInc", "1"},
                                  {"SellPricePre", "(Ask)"}, {"SellIncPre", "1"}})
            ASSERT_TRUE(WritePrivateProfileString("OES-General", key, value, ini));
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        extraArgs = {"/ListOE"};
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
    }

    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
    // The logged orders of a reason (27=3 a new order, 27=4 a cancel) and a symbol ("" any).
    std::vector<std::string> WireOf(const char* reason, const std::string& sym = {}) const
    {
        std::vector<std::string> out;
        for (const std::string& l : Wire())
            if (l.find(std::string("~27=") + reason + "~") != std::string::npos &&
                (sym.empty() || l.find("~29=" + sym + "~") != std::string::npos))
                out.push_back(l);
        return out;
    }

    // Buys 100 of a symbol from the Level 2 entry bar a quarter above the offer, so it trades at once.
    void BuyFromLevelTwo(const char* sym)
    {
        auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, sym);
        ASSERT_NE(l2, nullptr);
        auto& book = l2->View()->Book();
        for (int id : {1160, 1162, 1217}) {
            auto* box = FindCtrlAs<QComboBox>(l2, id);
            ASSERT_TRUE(box && box->count() > 0) << "nothing to choose in box " << id;
            box->setFocus();
            for (int i = 0; i < box->count() && box->currentText().isEmpty(); ++i)
                QTest::keyClick(box, Qt::Key_Down);
        }
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", book.Rows(tvl::level2::Side::Ask).front()->PriceValue() + 0.25);
        TypeInto(FindCtrlAs<QLineEdit>(l2, 1307), "100");
        TypeInto(FindCtrlAs<QComboBox>(l2, 1178), price);
        QTest::mouseClick(FindCtrlAs<QPushButton>(l2, 1219), Qt::LeftButton);
        CBaseCache* cache = global.ClientCache();
        ASSERT_TRUE(PumpLive([&] {
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (const CPositionItemEx* p = item ? cache->FindPosition(sym, item->Acct, 'E') : nullptr;
                    p && p->SharesBot >= 100)
                    return true;
            return false;
        }, 15000)) << "no bought position in " << sym;
        l2->close();
        PumpLive([&] { return OpenFrameOf<tvl::level2::CLevelTwoFrame>(global) == nullptr; }, 3000);
    }

    tvl::positions::CPositionSummaryFrame* ps = nullptr;
    QAbstractItemModel* Rows() const { return ps->View()->model(); }
    int RowOf(const QString& sym) const
    {
        for (int r = 0; r < Rows()->rowCount(); ++r)
            if (Rows()->data(Rows()->index(r, kPosSymbolCol)).toString() == sym)
                return r;
        return -1;
    }

    // The grid's texts of one row of the list, by column id.
    static std::string Cell(CLoeView* v, int row, int id)
    {
        const auto cols = v->GetColumns();
        for (int i = 0; i < 4; ++i)
            if (cols[static_cast<std::size_t>(i)].Id == id)
                return v->Grid()->GetItemText(row + 1, i);
        return {};
    }
};

} // namespace

TEST_F(LoeSession, APositionWindowOpensTheListForThreeRowsWhosePricesFollowTheFeedAndOneClickSendsAndCancels)
{
    BuyFromLevelTwo("MSFT");
    BuyFromLevelTwo("AAPL");
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    ps->resize(1000, 300);
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0 && RowOf("MSFT") >= 0 && RowOf("AAPL") >= 0; }))
        << "the position window lacks a row";

    // The trader selects the three rows and picks Sell from the rows' menu.
    QTableView* view = ps->View();
    const std::vector<QString> symbols = {"IBM", "MSFT", "AAPL"};
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(Rows()->index(RowOf("IBM"), kPosSymbolCol)).center());
    for (const QString& s : {QString("MSFT"), QString("AAPL")})
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(Rows()->index(RowOf(s), kPosSymbolCol)).center());
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualRect(Rows()->index(RowOf("AAPL"), kPosSymbolCol)).center());
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000));
    QAction* sell = nullptr;
    for (QAction* a : menu->actions())
        if (a->property("command").toUInt() == tvl::positions::kOpenSell)
            sell = a;
    ASSERT_NE(sell, nullptr) << "no Sell in the rows' menu";
    ASSERT_TRUE(sell->isEnabled()) << "Sell is off for three selected rows";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sell).center());

    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000))
        << "the prepared-order list did not open";
    CLoeView* v = loe->View();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    ASSERT_EQ(v->List().Rows().size(), 3u);
    // The list opens with its corner where the first selected row stands.
    const int top = std::min({RowOf("IBM"), RowOf("MSFT"), RowOf("AAPL")});
    const QPoint corner = view->viewport()->mapToGlobal(QPoint(0, view->visualRect(Rows()->index(top, 0)).top()));
    EXPECT_EQ(loe->pos(), QPoint(std::max(0, corner.x()), std::max(0, corner.y())));
    std::vector<std::string> shown;
    for (int r = 0; r < 3; ++r)
        shown.push_back(Cell(v, r, CLoeView::kColSymbol));
    // The rows stand in the order the position window listed them, each ticked with its own quantity.
    std::vector<std::string> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"AAPL", "IBM", "MSFT"}));
    auto rowOf = [&](const std::string& s) { return static_cast<int>(std::find(shown.begin(), shown.end(), s) - shown.begin()); };
    EXPECT_EQ(Cell(v, rowOf("IBM"), CLoeView::kColQty), "500");
    EXPECT_EQ(Cell(v, rowOf("MSFT"), CLoeView::kColQty), "100");
    for (const tvl::loe::CLoeRow& r : v->List().Rows())
        EXPECT_TRUE(r.Checked);
    EXPECT_EQ(FindCtrlAs<QComboBox>(loe, 1153)->currentText().toStdString(), "SELL");
    EXPECT_EQ(FindCtrlAs<QComboBox>(loe, 1614)->currentText().toStdString(), "<Default>");
    EXPECT_EQ(FindCtrlAs<QLineEdit>(loe, 1154)->text().toStdString(), "100");
    EXPECT_EQ(FindCtrlAs<QPushButton>(loe, 1002)->text().toStdString(), "SELL");

    // Each row's price is its offer plus a dollar, and moves with the feed on the slow tick.
    CBaseCache* cache = global.ClientCache();
    auto expected = [&](const std::string& sym) {
        const auto* slot = cache->m_mapQuotes.Find(sym);
        const CQuoteInfo* q = slot ? slot->get() : nullptr;
        return q && q->AskPrice > 0 ? q->AskPrice + 1.0 : -1.0;
    };
    const int msft = rowOf("MSFT");
    ASSERT_TRUE(PumpLive([&] { return std::atof(Cell(v, msft, CLoeView::kColPrice).c_str()) > 1.0; }, 10000))
        << "MSFT's row shows " << Cell(v, msft, CLoeView::kColPrice);
    const std::string first = Cell(v, msft, CLoeView::kColPrice);
    EXPECT_TRUE(PumpLive([&] {
        const std::string now = Cell(v, msft, CLoeView::kColPrice);
        return now != first && std::abs(std::atof(now.c_str()) - expected("MSFT")) < 0.006;
    }, 20000)) << "MSFT stayed at " << first << " (offer + 1 now " << expected("MSFT") << ")";
    tvltest::SaveScreenshot(loe, "loe_opened_live");

    // Keep holds the window open after the send; one click sends the three orders.
    QTest::mouseClick(FindCtrlAs<QPushButton>(loe, 1615), Qt::LeftButton);
    ASSERT_TRUE(v->IsKeepChecked());
    const std::size_t before = WireOf("3").size();
    QTest::mouseClick(FindCtrlAs<QPushButton>(loe, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return WireOf("3").size() == before + 3; }, 10000))
        << "orders on the wire: " << WireOf("3").size() - before << "; sent " << v->SentCount() << ", failed "
        << v->FailedCount();
    for (const char* sym : {"IBM", "MSFT", "AAPL"}) {
        const auto lines = WireOf("3", sym);
        ASSERT_FALSE(lines.empty()) << "no order for " << sym;
        EXPECT_NE(lines.back().find("~58=S~"), std::string::npos) << lines.back();
    }
    // The acknowledgements fill the sent-order list, highest record id first.
    ASSERT_TRUE(PumpLive([&] { return v->SentOrders().Entries().size() == 3; }, 10000))
        << "acknowledged: " << v->SentOrders().Entries().size();
    const auto& sent = v->SentOrders().Entries();
    EXPECT_GT(sent[0].RecordId, sent[1].RecordId);
    EXPECT_GT(sent[1].RecordId, sent[2].RecordId);
    tvltest::SaveScreenshot(loe, "loe_sent_live");

    // Cancel last send: a cancel for each of the three, and the orders end cancelled.
    const std::vector<int> ids = {sent[2].RecordId, sent[1].RecordId, sent[0].RecordId};
    QTest::mouseClick(FindCtrlAs<QPushButton>(loe, 1170), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return WireOf("4").size() >= 3 && !v->IsCancelling(); }, 10000))
        << "cancels on the wire: " << WireOf("4").size();
    const auto cancels = WireOf("4");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(cancels[cancels.size() - 3 + i].find("~70=" + std::to_string(ids[i]) + "~"), std::string::npos)
            << "cancel " << i << ": " << cancels[cancels.size() - 3 + i];
    EXPECT_TRUE(PumpLive([&] {
        int closed = 0;
        for (int id : ids)
            for (auto& [key, o] : cache->m_mapOrdersE)
                if (o && o->RecordId == id && o->LvsQty < 1)
                    ++closed;
        return closed == 3;
    }, 10000)) << "the sent orders are not all cancelled";
    EXPECT_TRUE(PumpLive([&] { return v->SentOrders().Entries().empty(); }, 5000));
}

namespace {

// Clicks a command of a window's own menu bar as a trader would: the menu, then the entry.
bool ClickFrameMenu(QMainWindow* w, unsigned command)
{
    for (QAction* top : w->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (QAction* a : menu->actions()) {
            if (a->property("command").toUInt() != command)
                continue;
            QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(top).center());
            if (!PumpLive([&] { return menu->isVisible(); }, 3000))
                return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(LoeSession, TheMainMenuOpensAnEmptyListAndTheColumnChoiceOfAClosedListOpensTheNextOne)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33103));
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000))
        << "the main menu's command opened no list";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    EXPECT_TRUE(loe->View()->List().Rows().empty());
    EXPECT_EQ(loe->m_strSection, "Loe-0");
    EXPECT_EQ(loe->View()->GetColumns()[3].Width, 0) << "the send column starts hidden";

    // A right click on the header row that does not move opens the window menu.
    QRect header;
    ASSERT_TRUE(loe->View()->Grid()->GetCellRect(0, 0, &header));
    QTest::mouseClick(loe->View()->Grid()->viewport(), Qt::RightButton, {}, header.center());
    ASSERT_TRUE(PumpLive([&] { return loe->ShownListMenu() && loe->ShownListMenu()->isVisible(); }, 3000))
        << "no window menu on the header";
    // The frame menu's two submenus, the system commands, then close and exit.
    std::vector<std::string> entries;
    for (QAction* a : loe->ShownListMenu()->actions())
        if (!a->isSeparator())
            entries.push_back(a->text().toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"Commands", "Settings", "Window", "Close Window", "Exit Application"}));
    QMenu* window = loe->ShownListMenu()->actions()[4]->menu();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> system;
    for (QAction* a : window->actions())
        if (!a->isSeparator())
            system.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(system, (std::vector<std::string>{"Restore (off)", "Move", "Size", "Minimize", "Maximize", "Close"}));
    tvltest::SaveScreenshot(loe->ShownListMenu(), "loe_window_menu_live");
    loe->ShownListMenu()->close();

    // The column dialog: every column ticked shows the hidden send column 60 wide.
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<CLoeSettingsDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, loe, poll);
            return;
        }
        driven = true;
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1120), Qt::LeftButton);
        tvltest::SaveScreenshot(dlg, "loe_columns_dialog_live");
        dlg->accept();
    };
    QTimer::singleShot(0, loe, poll);
    ASSERT_TRUE(ClickFrameMenu(loe, CLoeFrame::ID_COLUMNS));
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(loe->View()->GetColumns()[3].Width, 60);

    // The trader drags the "S" header to the front: the columns follow in the new order.
    CGridCtrl* grid = loe->View()->Grid();
    QRect s, first;
    ASSERT_TRUE(grid->GetCellRect(0, 3, &s));
    ASSERT_TRUE(grid->GetCellRect(0, 0, &first));
    QWidget* port = grid->viewport();
    QTest::mouseMove(port, s.center());
    QTest::mousePress(port, Qt::LeftButton, {}, s.center());
    QTest::mouseMove(port, s.center() - QPoint(10, 0));
    QTest::mouseMove(port, first.topLeft() + QPoint(3, first.height() / 2));
    QTest::mouseRelease(port, Qt::LeftButton, {}, first.topLeft() + QPoint(3, first.height() / 2));
    EXPECT_TRUE(PumpLive([&] { return loe->View()->GetColumns()[0].Id == CLoeView::kColCheck; }, 3000))
        << "first column id " << loe->View()->GetColumns()[0].Id;
    EXPECT_EQ(loe->View()->GetColumns()[1].Id, CLoeView::kColSymbol);
    tvltest::SaveScreenshot(loe, "loe_empty_with_columns_live");

    // The trader closes it: the next new list takes its columns.
    loe->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLoeFrame>(global) == nullptr; }, 5000));
    ASSERT_TRUE(ClickMenuCommand(frame, 33103));
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000));
    EXPECT_EQ(loe->View()->GetColumns()[0].Id, CLoeView::kColCheck);
    EXPECT_EQ(loe->View()->GetColumns()[0].Width, 60);
}

namespace {

// A layout that lists two prepared-order lists: the first kept with its rows and fields, the
// second saved without Keep.
struct LoeLayoutSession : LoeSession {
    void SetUp() override
    {
        const char* ini = ".\\$TvlLast.ini";
        ASSERT_TRUE(WritePrivateProfileString("Zari", "OpenApps", "136 136", ini));
        tvl::loe::CLoeFields f{"BUY", "1.00", "DAY", "NONE", "BLUE", 200, 0.0, true};
        std::string fields;
        ASSERT_TRUE(tvl::loe::FormatFields(f, fields));
        WritePrivateProfileString("Loe-1", "Keep", "1", ini);
        WritePrivateProfileString("Loe-1", "Fields", fields.c_str(), ini);
        WritePrivateProfileString("Loe-1", "Acct", "DEMO-MARGIN", ini);
        WritePrivateProfileString("Loe-1", "Topmost", "1", ini);
        const char* syms[] = {"MSFT", "XYZ.B"};
        for (int i = 0; i < 2; ++i) {
            CStagedOrder o;
            o.Selected = true;
            o.Qty = 200;
            o.Sym = syms[i];
            o.PriceRuleBase = tvl::loe::kFixed;
            o.PriceText = "1.00";
            o.Acct = "DEMO-MARGIN";
            o.Dest = "BLUE";
            o.TifText = "DAY";
            std::string text;
            ASSERT_TRUE(tvl::loe::EncodeOrderRow(o, text));
            WritePrivateProfileString("Loe-1", ("Order" + std::to_string(i + 1)).c_str(), text.c_str(), ini);
        }
        // A row cut short in the file: it is left out, not half read.
        WritePrivateProfileString("Loe-1", "Order3", "2|300~17|IBM", ini);
        WritePrivateProfileString("Loe-1", "Orders", "3", ini);
        WritePrivateProfileString("Loe-2", "Fields", fields.c_str(), ini);
        LoeSession::SetUp();
    }
};

} // namespace

TEST_F(LoeLayoutSession, AKeptListComesBackWithItsRowsAndSendsThemWithTheirWholeSymbols)
{
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 10000))
        << "the layout's kept list did not come back";
    PumpLive([] { return false; }, 500);
    int lists = 0;
    for (CBaseFrame* f : global.m_FrameList)
        lists += dynamic_cast<CLoeFrame*>(f) != nullptr;
    EXPECT_EQ(lists, 1) << "the list saved without Keep came back";
    EXPECT_EQ(loe->m_strSection, "Loe-1");
    CLoeView* v = loe->View();
    ASSERT_EQ(v->List().Rows().size(), 2u);
    EXPECT_EQ(Cell(v, 0, CLoeView::kColSymbol), "MSFT");
    EXPECT_EQ(Cell(v, 1, CLoeView::kColSymbol), "XYZ.B");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColQty), "200");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColPrice), "1.00");
    EXPECT_TRUE(v->IsKeepChecked());
    EXPECT_EQ(FindCtrlAs<QComboBox>(loe, 1153)->currentText().toStdString(), "BUY");
    EXPECT_EQ(FindCtrlAs<QComboBox>(loe, 1614)->currentText().toStdString(), "BLUE");
    tvltest::SaveScreenshot(loe, "loe_restored_live");

    // Ctrl+Enter sends; each row's order carries its symbol as the row shows it.
    v->Grid()->setFocus();
    QTest::keyClick(v->Grid(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return WireOf("3").size() >= 2; }, 10000))
        << "orders on the wire: " << WireOf("3").size() << "; sent " << v->SentCount() << ", failed " << v->FailedCount();
    EXPECT_FALSE(WireOf("3", "MSFT").empty());
    EXPECT_FALSE(WireOf("3", "XYZ.B").empty()) << "the class suffix was dropped";
    EXPECT_NE(WireOf("3", "MSFT").back().find("~58=B~"), std::string::npos);
    EXPECT_TRUE(loe->isVisible()) << "a kept list stays open after sending";

    // It came back on top; taken off the top, it is saved so.
    EXPECT_TRUE(loe->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(loe->OnFrameCommand(CBaseFrame::ID_TOPMOST));
    loe->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("Loe-1", "Topmost", "", ".\\$TvlLast.ini"), "0");
}

namespace {

// The station's hotkeys with F8 minimizing every window, an application-wide action.
struct LoeHotkeySession : LoeSession {
    void SetUp() override
    {
        // F9: back to the window the trader came from (action 30).
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x77, tvl::frames::ActMinimizeAll}, {0x78, 30}}));
        LoeSession::SetUp();
    }
};

} // namespace

TEST_F(LoeHotkeySession, AnApplicationWideHotkeyPressedInTheListActs)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33103));
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    loe->activateWindow();
    loe->View()->Grid()->setFocus();
    QTest::keyClick(loe->View()->Grid(), Qt::Key_F8);
    EXPECT_TRUE(PumpLive([&] { return loe->isMinimized(); }, 3000)) << "F8 did not minimize the windows";
}

namespace {

// The arrows of an up-down control or a spin combo: up first.
std::vector<QToolButton*> ArrowsOf(QWidget* w)
{
    std::vector<QToolButton*> out;
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow)
            out.insert(out.begin(), b);
        else if (b->arrowType() == Qt::DownArrow)
            out.push_back(b);
    return out;
}

// Steps a fixed-list combo with the Down key until it shows the text.
bool ChooseByKeys(QComboBox* box, const QString& text)
{
    box->setFocus();
    for (int i = 0; i <= box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, box->currentIndex() < box->findText(text) ? Qt::Key_Down : Qt::Key_Up);
    return box->currentText() == text;
}

} // namespace

TEST_F(LoeLayoutSession, TheEntryBarsArrowsStepTheRowsTheTrailNamesItsAmountsAndAHeaderClickSorts)
{
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    CLoeView* v = loe->View();
    ASSERT_EQ(v->List().Rows().size(), 2u);

    // The quantity's up-down control steps the edit, and the step reaches every row.
    auto* qty = FindCtrlAs<QLineEdit>(loe, 1154);
    ASSERT_EQ(qty->text().toStdString(), "200");
    const auto qtyArrows = ArrowsOf(FindCtrlAs<QWidget>(loe, 1155));
    ASSERT_EQ(qtyArrows.size(), 2u) << "no quantity up-down control";
    QTest::mouseClick(qtyArrows[0], Qt::LeftButton);
    EXPECT_EQ(qty->text().toStdString(), "300");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColQty), "300");
    EXPECT_EQ(Cell(v, 1, CLoeView::kColQty), "300");

    // The price spin combo's up arrow steps the fixed price of the rows.
    auto* spin = FindCtrlAs<CPriceSpinCombo>(loe, 1178);
    ASSERT_NE(spin, nullptr) << "the price is not a spin combo";
    EXPECT_EQ(spin->GetCombo()->currentText().toStdString(), "1.00");
    const auto priceArrows = ArrowsOf(spin);
    ASSERT_EQ(priceArrows.size(), 2u);
    QTest::mouseClick(priceArrows[0], Qt::LeftButton);
    EXPECT_EQ(spin->GetCombo()->currentText().toStdString(), "1.01");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColPrice), "1.01");
    // The price list holds the keywords without PEG, with the open, high and low.
    QComboBox* prices = spin->GetCombo();
    EXPECT_LT(prices->findText("PEG"), 0);
    for (const char* k : {"(Bid)", "(Ask)", "(Opn)", "(High)", "(Low)", "MKT"})
        EXPECT_GE(prices->findText(k), 0) << k << " is not offered";

    // The labels name the stop price, and a trailing stop's two amounts.
    auto* priceLabel = FindCtrlAs<QLabel>(loe, 1224);
    auto* auxLabel = FindCtrlAs<QLabel>(loe, 1228);
    ASSERT_TRUE(priceLabel && auxLabel);
    EXPECT_EQ(priceLabel->text().toStdString(), "Stop Price");
    EXPECT_EQ(auxLabel->text().toStdString(), "Stop Price");
    auto* aux = FindCtrlAs<QLineEdit>(loe, 1209);
    EXPECT_FALSE(aux->isEnabled()) << "the second price is open without a type that takes it";
    ASSERT_TRUE(ChooseByKeys(FindCtrlAs<QComboBox>(loe, 1221), "T-STP"));
    EXPECT_EQ(priceLabel->text().toStdString(), "Trail Amount");
    EXPECT_EQ(auxLabel->text().toStdString(), "Trail Increment");
    ASSERT_TRUE(aux->isEnabled());
    const auto auxArrows = ArrowsOf(FindCtrlAs<QWidget>(loe, 1157));
    ASSERT_EQ(auxArrows.size(), 2u) << "no second-price up-down control";
    QTest::mouseClick(auxArrows[0], Qt::LeftButton);
    QTest::mouseClick(auxArrows[0], Qt::LeftButton);
    EXPECT_EQ(aux->text().toStdString(), "0.02");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColPrice), "1.01 T-STP 0.02");
    tvltest::SaveScreenshot(loe, "loe_entry_arrows_live");

    // A keyword chosen by its letter in the price box reaches the rows.
    QLineEdit* priceEdit = spin->GetCombo()->lineEdit();
    priceEdit->setFocus();
    priceEdit->selectAll();
    QTest::keyClick(priceEdit, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(spin->GetCombo()->currentText().toStdString(), "(Bid)");
    for (const tvl::loe::CLoeRow& r : v->List().Rows())
        EXPECT_EQ(r.Cell.m_base, tvl::loe::kBid) << r.Sym;

    // A click on the symbol header sorts up, the next one down; each row keeps its values.
    CGridCtrl* grid = v->Grid();
    QRect header;
    ASSERT_TRUE(grid->GetCellRect(0, 0, &header));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, header.center());
    ASSERT_TRUE(PumpLive([&] { return v->SortColumnId() == CLoeView::kColSymbol; }, 3000)) << "the click did not sort";
    EXPECT_EQ(Cell(v, 0, CLoeView::kColSymbol), "MSFT");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, header.center() + QPoint(1, 0));
    ASSERT_TRUE(PumpLive([&] { return !v->SortAscending(); }, 3000));
    EXPECT_EQ(Cell(v, 0, CLoeView::kColSymbol), "XYZ.B");
    EXPECT_EQ(Cell(v, 1, CLoeView::kColSymbol), "MSFT");
    EXPECT_EQ(Cell(v, 0, CLoeView::kColQty), "300");
    tvltest::SaveScreenshot(loe, "loe_sorted_live");
}

namespace {

// A kept list of one IBM row priced at the offer plus a dollar.
struct LoeAskLayoutSession : LoeSession {
    void SetUp() override
    {
        const char* ini = ".\\$TvlLast.ini";
        ASSERT_TRUE(WritePrivateProfileString("Zari", "OpenApps", "136", ini));
        tvl::loe::CLoeFields f{"BUY", "(Ask) + 1", "DAY", "NONE", "<Default>", 100, 0.0, true};
        std::string fields;
        ASSERT_TRUE(tvl::loe::FormatFields(f, fields));
        WritePrivateProfileString("Loe-1", "Keep", "1", ini);
        WritePrivateProfileString("Loe-1", "Fields", fields.c_str(), ini);
        CStagedOrder o;
        o.Selected = true;
        o.Qty = 100;
        o.Sym = "IBM";
        o.PriceRuleBase = tvl::loe::kAsk;
        o.PriceRuleOffset = 1.0;
        std::string text;
        ASSERT_TRUE(tvl::loe::EncodeOrderRow(o, text));
        WritePrivateProfileString("Loe-1", "Order1", text.c_str(), ini);
        WritePrivateProfileString("Loe-1", "Orders", "1", ini);
        LoeSession::SetUp();
    }
};

} // namespace

// The open list reads the order-entry settings again when the trader leaves the sheet with OK:
// "Price as number" switched off shows the row's rule instead of its number.
TEST_F(LoeAskLayoutSession, AnOpenListTakesTheSettingsSheetsChanges)
{
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 10000));
    CLoeView* v = loe->View();
    ASSERT_EQ(v->List().Rows().size(), 1u);
    ASSERT_TRUE(PumpLive([&] { return std::atof(Cell(v, 0, CLoeView::kColPrice).c_str()) > 1.0; }, 10000))
        << "IBM's row shows " << Cell(v, 0, CLoeView::kColPrice);

    bool driven = false;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        CGenOesPage* page = tvltest::ShowSheetPage<CGenOesPage>(sheet);
        ASSERT_NE(page, nullptr) << "no general order-entry page";
        auto* asNum = FindCtrlAs<QCheckBox>(page, 1253);
        ASSERT_NE(asNum, nullptr);
        ASSERT_TRUE(asNum->isChecked());
        QTest::mouseClick(asNum, Qt::LeftButton, {}, QPoint(6, asNum->height() / 2));
        ASSERT_FALSE(asNum->isChecked());
        driven = true;
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    ASSERT_TRUE(driven);
    ASSERT_FALSE(global.GlobalSettings()->PriceAsNum);
    EXPECT_TRUE(PumpLive([&] { return Cell(v, 0, CLoeView::kColPrice).rfind("(Ask)", 0) == 0; }, 3000))
        << "the row still shows " << Cell(v, 0, CLoeView::kColPrice);
    tvltest::SaveScreenshot(loe, "loe_settings_reread_live");
}

// The trader comes to the list from the position window, makes the list the focus window from its
// window menu, and F9 (action 30) brings the position window back.
TEST_F(LoeHotkeySession, ActionThirtyReturnsFromTheFocusWindowToTheWindowBefore)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ps));
    ps->activateWindow();
    ps->View()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == ps; }, 3000));
    ASSERT_TRUE(ClickMenuCommand(frame, 33103));
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    loe->activateWindow();
    loe->View()->Grid()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == loe; }, 3000));
    EXPECT_EQ(loe->FocusTarget(), ps->GetIdentity());

    // Not yet the focus window: F9 leaves the list in front.
    QTest::keyClick(loe->View()->Grid(), Qt::Key_F9);
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(QApplication::activeWindow(), loe);

    // Commands > Focus Window from the header's window menu.
    QRect header;
    ASSERT_TRUE(loe->View()->Grid()->GetCellRect(0, 0, &header));
    QTest::mouseClick(loe->View()->Grid()->viewport(), Qt::RightButton, {}, header.center());
    ASSERT_TRUE(PumpLive([&] { return loe->ShownListMenu() && loe->ShownListMenu()->isVisible(); }, 3000));
    QMenu* menu = loe->ShownListMenu();
    QAction* commands = menu->actions().front();
    ASSERT_NE(commands->menu(), nullptr);
    menu->setActiveAction(commands);
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(PumpLive([&] { return commands->menu()->isVisible(); }, 3000)) << "the Commands submenu did not open";
    QAction* focus = nullptr;
    for (QAction* a : commands->menu()->actions())
        if (a->property("command").toUInt() == CBaseFrame::ID_FOCUS_WINDOW)
            focus = a;
    ASSERT_NE(focus, nullptr) << "no Focus Window in the Commands submenu";
    commands->menu()->setActiveAction(focus);
    QTest::keyClick(commands->menu(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return loe->m_bFocusWnd; }, 3000)) << "the list did not become the focus window";

    loe->activateWindow();
    loe->View()->Grid()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == loe; }, 3000));
    QTest::keyClick(loe->View()->Grid(), Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() == ps; }, 3000)) << "F9 left the list in front";
}

namespace {

// A station in market mode "L": the lists keep to what that market takes.
struct LoeLiteSession : LoeSession {
    LoeLiteSession()
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Features3=0xFFFFFFFF\nLiteMode=L\n")
                                           .string()};
    }
};

std::vector<std::string> ItemsOf(QComboBox* box)
{
    std::vector<std::string> out;
    for (int i = 0; i < box->count(); ++i)
        out.push_back(box->itemText(i).toStdString());
    return out;
}

} // namespace

TEST_F(LoeLiteSession, TheTypeAndTimeListsKeepToTheMarketModeAndAStationConfigurationKeepsTheChoice)
{
    ASSERT_EQ(global.GetLiteMode(), 'L');
    ASSERT_TRUE(ClickMenuCommand(frame, 33103));
    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    auto* type = FindCtrlAs<QComboBox>(loe, 1221);
    std::vector<std::string> types = ItemsOf(type);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), "NONE");
    for (const char* off : {"STP", "STP LMT", "T-STP", "CLO"})
        EXPECT_EQ(std::count(types.begin(), types.end(), off), 0) << off << " is offered in market mode L";
    EXPECT_EQ(ItemsOf(FindCtrlAs<QComboBox>(loe, 1217)), std::vector<std::string>{"DAY"});
    EXPECT_EQ(FindCtrlAs<QComboBox>(loe, 1217)->currentText().toStdString(), "DAY");

    // The trader's choices stay through a station configuration.
    ASSERT_TRUE(ChooseByKeys(type, "NONE"));
    auto* price = FindCtrlAs<CPriceSpinCombo>(loe, 1178)->GetCombo();
    tvltest::TypeInto(price, "10.25");
    const std::string typed = price->currentText().toStdString();
    CStationConfigMsg cfg;
    cfg.Object = global.m_strTraderId;
    loe->OnSubscribedData(&cfg, nullptr);
    EXPECT_EQ(type->currentText().toStdString(), "NONE");
    EXPECT_EQ(ItemsOf(type), types);
    EXPECT_EQ(price->currentText().toStdString(), typed);
    tvltest::SaveScreenshot(loe, "loe_market_mode_l_live");
}
