// The position window as a trader meets it in Zari's own start-up against the test server program:
// a bought position is valued at the streamed prices, and the window's close command flattens it.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/positions/allocation/AllocTemplateDlgs.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"
#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/controls/StatusBar.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>
#include <QMenu>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

// List columns of the position window: data column id n is list column n + 1.
constexpr int kSymbolCol = 1, kAccountCol = 2, kPositionCol = 5, kUnrealizedCol = 6, kRealizedCol = 7;

struct PositionSession : tvltest::LiveZariTest {
    PositionSession()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }

    // The lines of the server's request log for one message type.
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

    // Right-clicks the symbol's row and returns the menu that pops up (null: none).
    QMenu* RowMenu(const QString& sym)
    {
        QTableView* view = ps->View();
        const QRect cell = view->visualRect(Rows()->index(RowOf(sym), kSymbolCol));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
        QMenu* menu = nullptr;
        PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000);
        return menu;
    }
    static QAction* CommandOf(QMenu* menu, unsigned command)
    {
        for (QAction* a : menu->actions())
            if (a->property("command").toUInt() == command)
                return a;
        return nullptr;
    }

    tvl::positions::CPositionSummaryFrame* ps = nullptr;

    QAbstractItemModel* Rows() const { return ps->View()->model(); }
    // The position window raised and its IBM row clicked, as a trader picks the row a hot key acts on.
    QTableView* SelectIbmRow()
    {
        ps->raise();
        ps->activateWindow();
        QTableView* view = ps->View();
        view->setFocus();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(Rows()->index(RowOf("IBM"), kSymbolCol)).center());
        QApplication::processEvents();
        return view;
    }
    int RowOf(const QString& sym) const
    {
        for (int r = 0; r < Rows()->rowCount(); ++r)
            if (Rows()->data(Rows()->index(r, kSymbolCol)).toString() == sym)
                return r;
        return -1;
    }
    QString Cell(const QString& sym, int col) const
    {
        const int r = RowOf(sym);
        return r < 0 ? QString() : Rows()->data(Rows()->index(r, col)).toString();
    }

    void OpenPositions()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32784));
        ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
        ASSERT_NE(ps, nullptr) << "the position window did not open";
        ps->resize(1000, 300);
    }

    // The options risk window opened from the menu (33259) once the positions show IBM: the window
    // and the IBM position's account, its IBM group listed.
    void OpenRiskOnIbm(tvl::positions::COptionsRiskFrame*& risk, std::string& acct)
    {
        OpenPositions();
        ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
        acct = Cell("IBM", kAccountCol).toStdString();
        ASSERT_TRUE(ClickMenuCommand(frame, 33259));
        risk = OpenFrameOf<tvl::positions::COptionsRiskFrame>(global);
        ASSERT_NE(risk, nullptr) << "the options risk window did not open";
        risk->resize(900, 240);
        ASSERT_TRUE(PumpLive([&] { return RiskRowOf(risk, acct) >= 0; }, 8000)) << "no IBM group in the risk window";
    }

    // The risk window's list row of the IBM group of acct; -1 while it has none.
    static int RiskRowOf(tvl::positions::COptionsRiskFrame* risk, const std::string& acct)
    {
        const QAbstractItemModel* m = risk->Window()->List()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, 0)).toString() == "IBM" && m->data(m->index(r, 1)).toString().toStdString() == acct)
                return r;
        return -1;
    }

    // Buys 100 MSFT from the Level 2 entry bar a quarter above the offer, so it trades at once.
    void BuyMsftFromLevelTwo() { TradeMsftFromLevelTwo(tvl::level2::kBuyBtn, 100, "100"); }

    // Sends qty MSFT with the Level 2 entry bar's side button a quarter through the far side of the
    // book, so it trades at once, and waits for the position window to show the position.
    void TradeMsftFromLevelTwo(int sideButton, int qty, const QString& position)
    {
        auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
        ASSERT_NE(l2, nullptr);
        auto& book = l2->View()->Book();
        const bool buy = sideButton == tvl::level2::kBuyBtn;
        const auto far = buy ? tvl::level2::Side::Ask : tvl::level2::Side::Bid;
        for (int id : {1160, 1162, 1217}) {
            auto* box = FindCtrlAs<QComboBox>(l2, id);
            ASSERT_TRUE(box && box->count() > 0) << "nothing to choose in box " << id;
            box->setFocus();
            for (int i = 0; i < box->count() && box->currentText().isEmpty(); ++i)
                QTest::keyClick(box, Qt::Key_Down);
        }
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", book.Rows(far).front()->PriceValue() + (buy ? 0.25 : -0.25));
        TypeInto(FindCtrlAs<QLineEdit>(l2, 1307), std::to_string(qty).c_str());
        TypeInto(FindCtrlAs<QComboBox>(l2, 1178), price);
        // A question of the order gate (a price away from the offer) is answered Yes.
        answers.Clear();
        answers.Queue(IDYES);
        QTest::mouseClick(FindCtrlAs<QPushButton>(l2, sideButton), Qt::LeftButton);
        ASSERT_TRUE(PumpLive([&] { return Cell("MSFT", kPositionCol) == position; }))
            << "position: " << Cell("MSFT", kPositionCol).toStdString();
        // Gone before the next trade opens its own window.
        QPointer<QWidget> closing(l2);
        l2->close();
        ASSERT_TRUE(PumpLive([&] { return closing.isNull(); }, 5000)) << "the Level 2 window stayed";
    }
};

// "1,234.50", "(12.00)" or "-12.00" as a number.
double Amount(QString text)
{
    const bool negative = text.contains('(') || text.contains('-');
    text.remove(QRegularExpression("[^0-9.]"));
    return (negative ? -1 : 1) * text.toDouble();
}

} // namespace

// A sale realizes its profit against the average cost the position had when it sold: a later buy at
// another price leaves what the sale made, on the wire and in the window.
TEST_F(PositionSession, ALaterBuyLeavesTheRealizedProfitOfAnEarlierSale)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    TradeMsftFromLevelTwo(tvl::level2::kSellBtn, 50, "50");
    CBaseCache* cache = global.ClientCache();
    const std::string acct = Cell("MSFT", kAccountCol).toStdString();
    const CPositionItemEx* pos = cache->FindPosition("MSFT", acct, 'E');
    ASSERT_NE(pos, nullptr);
    const double paid = pos->DollarsBot / pos->SharesBot, sold = pos->DollarsSld / pos->SharesSld;
    const double made = 50 * (sold - paid);
    ASSERT_TRUE(PumpLive([&] { return std::fabs(pos->Real - made) < 0.006; })) << pos->Real << " against " << made;
    const QString shown = Cell("MSFT", kRealizedCol);
    EXPECT_NEAR(Amount(shown), made, 0.006) << shown.toStdString();

    // The second buy goes out once the offer has moved away from the first buy's price.
    ASSERT_TRUE(PumpLive([&] {
        const auto* q = cache->m_mapQuotes.Find("MSFT");
        return q && std::fabs((*q)->AskPrice - paid) > 0.05;
    }, 20000)) << "the offer never moved";
    const double firstDollars = pos->DollarsBot;
    TradeMsftFromLevelTwo(tvl::level2::kBuyBtn, 100, "150");
    const double second = (pos->DollarsBot - firstDollars) / 100;
    ASSERT_GT(std::fabs(second - paid), 0.001) << "the second buy paid the first one's price";
    EXPECT_NEAR(pos->Real, made, 0.006) << "the server moved the sale's profit with the later buy (paid " << paid
                                        << ", then " << second << ", sold " << sold << ")";
    EXPECT_TRUE(PumpLive([&] { return std::fabs(Amount(Cell("MSFT", kRealizedCol)) - made) < 0.006; }, 3000))
        << "the window shows " << Cell("MSFT", kRealizedCol).toStdString() << ", the sale made " << made;
    tvltest::SaveScreenshot(ps, "positions_realized_after_later_buy");
}

TEST_F(PositionSession, ABoughtPositionShowsItsUnrealizedProfitAtTheMovingLastPrice)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    CBaseCache* cache = global.ClientCache();
    const std::string acct = Cell("MSFT", kAccountCol).toStdString();
    const CPositionItemEx* pos = cache->FindPosition("MSFT", acct, 'E');
    ASSERT_NE(pos, nullptr);
    ASSERT_EQ(pos->SharesBot, 100);
    const double paid = pos->DollarsBot;

    // The streamed quotes reach the cache's record of the symbol.
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapQuotes.Find("MSFT") != nullptr; })) << "no quote record of MSFT";
    const CQuoteInfo& quote = **cache->m_mapQuotes.Find("MSFT");
    const double lastAtFill = quote.LastPrice;
    ASSERT_GT(lastAtFill, 0.0);

    // Once the price has moved, the row shows 100 x (last - paid per share) in its unrealized cell.
    double expected = 0.0, shown = 0.0;
    const bool marked = PumpLive([&] {
        expected = 100 * quote.LastPrice - paid;
        shown = Amount(Cell("MSFT", kUnrealizedCol));
        return quote.LastPrice != lastAtFill && std::fabs(expected) >= 0.01 && std::fabs(shown - expected) < 0.006;
    }, 15000);
    EXPECT_TRUE(marked) << "shown " << Cell("MSFT", kUnrealizedCol).toStdString() << ", expected " << expected
                        << " (last " << quote.LastPrice << ", at the fill " << lastAtFill << ")";
    // The overnight position is marked to its last price as well: 500 x (last - close).
    const CPositionItemEx* ibm = cache->FindPosition("IBM", Cell("IBM", kAccountCol).toStdString(), 'E');
    ASSERT_NE(ibm, nullptr);
    const bool ibmMarked = PumpLive([&] {
        const auto* q = cache->m_mapQuotes.Find("IBM");
        if (q == nullptr || (*q)->LastPrice == ibm->ClosePrice)
            return false;
        expected = 500 * ((*q)->LastPrice - ibm->ClosePrice);
        return std::fabs(Amount(Cell("IBM", kUnrealizedCol)) - expected) < 0.006;
    }, 15000);
    EXPECT_TRUE(ibmMarked) << "IBM shows " << Cell("IBM", kUnrealizedCol).toStdString() << ", expected " << expected
                           << (cache->m_mapQuotes.Find("IBM") ? "" : " (no quote record)");
    // The footer names what it totals: the shares traded are the volume, not a short position.
    CTvlStatusBar* footer = ps->GetStatusBar();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(PumpLive([&] { return footer->GetPaneText(2).startsWith("Volume: ") && Amount(footer->GetPaneText(2)) >= 100; }, 5000))
        << "the footer's second pane: " << footer->GetPaneText(2).toStdString();
    EXPECT_TRUE(footer->GetPaneText(1).startsWith("Position: ")) << footer->GetPaneText(1).toStdString();
    // Its header and texts fit: the account is not cut.
    const QFontMetrics fm(ps->View()->font());
    EXPECT_GE(ps->View()->columnWidth(kAccountCol), fm.horizontalAdvance(QString::fromStdString(acct)) + 12);
    tvltest::SaveScreenshot(ps, "positions_unrealized_live");
}

TEST_F(PositionSession, CloseAtMarketFromTheRowsMenuSendsTheClosingSellAndFlattensTheRow)
{
    OpenPositions();
    BuyMsftFromLevelTwo();

    // A right click on the row offers the list's commands; the trader picks the market close.
    QTableView* view = ps->View();
    const QRect cell = view->visualRect(Rows()->index(RowOf("MSFT"), kSymbolCol));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* close = nullptr;
    for (QAction* a : menu->actions())
        if (a->property("command").toUInt() == tvl::positions::kClose100)
            close = a;
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isEnabled());
    tvltest::SaveScreenshot(menu, "positions_close_menu_live");
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());

    // The server acknowledges a market sell of the 100 and fills it: the row goes flat.
    CBaseCache* cache = global.ClientCache();
    auto closingSell = [&]() -> const COrderUpdateItem* {
        for (auto& [key, order] : cache->m_mapOrdersE)
            if (order && order->Sym == "MSFT" && order->Side == 'S')
                return order.get();
        return nullptr;
    };
    ASSERT_TRUE(PumpLive([&] { return closingSell() != nullptr; }))
        << "no closing order reached the server; last question: " << answers.LastText();
    EXPECT_EQ(closingSell()->Qty, 100);
    EXPECT_EQ(closingSell()->PriceType, 1);  // at market
    EXPECT_EQ(closingSell()->Acct, Cell("MSFT", kAccountCol).toStdString());
    EXPECT_TRUE(PumpLive([&] { return Cell("MSFT", kPositionCol) == "0"; }))
        << "position: " << Cell("MSFT", kPositionCol).toStdString();
    tvltest::SaveScreenshot(ps, "positions_closed_live");
}

TEST_F(PositionSession, CtrlTabInTheListGoesToTheNextWindowAndCtrlShiftTabBack)
{
    OpenPositions();
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)); // a ladder beside it
    QWidget* ladder = QApplication::activeWindow();
    ASSERT_NE(ladder, nullptr);
    ps->activateWindow();
    ps->View()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == ps; }, 3000));

    QTest::keyClick(ps->View(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != ps; }, 3000))
        << "Ctrl+Tab stayed in the position window";
    QWidget* next = QApplication::activeWindow();
    ps->activateWindow();
    ps->View()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == ps; }, 3000));
    QTest::keyClick(ps->View(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != ps; }, 3000))
        << "Ctrl+Shift+Tab stayed in the position window";
    // With the main window and the ladder open, the two directions lead to the two other windows.
    EXPECT_NE(QApplication::activeWindow(), next);
}

// Drives each modal dialog as it comes up: the first of `steps` whose dialog is shown runs once.
struct ModalSteps {
    std::vector<std::pair<int, std::function<void(QDialog&)>>> steps; // dialog id, what to do
    std::vector<bool> done;
    std::function<void()> poll;
    QObject guard; // the looks still queued when the steps go are dropped with it
    void Start()
    {
        done.assign(steps.size(), false);
        poll = [this] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const int id = dlg ? dlg->property("ctrlId").toInt() : 0;
            // The next look is due before a step runs: a step may open a nested modal dialog.
            if (std::find(done.begin(), done.end(), false) != done.end())
                QTimer::singleShot(20, &guard, poll);
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (!done[i] && id == steps[i].first && dlg->isVisible()) {
                    done[i] = true;
                    steps[i].second(*dlg);
                    break;
                }
        };
        QTimer::singleShot(0, &guard, poll);
    }
    bool AllDone() const { return !done.empty() && std::find(done.begin(), done.end(), false) == done.end(); }
};

void ClickId(QWidget* dlg, int id)
{
    auto* b = FindCtrlAs<QAbstractButton>(dlg, id);
    ASSERT_NE(b, nullptr) << "no button " << id;
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST_F(PositionSession, TheStationsPermissionsOfferExerciseAndAllocationInTheRowsMenu)
{
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    QMenu* menu = RowMenu("IBM");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    // The station may trade options, so exercise stays in the menu; an equity row cannot use it.
    QAction* exercise = CommandOf(menu, tvl::positions::kExercise);
    ASSERT_NE(exercise, nullptr) << "exercise was removed from the menu of a station with options";
    EXPECT_FALSE(exercise->isEnabled()) << "exercise on an equity position";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_NE(allocate, nullptr);
    EXPECT_TRUE(allocate->isEnabled()) << "the station holds the allocation permission";
    tvltest::SaveScreenshot(menu, "positions_permission_menu_live");
    menu->close();
}

// Started with the prepared-order switch, the settings offer the double-click action that opens
// the prepared-order window (code 10) after the ten others.
TEST_F(PositionSession, ThePreparedOrderSwitchOffersItsDoubleClickActionInTheSettings)
{
    global.m_CmdInfo.m_bListOE = true;
    OpenPositions();
    int actions = -1;
    ps->onSettingsSheet = [&actions](QDialog& dlg) {
        for (QComboBox* box : dlg.findChildren<QComboBox*>())
            if (box->property("ctrlId").toInt() == 1779)
                actions = box->count();
        dlg.reject();
    };
    ps->OnCommand(tvl::positions::kSettings);
    EXPECT_EQ(actions, 11);
}

// The template's place is the first window's: a second window opened from it is placed apart.
TEST_F(PositionSession, ASecondWindowFromTheTemplateIsNotStackedOnTheFirst)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(WritePrivateProfileString("PositionSummary-0", "WindowPos", "300 200 1100 500", file.c_str()));
    auto windows = [] {
        std::vector<tvl::positions::CPositionSummaryFrame*> all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<tvl::positions::CPositionSummaryFrame*>(w); f != nullptr && !f->isHidden())
                all.push_back(f);
        return all;
    };
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    ASSERT_TRUE(PumpLive([&] { return windows().size() == 1; }, 5000));
    tvl::positions::CPositionSummaryFrame* first = windows().front();
    EXPECT_EQ(first->pos(), QPoint(300, 200)) << "the first window takes the template's place";
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    ASSERT_TRUE(PumpLive([&] { return windows().size() == 2; }, 5000));
    for (auto* w : windows())
        if (w != first)
            EXPECT_NE(w->pos(), first->pos()) << "the second window lies on the first";
}

// The options risk window keeps the same rule for its template's place.
TEST_F(PositionSession, ASecondRiskWindowFromTheTemplateIsNotStackedOnTheFirst)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(WritePrivateProfileString("OptionsRisk-0", "WindowPos", "320 180 1120 480", file.c_str()));
    auto windows = [] {
        std::vector<tvl::positions::COptionsRiskFrame*> all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<tvl::positions::COptionsRiskFrame*>(w); f != nullptr && !f->isHidden())
                all.push_back(f);
        return all;
    };
    ASSERT_TRUE(ClickMenuCommand(frame, 33259));
    ASSERT_TRUE(PumpLive([&] { return windows().size() == 1; }, 5000));
    tvl::positions::COptionsRiskFrame* first = windows().front();
    EXPECT_EQ(first->pos(), QPoint(320, 180)) << "the first window takes the template's place";
    ASSERT_TRUE(ClickMenuCommand(frame, 33259));
    ASSERT_TRUE(PumpLive([&] { return windows().size() == 2; }, 5000));
    for (auto* w : windows())
        if (w != first)
            EXPECT_NE(w->pos(), first->pos()) << "the second window lies on the first";
}

// The window's save keeps the allocation choices of the session in the global settings file.
TEST_F(PositionSession, SavingTheSettingsWritesTheAllocationChoicesToTheGlobalFile)
{
    OpenPositions();
    CGlobalSettings* settings = global.GlobalSettings();
    ASSERT_NE(settings, nullptr);
    settings->AllocTemplate = "halves.tpl";
    settings->AllocEnforceTotalQty = true;
    ps->onSettingsSheet = [](QDialog& dlg) { dlg.accept(); };
    ASSERT_TRUE(ps->OnCommand(tvl::positions::kSettings));
    EXPECT_EQ(GetPrivateProfileString("Allocation", "Template", "", ".\\$TvlGlobal.ini"), "halves.tpl");
    EXPECT_EQ(GetPrivateProfileString("Allocation", "AllocEnforceTotalQty", "", ".\\$TvlGlobal.ini"), "1");
}

TEST_F(PositionSession, AllocationFromTheRowsMenuSendsTodaysTradeToTheServer)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    QMenu* menu = RowMenu("MSFT");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_TRUE(allocate && allocate->isEnabled()) << "allocation is not offered";

    ModalSteps modal;
    QDialog* allocation = nullptr;
    modal.steps = {
        {557, [&](QDialog& dlg) {
             allocation = &dlg;
             auto* trades = FindCtrlAs<QTreeWidget>(&dlg, 2171);
             ASSERT_NE(trades, nullptr);
             ASSERT_EQ(trades->topLevelItemCount(), 1) << "today's MSFT buy is the one trade";
             trades->topLevelItem(0)->setSelected(true);
             ClickId(&dlg, 1762); // the line dialog comes up modal; the next step drives it
         }},
        {166, [&](QDialog& line) {
             auto* acct = FindCtrlAs<QComboBox>(&line, 1160);
             ASSERT_TRUE(acct && acct->count() > 0) << "no accounts to allocate to";
             acct->setCurrentIndex(acct->findText("DEMO-CASH") >= 0 ? acct->findText("DEMO-CASH") : 0);
             EXPECT_EQ(FindCtrlAs<QLineEdit>(&line, 1307)->text(), "100");
             EXPECT_TRUE(FindCtrl(&line, 1004)->isEnabled()) << "permission 30 allows the marker";
             tvltest::SaveScreenshot(&line, "positions_allocation_line_live");
             ClickId(&line, 1090);
             ClickId(&line, 1003);
             // Back in the allocation dialog, once the line dialog has closed.
             QTimer::singleShot(50, [&] {
                 tvltest::SaveScreenshot(allocation, "positions_allocation_live");
                 ClickId(allocation, IDOK);
             });
         }},
    };
    modal.Start();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(allocate).center());
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialogs did not run; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return !Requests(142).empty(); }, 5000)) << "no allocation reached the server";
    const std::string rq = Requests(142).front();
    for (const char* field : {"=MSFT~", "=DEMO-CASH~", "=100~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    // The server refuses the allocation; its text reaches the window that asked.
    EXPECT_TRUE(PumpLive([&] { return answers.LastText().find("Trade allocation is not available") != std::string::npos; },
                         5000))
        << "the server's refusal was not shown; last box: " << answers.LastText();
    const auto boxes = answers.Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().style & 0xF0u, static_cast<unsigned>(MB_ICONERROR)) << "the refusal is not shown as an error";
    EXPECT_EQ(boxes.back().caption, LoadResString(3954));
}

// A template made in the editor splits today's buy 60/40 between another account and the trade's
// own; the load dialog applies it again, the settings dialog keeps the lines, and both lines go
// out in one allocation request, which the server refuses with a text the window shows.
TEST_F(PositionSession, ATemplateFromTheEditorSplitsTheTradeAndBothLinesReachTheServer)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    QMenu* menu = RowMenu("MSFT");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_TRUE(allocate && allocate->isEnabled()) << "allocation is not offered";

    const std::string tpl = (dir.path() / "split.txt").string();
    const QString own = QString::fromStdString(LoadResString(6378));
    QString other;
    int linesAfterEditor = -1, linesAfterLoad = -1, linesAfterSettings = -1;
    QString allocated;
    ModalSteps modal;
    modal.steps = {
        {557, [&](QDialog& dlg) {
             auto* lines = FindCtrlAs<QTreeWidget>(&dlg, 2172);
             ASSERT_NE(lines, nullptr);
             ClickId(&dlg, 1776); // the editor runs nested; it has closed when the click returns
             linesAfterEditor = lines->topLevelItemCount();
             allocated = FindCtrlAs<QLabel>(&dlg, 2289)->text();
             ClickId(&dlg, 1775);
             linesAfterLoad = lines->topLevelItemCount();
             ClickId(&dlg, 2287);
             linesAfterSettings = lines->topLevelItemCount();
             tvltest::SaveScreenshot(&dlg, "positions_allocation_template_live");
             ClickId(&dlg, IDOK);
         }},
        {558, [&](QDialog& dlg) {
             auto* editor = dynamic_cast<tvl::positions::CAllocTemplateDlg*>(&dlg);
             ASSERT_NE(editor, nullptr);
             editor->m_pickFile = [&](tvl::positions::CAllocTemplateDlg*, bool) { return tpl; };
             ClickId(&dlg, 1090);
             EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 2176)->text(), "100");
             EXPECT_TRUE(FindCtrlAs<QCheckBox>(&dlg, 1752)->isChecked()) << "apply is set at start";
             tvltest::SaveScreenshot(&dlg, "positions_allocation_template_editor_live");
             ClickId(&dlg, IDOK);
         }},
        {559, [&](QDialog& entry) {
             auto* acct = FindCtrlAs<QComboBox>(&entry, 1160);
             auto* value = FindCtrlAs<QLineEdit>(&entry, 1154);
             ASSERT_TRUE(acct && value);
             for (int i = 0; i < acct->count() && other.isEmpty(); ++i)
                 if (acct->itemText(i) != own && acct->itemText(i) != "DEMO-CASH")
                     other = acct->itemText(i);
             ASSERT_FALSE(other.isEmpty()) << "no second account to allocate to";
             acct->setCurrentText(other);
             TypeInto(value, "60");
             ClickId(&entry, 1090);
             EXPECT_EQ(value->text(), "40") << "the rest of 100 percent";
             acct->setCurrentText(own);
             tvltest::SaveScreenshot(&entry, "positions_allocation_template_entry_live");
             ClickId(&entry, 1090);
             ClickId(&entry, 1003);
         }},
        {213, [&](QDialog& load) {
             EXPECT_EQ(FindCtrlAs<QLineEdit>(&load, 1761)->text(), "split.txt");
             EXPECT_FALSE(FindCtrlAs<QComboBox>(&load, 1162)->currentText().isEmpty()) << "the trade's destination";
             tvltest::SaveScreenshot(&load, "positions_allocation_load_template_live");
             ClickId(&load, IDOK);
         }},
        {666, [&](QDialog& settings) {
             EXPECT_TRUE(FindCtrlAs<QCheckBox>(&settings, 2288)->isChecked()) << "totals are enforced by default";
             tvltest::SaveScreenshot(&settings, "positions_allocation_settings_live");
             ClickId(&settings, IDOK);
         }},
    };
    modal.Start();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(allocate).center());
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialogs did not run; last box: " << answers.LastText();
    EXPECT_EQ(linesAfterEditor, 2) << "one line per entry for the one trade row";
    EXPECT_EQ(allocated, "100");
    EXPECT_EQ(linesAfterLoad, 2) << "loading the same template replaces the lines";
    EXPECT_EQ(linesAfterSettings, 2) << "the settings leave the lines";
    ASSERT_TRUE(PumpLive([&] { return !Requests(142).empty(); }, 5000)) << "no allocation reached the server";
    const std::string rq = Requests(142).front();
    for (const std::string& field : {"=" + other.toStdString() + "~", std::string("=60~"), std::string("=DEMO-CASH~"),
                                    std::string("=40~")})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    EXPECT_TRUE(PumpLive([&] { return answers.LastText().find("Trade allocation is not available") != std::string::npos; },
                         5000))
        << "the server's refusal was not shown; last box: " << answers.LastText();
}

// The order connection drops while the trader allocates: OK then sends nothing, says why and
// keeps the dialog with its line, so nothing looks sent that was not.
TEST_F(PositionSession, AnAllocationOkWithoutTheServerKeepsTheDialogAndItsLine)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    QMenu* menu = RowMenu("MSFT");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_TRUE(allocate && allocate->isEnabled()) << "allocation is not offered";

    bool stayed = false;
    int linesKept = -1;
    std::string said;
    ModalSteps modal;
    modal.steps = {
        {557, [&](QDialog& dlg) {
             FindCtrlAs<QTreeWidget>(&dlg, 2171)->topLevelItem(0)->setSelected(true);
             ClickId(&dlg, 1762);
             EXPECT_EQ(FindCtrlAs<QTreeWidget>(&dlg, 2172)->topLevelItemCount(), 1);
             // The server sends Zari elsewhere, to a port where nobody answers: the order
             // connection is gone without the window reset a network fault brings.
             server.RedirectOrderConnections();
             EXPECT_TRUE(PumpLive([&] { return !global.IsLoggedIn() && global.GetOrderSocket() == nullptr; }))
                 << "the redirect went unnoticed";
             answers.Clear();
             ClickId(&dlg, IDOK);
             said = answers.LastText();
             stayed = dlg.isVisible();
             linesKept = FindCtrlAs<QTreeWidget>(&dlg, 2172)->topLevelItemCount();
             tvltest::SaveScreenshot(&dlg, "positions_allocation_no_server_live");
             ClickId(&dlg, IDCANCEL);
         }},
        {166, [&](QDialog& line) {
             auto* acct = FindCtrlAs<QComboBox>(&line, 1160);
             if (acct)
                 acct->setCurrentIndex(acct->findText("DEMO-CASH"));
             ClickId(&line, 1090);
             ClickId(&line, 1003);
         }},
    };
    modal.Start();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(allocate).center());
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialogs did not run; last box: " << answers.LastText();
    EXPECT_EQ(said, LoadResString(3364)) << "no word of the missing connection";
    EXPECT_TRUE(stayed) << "the dialog closed as if the allocation was sent";
    EXPECT_EQ(linesKept, 1) << "the line was lost";
    EXPECT_TRUE(Requests(142).empty()) << "an allocation went out";
}

// A network fault on the order connection resets the windows: the allocation dialog that was open
// is closed, and the login progress comes back saying the program is disconnected.
TEST_F(PositionSession, ALostOrderConnectionClosesTheOpenAllocationDialogAndShowsTheProgressAgain)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    QMenu* menu = RowMenu("MSFT");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_TRUE(allocate && allocate->isEnabled()) << "allocation is not offered";
    ASSERT_EQ(global.LoginProgress(), nullptr);

    QPointer<QDialog> allocation;
    ModalSteps modal;
    modal.steps = {{557, [&](QDialog& dlg) {
                        allocation = &dlg;
                        server.DropOrderConnections();
                        EXPECT_TRUE(PumpLive([&] { return !allocation || !allocation->isVisible(); }))
                            << "the allocation dialog stayed open over the lost connection";
                    }}};
    modal.Start();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(allocate).center());
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialog did not run and close";
    EXPECT_FALSE(global.IsLoggedIn());
    CLoginProgressDlg* progress = global.LoginProgress();
    ASSERT_NE(progress, nullptr) << "no login progress after the lost connection";
    EXPECT_TRUE(progress->isVisible());
    const QString heading = FindCtrlAs<QLabel>(progress, CLoginProgressDlg::kIdcHeading)->text();
    EXPECT_TRUE(heading.startsWith(QString::fromStdString(LoadResString(6637)))) << heading.toStdString();
    // Until a new login ends the progress, no window takes the trader's keys.
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(ps->isEnabled());
    EXPECT_TRUE(Requests(142).empty()) << "an allocation went out";
    tvltest::SaveScreenshot(progress, "positions_connection_lost_progress");
}

TEST_F(PositionSession, OptionFillsShowInTheRiskWindowOpenedFromTheMenuAndTheRowOpensItsPositions)
{
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    ASSERT_TRUE(ClickMenuCommand(frame, 33259));
    auto* risk = OpenFrameOf<tvl::positions::COptionsRiskFrame>(global);
    ASSERT_NE(risk, nullptr) << "the options risk window did not open";
    risk->resize(900, 240);
    // Three calls on IBM bought through the program's order gate, as another window
    // would send them; the server fills them and pushes the option position.
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'O';
    order.Sym = "IBM_C150";
    order.Side = 'B';
    order.Qty = 3;
    order.Acct = acct;
    order.Dest = "OPAL"; // an option destination of the server's list
    order.PriceType = 5; // a limit above any price of the server's feed: it trades at once
    order.LmtPrice = 250.0;
    order.Tif = 'D';
    answers.Clear();
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    ASSERT_FALSE(global.SendOrder(order, ps, nullptr, 0).empty())
        << "the option buy did not go out; dest " << order.Dest << "; last box: " << answers.LastText();

    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM_C150") >= 0; }, 8000)) << "no option row in the position window: "
        << Rows()->rowCount() << " rows, first " << Rows()->data(Rows()->index(0, kSymbolCol)).toString().toStdString()
        << "; last box: " << answers.LastText();

    // The fill's position is grouped under its underlying once the option's quote names it.
    QTableView* list = risk->Window()->List();
    auto dump = [&] {
        std::string out;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            for (int c = 0; c < 13; ++c)
                out += list->model()->data(list->model()->index(r, c)).toString().toStdString() + "|";
            out += "\n";
        }
        return out;
    };
    auto riskRow = [&]() -> int {
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->data(list->model()->index(r, 0)).toString() == "IBM" &&
                list->model()->data(list->model()->index(r, 1)).toString().toStdString() == acct)
                return r;
        return -1;
    };
    const std::string key = "IBM-" + acct;
    auto holdsCalls = [&] {
        const tvl::positions::RiskRow* row = risk->Model().Find(key);
        if (row == nullptr || row->group == nullptr)
            return false;
        for (const CPositionItemEx* p : row->group->Positions)
            if (p->Instrument == 'O' && p->Sym.rfind("IBM_C150", 0) == 0 && p->Position == 3)
                return true;
        return false;
    };
    ASSERT_TRUE(PumpLive([&] { return riskRow() >= 0 && holdsCalls(); }, 15000))
        << "the calls are not in the IBM group of the risk window:\n" << dump();
    EXPECT_EQ(risk->GetStatusBar()->GetPaneText(1).toStdString(),
              tvl::FormatResText(::LoadResString(6348), {std::to_string(risk->Model().GroupCount())}));
    tvltest::SaveScreenshot(risk, "optionsrisk_live");

    // A double-click on the group opens a position window limited to its account and underlying.
    const int before = static_cast<int>(global.m_FrameList.size());
    const QRect cell = list->visualRect(list->model()->index(riskRow(), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(PumpLive([&] { return static_cast<int>(global.m_FrameList.size()) > before; }, 5000))
        << "no position window opened";
    tvl::positions::CPositionSummaryFrame* limited = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* p = dynamic_cast<tvl::positions::CPositionSummaryFrame*>(f); p && p != ps)
            limited = p;
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(limited->Filter(), nullptr);
    EXPECT_NE(limited->Filter()->Find(1), nullptr) << "no account condition";
    EXPECT_NE(limited->Filter()->Find(58), nullptr) << "no underlying condition";
    // Every row it lists is of that account and underlying: the shares and the calls.
    QAbstractItemModel* rows = limited->View()->model();
    auto listed = [&](const QString& sym) {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->data(rows->index(r, kSymbolCol)).toString() == sym)
                return true;
        return false;
    };
    ASSERT_TRUE(PumpLive([&] { return listed("IBM") && listed("IBM_C150"); }, 5000)) << rows->rowCount() << " rows";
    for (int r = 0; r < rows->rowCount(); ++r)
        EXPECT_EQ(rows->data(rows->index(r, kAccountCol)).toString().toStdString(), acct);
    tvltest::SaveScreenshot(limited, "positions_limited_by_risk_live");
    limited->close();

    // The option row's exercise sends the two trade requests, and the server answers them.
    const int optRow = RowOf("IBM_C150");
    ASSERT_GE(optRow, 0);
    ps->View()->selectRow(optRow);
    QApplication::processEvents();
    ModalSteps modal;
    modal.steps = {{553, [&](QDialog& dlg) {
                        auto* qty = FindCtrlAs<QLineEdit>(&dlg, 2081);
                        ASSERT_NE(qty, nullptr);
                        TypeInto(qty, "2");
                        tvltest::SaveScreenshot(&dlg, "positions_exercise_live");
                        ClickId(&dlg, IDOK);
                    }}};
    modal.Start();
    ASSERT_TRUE(ps->OnCommand(tvl::positions::kExercise)) << "exercise is not enabled on the option row";
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 15000))
        << "the exercise dialog did not run; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return Requests(56).size() >= 2; }, 5000)) << "the exercise did not reach the server";
    const std::vector<std::string> sent = Requests(56);
    const bool optionLeg = std::any_of(sent.begin(), sent.end(), [](const std::string& r) {
        return r.find("=IBM_C150") != std::string::npos;
    });
    const bool stockLeg = std::any_of(sent.begin(), sent.end(), [](const std::string& r) {
        return r.find("=IBM~") != std::string::npos;
    });
    EXPECT_TRUE(optionLeg && stockLeg) << sent[0] << "\n" << sent[1];
}

namespace {

// The trader's F9 buys 100 of the selected row's underlying for its account at a limit that trades
// at once; F8 is an algorithmic hotkey, which the options risk window refuses.
struct RiskHotkeySession : PositionSession {
    void SetUp() override
    {
        CHotKeyRow close = tvltest::CurrentRowBuyKey("250.00", 5, 1);
        CHotKeyRow algo = close;
        algo.CommandId = 11002;
        algo.VirtualKey = 0x77; // F8
        algo.IsAlgo = true;
        UseStationHotKeys(hk::EncodeHotKeyText(close.Format() + "\n" + algo.Format() + "\n"));
        PositionSession::SetUp();
    }
};

TEST_F(RiskHotkeySession, F9OnTheRiskRowBuysItsUnderlyingForItsAccountAndAnAlgoHotkeyIsRefused)
{
    tvl::positions::COptionsRiskFrame* risk = nullptr;
    std::string acct;
    ASSERT_NO_FATAL_FAILURE(OpenRiskOnIbm(risk, acct));
    QTableView* list = risk->Window()->List();
    auto riskRow = [&] { return RiskRowOf(risk, acct); };
    const tvl::positions::RiskRow* row = risk->Model().Find("IBM-" + acct);
    ASSERT_TRUE(row != nullptr && row->group != nullptr);
    risk->raise();
    risk->activateWindow();
    list->setFocus();
    list->selectRow(riskRow());
    QApplication::processEvents();

    // The algorithmic hotkey: the options warning and nothing sent.
    CBaseCache* cache = global.ClientCache();
    auto closing = [&]() -> const COrderUpdateItem* {
        for (auto& [key, order] : cache->m_mapOrdersE)
            if (order && order->Sym == "IBM" && order->Side == 'B' && order->Qty == 100)
                return order.get();
        return nullptr;
    };
    answers.Clear();
    answers.Queue(IDOK);
    QTest::keyClick(list, Qt::Key_F8);
    ASSERT_TRUE(PumpLive([&] { return answers.LastText() == "Algo hotkeys are not supported for options."; }, 3000))
        << "last box: " << answers.LastText();
    EXPECT_EQ(answers.Boxes().back().caption, "Invalid Hotkey");

    answers.Clear();
    for (int i = 0; i < 4; ++i)
        answers.Queue(IDYES);
    QTest::keyClick(list, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return closing() != nullptr; }, 8000))
        << "the hotkey's buy did not reach the server; last box: " << answers.LastText();
    EXPECT_EQ(closing()->Acct, acct);
    tvltest::SaveScreenshot(risk, "optionsrisk_hotkey_live");
}

TEST_F(RiskHotkeySession, F9OnAPositionRowBuysItsSymbolForItsAccount)
{
    // The same station hotkeys reach the position window from Zari's keys.
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    QTableView* view = SelectIbmRow();
    CBaseCache* cache = global.ClientCache();
    auto bought = [&]() -> const COrderUpdateItem* {
        for (auto& [key, order] : cache->m_mapOrdersE)
            if (order && order->Sym == "IBM" && order->Side == 'B' && order->Qty == 100)
                return order.get();
        return nullptr;
    };
    // The hotkey prices from the symbol's quote: the trader presses it once the row shows one.
    ASSERT_TRUE(PumpLive([&] {
        const auto* q = cache->m_mapQuotes.Find("IBM");
        return q != nullptr && *q && (*q)->LastPrice > 0;
    })) << "no IBM quote";
    answers.Clear();
    for (int i = 0; i < 4; ++i)
        answers.Queue(IDYES);
    QTest::keyClick(view, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return bought() != nullptr; }, 8000))
        << "the hotkey's buy did not reach the server; last box: " << answers.LastText();
    EXPECT_EQ(bought()->Acct, acct);
    tvltest::SaveScreenshot(ps, "positions_hotkey_live");
}

// A manager's session whose station the server turns into a trader's at the next login: the
// reconnect after a dropped connection is refused, and the manager's position window stays.
struct ManagerReconnect : PositionSession {
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\nboss=boss-pw\n"
                                                               "[User.boss]\nAccounts=BOSS-1\nStationType=M\n"
                                                               "LaterStationType=T\nGroup=D1\n")
                                           .string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

TEST_F(ManagerReconnect, ATraderLoginAfterADroppedConnectionIsRefusedAndTheManagersWindowStays)
{
    ASSERT_TRUE(global.IsManagerMode());
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no position row of the manager";
    // A manager's window measures no rows, yet shows its headings whole.
    QHeaderView* header = ps->View()->horizontalHeader();
    for (int c = 1; c < Rows()->columnCount(); ++c)
        if (const int w = ps->View()->columnWidth(c); w > 0 && c != header->logicalIndex(header->count() - 1))
            EXPECT_GT(w, header->fontMetrics().horizontalAdvance(Rows()->headerData(c, Qt::Horizontal).toString()))
                << "column " << c;
    answers.Clear();
    server.DropOrderConnections();
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); })) << "the lost connection went unnoticed";
    // Timer 1 starts the new login; the quote servers' wait ends on timer 2 as at start-up.
    frame->OnTimer(tvl::shell::kTimerLogin);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    const std::string refused = "Trader login refused in manager mode.";
    ASSERT_TRUE(PumpLive([&] {
        for (const MessageBoxRequest& b : answers.Boxes())
            if (b.text == refused)
                return true;
        return false;
    }, 15000)) << "no refusal; last box: " << answers.LastText();
    EXPECT_FALSE(global.IsLoggedIn());
    EXPECT_TRUE(global.IsManagerMode());
    EXPECT_EQ(OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global), ps) << "the manager's window is gone";
    tvltest::SaveScreenshot(ps, "positions_manager_refused_live");
}

} // namespace

// The options risk window opened beside the position window, which quotes the positions: the IBM
// group's Last and Change follow the underlying's streamed quote as the cache holds it.
// Turning a group's automatic hedge on re-totals that group alone: the per-symbol totals over all
// accounts keep each position once, until the next refresh builds them again.
TEST_F(PositionSession, TurningAGroupsAutoHedgeOnLeavesThePerSymbolTotalsAsTheyWere)
{
    tvl::positions::COptionsRiskFrame* risk = nullptr;
    std::string acct;
    OpenRiskOnIbm(risk, acct);
    ASSERT_FALSE(HasFatalFailure());
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapWatchItemInfo.Find("IBM-E") != nullptr; }, 8000));
    const CItemInfo& perSymbol = **cache->m_mapWatchItemInfo.Find("IBM-E");
    const std::size_t listed = perSymbol.Positions.size();
    const int gross = perSymbol.GrossShares;
    const double absValue = cache->m_dTotalAbsValue;
    tvl::positions::RiskRow* row = risk->Model().Find("IBM-" + acct);
    ASSERT_TRUE(row != nullptr && row->group != nullptr);
    answers.Clear();
    answers.Queue(IDYES);
    ASSERT_TRUE(risk->Model().ClickHedge(*row)) << "the hedge mark cannot be set here";
    EXPECT_TRUE(row->group->AutoHedge);
    EXPECT_EQ(perSymbol.Positions.size(), listed);
    EXPECT_EQ(perSymbol.GrossShares, gross);
    EXPECT_DOUBLE_EQ(cache->m_dTotalAbsValue, absValue);
}

TEST_F(PositionSession, TheRiskWindowsLastAndChangeFollowTheUnderlyingsQuotes)
{
    // The trader's price decimals and tick arrow reach both windows' last price cells.
    CGlobalSettings* settings = global.GlobalSettings();
    ASSERT_NE(settings, nullptr);
    settings->Precision = 3;
    settings->ShowLastTick = true;
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    ASSERT_TRUE(ClickMenuCommand(frame, 33259));
    auto* risk = OpenFrameOf<tvl::positions::COptionsRiskFrame>(global);
    ASSERT_NE(risk, nullptr) << "the options risk window did not open";
    risk->resize(1400, 240); // Last and Change, the last columns, in view
    risk->raise();
    constexpr int kLastCol = 11, kChangeCol = 12;
    QTableView* list = risk->Window()->List();
    auto cell = [&](int col) -> QString {
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->data(list->model()->index(r, 0)).toString() == "IBM")
                return list->model()->data(list->model()->index(r, col)).toString();
        return {};
    };
    ASSERT_TRUE(PumpLive([&] { return !cell(kLastCol).isEmpty(); }, 15000)) << "no IBM group with a last price";
    const QString firstLast = cell(kLastCol), firstChange = cell(kChangeCol);
    // What the cache holds for the underlying now, in the cells' own forms.
    auto quote = [&]() -> const CQuoteInfo* {
        auto* q = global.ClientCache()->m_mapQuotes.Find("IBM");
        return q != nullptr && *q ? q->get() : nullptr;
    };
    auto lastText = [](const CQuoteInfo& q) {
        char last[32];
        std::snprintf(last, sizeof last, "%.3f", q.LastPrice);
        return QString::fromLatin1(q.LastTick == 'U' ? "+ " : q.LastTick == 'D' ? "- " : "") + last;
    };
    auto shows = [&](const CQuoteInfo& q) {
        char change[32];
        std::snprintf(change, sizeof change, "%.*f", QuotePriceDecimals(q.PriceDisplay, 3), q.NetChange);
        return cell(kLastCol) == lastText(q) && cell(kChangeCol) == change;
    };
    // The underlying trades at another price; the window's cells follow it.
    ASSERT_TRUE(PumpLive([&] {
        const CQuoteInfo* q = quote();
        return q != nullptr && q->LastPrice > 0 && QString::number(q->LastPrice) != firstLast && shows(*q);
    }, 30000)) << "the cells stay at " << firstLast.toStdString() << " / " << firstChange.toStdString()
               << "; the cache's last is " << (quote() ? quote()->LastPrice : 0.0)
               << ", change " << (quote() ? quote()->NetChange : 0.0);
    // The position window's last price (column id 12) takes the same forms.
    constexpr int kPsLastCol = 13;
    EXPECT_TRUE(PumpLive([&] { return quote() != nullptr && Cell("IBM", kPsLastCol) == lastText(*quote()); }, 15000))
        << "the position window shows " << Cell("IBM", kPsLastCol).toStdString() << " for a last of "
        << (quote() ? quote()->LastPrice : 0.0);
    tvltest::SaveScreenshot(risk, "optionsrisk_follows_quotes_live");
}

// A template file is outside input: an entry that comes to no shares, or to a negative number of
// them, allocates nothing. Loaded on today's 100-share buy, a quantity template of -50 and 150
// gives the one line of 150; the totals then differ, so OK refuses and nothing reaches the server.
TEST_F(PositionSession, ATemplateEntryOfNoOrNegativeSharesMakesNoAllocationLine)
{
    OpenPositions();
    BuyMsftFromLevelTwo();
    const std::string tpl = dir.write("negative.txt", "bQtyPercent=0\r\n2=-50~6=0~8=0~\r\n2=0~6=0~8=0~\r\n"
                                                      "2=150~6=0~8=0~\r\n").string();
    global.GlobalSettings()->AllocTemplate = tpl;
    QMenu* menu = RowMenu("MSFT");
    ASSERT_NE(menu, nullptr) << "no menu on the row";
    QAction* allocate = CommandOf(menu, tvl::positions::kAllocate);
    ASSERT_TRUE(allocate && allocate->isEnabled()) << "allocation is not offered";

    std::vector<std::string> shown;
    std::string refusal;
    bool stayed = false;
    ModalSteps modal;
    modal.steps = {
        {557, [&](QDialog& dlg) {
             auto* lines = FindCtrlAs<QTreeWidget>(&dlg, 2172);
             ASSERT_NE(lines, nullptr);
             ClickId(&dlg, 1775);
             for (int i = 0; i < lines->topLevelItemCount(); ++i) {
                 std::string row;
                 for (int c = 0; c < lines->columnCount(); ++c)
                     row += lines->topLevelItem(i)->text(c).toStdString() + "|";
                 shown.push_back(row);
             }
             tvltest::SaveScreenshot(&dlg, "positions_allocation_negative_template_live");
             answers.Clear();
             ClickId(&dlg, IDOK);
             refusal = answers.LastText();
             stayed = dlg.isVisible();
             ClickId(&dlg, IDCANCEL);
         }},
        {213, [&](QDialog& load) {
             EXPECT_EQ(FindCtrlAs<QLineEdit>(&load, 1761)->text(), "negative.txt");
             ClickId(&load, IDOK);
         }},
    };
    modal.Start();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(allocate).center());
    ASSERT_TRUE(PumpLive([&] { return modal.AllDone() && !QApplication::activeModalWidget(); }, 20000))
        << "the allocation dialogs did not run; last box: " << answers.LastText();
    EXPECT_EQ(shown.size(), 1u) << "lines: " << ::testing::PrintToString(shown);
    EXPECT_TRUE(!shown.empty() && shown.back().find("|150|") != std::string::npos) << ::testing::PrintToString(shown);
    EXPECT_EQ(refusal, tvl::FormatResText(LoadResString(6422), {"negative.txt"}));
    EXPECT_TRUE(stayed) << "the dialog closed as if the allocation was sent";
    QTest::qWait(300);
    EXPECT_TRUE(Requests(142).empty()) << "an allocation went out: " << Requests(142).front();
}

namespace {

// The station's F9 buys 100 of the selected row's symbol for its account at 250.00 twice (a repeat
// count of 2), each order asked for in the order confirmation dialog.
struct RepeatConfirmSession : PositionSession {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "OrderConfirm", "1", ".\\$TvlLast.ini"));
        server.orderLog = (dir.path() / "orders.log").string();
        CHotKeyRow buy = tvltest::CurrentRowBuyKey("250.00", 0, 2);
        UseStationHotKeys(hk::EncodeHotKeyText(buy.Format() + "\n"));
        PositionSession::SetUp();
        // The gate's own questions (a price away from the market) are answered Yes.
        answers.SetDefault(IDYES);
    }

    // After the hot key: the new login came under the first box, the window made its row anew, and
    // both repeats reached the server for acct, each asked for in a box of its own.
    void ExpectBothRepeatsSentAfterTheLogin(bool relogged, bool remade, const tvltest::ConfirmationAnswers& confirmations,
                                            const std::string& acct)
    {
        EXPECT_TRUE(relogged) << "Zari did not log in again while the confirmation was open; last box: "
                              << answers.LastText();
        EXPECT_TRUE(remade) << "the window kept its old row";
        ASSERT_TRUE(PumpLive([&] { return WireOrders("IBM", acct).size() == 2; }, 8000))
            << "orders on the wire: " << WireOrders("IBM", acct).size() << "; last box: " << answers.LastText();
        EXPECT_EQ(confirmations.Boxes(), 2);
    }

    // The orders of the symbol and account the server received, one frame each.
    std::vector<std::string> WireOrders(const std::string& sym, const std::string& acct) const
    {
        std::vector<std::string> out;
        std::ifstream in(server.orderLog);
        for (std::string line; std::getline(in, line);)
            if (line.find("=" + sym + "~") != std::string::npos && line.find("=" + acct + "~") != std::string::npos)
                out.push_back(line);
        return out;
    }
};

} // namespace

// The order connection drops while the first repeat's confirmation is open and Zari logs in again:
// the account and position replies let go of the window's records and the window makes its rows
// anew. The second repeat is built from the row found again (the old one is freed), so both buys
// reach the server for the row's account, and the window still lists the position.
TEST_F(RepeatConfirmSession, AReloginWhileTheConfirmationIsOpenBuildsTheRepeatFromTheRowFoundAgain)
{
    OpenPositions();
    ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    const std::string key = tvl::positions::CPosListModel::RowKey("IBM", acct, 'E');
    QTableView* view = SelectIbmRow();
    auto quoted = [&] {
        const CPosRow* row = ps->Model().FindRow(key);
        return row != nullptr && row->Pos != nullptr && row->Quote != nullptr;
    };
    ASSERT_TRUE(PumpLive(quoted)) << "IBM's row has no quote";
    const CPosRow* before = ps->Model().FindRow(key);

    bool relogged = false, remade = false;
    tvltest::ConfirmationAnswers confirmations([&](QDialog* dlg) {
        // The login's position replies make the rows anew some time after the login itself.
        relogged = DropOrdersAndLogInAgain();
        remade = relogged && PumpLive([&] { return quoted() && ps->Model().FindRow(key) != before; }, 20000);
        tvltest::SaveScreenshot(dlg, "positions_repeat_confirm_relogin");
    });
    QTest::keyClick(view, Qt::Key_F9);
    ASSERT_NO_FATAL_FAILURE(ExpectBothRepeatsSentAfterTheLogin(relogged, remade, confirmations, acct));
    // Both buys trade at once (250.00 is above the offer): the remade row shows the 200 bought.
    constexpr int kBoughtCol = 3;
    EXPECT_TRUE(PumpLive([&] { return Cell("IBM", kBoughtCol) == "200"; }))
        << "bought: " << Cell("IBM", kBoughtCol).toStdString();
    EXPECT_EQ(Cell("IBM", kAccountCol).toStdString(), acct);
    tvltest::SaveScreenshot(ps, "positions_repeat_confirm_relogin_window");
}

// The same drop and new login while the first repeat's confirmation is open, the F9 pressed on the
// options risk window's IBM group: the login's position replies make the window's rows anew, and the
// hot key holds its own copy of the row (the quote record is the cache's, kept for the session), so
// both buys reach the server for the group's account.
TEST_F(RepeatConfirmSession, AReloginWhileTheRiskWindowsConfirmationIsOpenStillSendsTheRepeat)
{
    tvl::positions::COptionsRiskFrame* risk = nullptr;
    std::string acct;
    ASSERT_NO_FATAL_FAILURE(OpenRiskOnIbm(risk, acct));
    QTableView* list = risk->Window()->List();
    auto riskRow = [&] { return RiskRowOf(risk, acct); };
    risk->raise();
    risk->activateWindow();
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(riskRow(), 0)).center());
    QApplication::processEvents();
    const tvl::positions::RiskRow* before = risk->Model().Find("IBM-" + acct);
    ASSERT_NE(before, nullptr);

    bool relogged = false, remade = false;
    tvltest::ConfirmationAnswers confirmations([&](QDialog* dlg) {
        // The login's position replies make the rows anew some time after the login itself.
        relogged = DropOrdersAndLogInAgain();
        remade = relogged &&
                 PumpLive([&] { return riskRow() >= 0 && risk->Model().Find("IBM-" + acct) != before; }, 20000);
        tvltest::SaveScreenshot(dlg, "optionsrisk_repeat_confirm_relogin");
    });
    QTest::keyClick(list, Qt::Key_F9);
    ASSERT_NO_FATAL_FAILURE(ExpectBothRepeatsSentAfterTheLogin(relogged, remade, confirmations, acct));
    tvltest::SaveScreenshot(risk, "optionsrisk_repeat_confirm_relogin_window");
}
