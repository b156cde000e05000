// The trading windows as a trader meets them: Zari's own start-up against the test server program
// on 127.0.0.1, logged in as the bundled user, each window opened from the main window's menu with
// the mouse, a symbol typed, and the server's quotes and book arriving on screen; a card of the
// carded trade entry sent to the server and its answer back in the window.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeView.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/shell/windowhosts/CardedTeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MiniOeHost.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/PopupText.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/GridText.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeSymbol;

// The execution-report popups open now.
int OpenReportPopups()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<tvl::dialogs::CExeReportDlg*>(w) && w->isVisible())
            ++n;
    return n;
}

// Fills the card as a trader does: the side button, typed quantity, symbol (its quote fills the
// price), and account.
void FillCard(CCardedTeFrame* cte, const char* symbol, const char* acct)
{
    QTest::mouseClick(FindCtrlAs<QPushButton>(cte, 1684), Qt::LeftButton);
    QWidget* qty = FindCtrl(cte, 1584);
    qty->setFocus();
    QTest::keyClicks(qty, "300");
    QComboBox* sym = FindCtrlAs<QComboBox>(cte, 1008);
    sym->setFocus();
    sym->lineEdit()->selectAll();
    QTest::keyClicks(sym->lineEdit(), symbol);
    QComboBox* account = FindCtrlAs<QComboBox>(cte, 1587);
    account->setFocus(); // leaving the symbol box asks for its quote
    account->lineEdit()->selectAll();
    QTest::keyClicks(account->lineEdit(), acct);
}

// Every mini order entry window open now, in the order they opened.
std::vector<CMiniOeFrame*> MiniWindows(CGlobal& global)
{
    std::vector<CMiniOeFrame*> out;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CMiniOeFrame*>(f))
            out.push_back(w);
    return out;
}

// Replaces a field's text as a trader does: into the field, everything selected, typed over.
void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

struct TradingWindows : tvltest::LiveZariTest {};

} // namespace

TEST_F(TradingWindows, LevelOneFromTheMenuShowsTheServersQuoteAndItsMoves)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775)) << "no enabled Level 1 command in the menus";
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr) << "the Level 1 window did not open";
    EXPECT_TRUE(l1->isVisible());

    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no quote reply reached the window";
    EXPECT_EQ(l1->Row().Quote->Sym, "MSFT");
    EXPECT_GT(l1->Row().Quote->BidPrice, 0.0);
    EXPECT_GT(l1->Row().Quote->AskPrice, l1->Row().Quote->BidPrice);
    EXPECT_NE(l1->GetTitle().find("MSFT"), std::string::npos);

    // The stream: pushes reach the window through the subscription table and the tick repaints.
    const int repaints = l1->RepaintCount();
    const double bid = l1->Row().Quote->BidPrice, ask = l1->Row().Quote->AskPrice;
    const double last = l1->Row().Quote->LastPrice;
    ASSERT_TRUE(PumpLive([&] {
        const CQuoteInfo* q = l1->Row().Quote;
        return l1->RepaintCount() > repaints && (q->BidPrice != bid || q->AskPrice != ask || q->LastPrice != last);
    })) << "no pushed quote moved the window";

    // The quote bar shows the symbol's prices.
    CL1QuoteTable* bar = l1->QuoteBar()->Table();
    bool pricesShown = false;
    for (int c = 0; c < bar->columnCount(); ++c)
        if (QTableWidgetItem* it = bar->item(0, c); it && it->text().contains('.'))
            pricesShown = true;
    EXPECT_TRUE(pricesShown);
    tvltest::SaveScreenshot(l1, "level1_live");

    // Closed by the trader, the window leaves the lists and the subscription table; the stream
    // goes on without it.
    QPointer<CLevelOneFrame> guard(l1);
    l1->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    EXPECT_EQ(OpenFrameOf<CLevelOneFrame>(global), nullptr);
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 0);
    QTest::qWait(600);
}

// A buy typed into the form and sent with the Send button reaches the server through the gate: the
// acknowledgement comes back into the cache, and the only box is the gate's confirmation (a sent
// order once read as a refusal and showed its own TempId as a warning).
TEST_F(TradingWindows, LevelOneSendsABuyThatTheServerAcknowledges)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    const double limit = l1->Row().Quote->BidPrice - 0.10; // under the bid, so it rests

    // The client holds no destination list from the server: the trader types the listing
    // exchange's destination.
    ASSERT_FALSE(tvltest::FillLevelOneTicket(l1).empty()) << "the form offers no account";
    auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
    auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    ASSERT_TRUE(qty && price);
    qty->clear();
    QTest::keyClicks(qty, "100");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", limit);
    price->clear();
    QTest::keyClicks(price, text);

    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    const int openBefore = cache->GetOpenOrderCount('E');
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return cache->GetOpenOrderCount('E') > openBefore; }))
        << "no acknowledgement reached the cache; last box: " << answers.LastText();
    // The server has it as a buy of 100 at the typed price.
    bool found = false;
    for (const auto& [key, item] : *cache->GetOrderMap('E'))
        if (item && item->Sym == "MSFT" && item->Qty == 100 && std::abs(item->LmtPrice - limit) < 0.006) {
            found = true;
            EXPECT_EQ(item->Side, 'B');
        }
    EXPECT_TRUE(found) << "the acknowledged order is not in the cache";
    // Only the confirmation may have asked; a sent order reported as refused showed a second box.
    for (const auto& box : answers.Boxes())
        EXPECT_NE(box.text.find("BUY 100 MSFT"), std::string::npos) << "a box other than the confirmation: [" << box.caption << "] style " << box.style << " of " << answers.Count() << ": " << box.text;
}

TEST_F(TradingWindows, LevelTwoFromTheMenuFillsBothSidesFromTheServer)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32797)) << "no enabled Level 2 command in the menus";
    auto* l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open";

    TypeSymbol(l2->LevelOneBar()->SymbolBox(), "MSFT");
    EXPECT_EQ(l2->Symbol(), "MSFT");
    using tvl::level2::Side;
    auto& book = l2->View()->Book();
    ASSERT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty(); }))
        << "the book did not fill";
    // The server's walk moves the book: the rows change as its pushes arrive.
    auto snapshot = [&] {
        std::vector<std::tuple<std::string, long long, int>> rows;
        for (Side side : {Side::Bid, Side::Ask})
            for (const CBidAskRow* r : book.Rows(side))
                rows.emplace_back(r->m_strMaker, static_cast<long long>(r->m_nPrice), r->m_nSize);
        return rows;
    };
    const auto first = snapshot();
    ASSERT_TRUE(PumpLive([&] { return snapshot() != first; })) << "the book did not move";

    // The main window's fast tick draws the book into the grids: the best bid's price is on screen.
    CGridCtrl* bids = l2->View()->Grid(Side::Bid);
    const int priceColumn = l2->View()->BidColumnIndex(tvl::level2::CLevelTwoView::kPrice);
    ASSERT_GE(priceColumn, 0);
    EXPECT_TRUE(PumpLive([&] { return !tvltest::FirstRowText(bids, priceColumn).empty(); }, 3000))
        << "no price in the first row of the bid grid";
    tvltest::SaveScreenshot(l2, "level2_live");

    QPointer<tvl::level2::CLevelTwoFrame> guard(l2);
    l2->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 0);
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@2", MsgTypes::QuoteMsg), 0);
    QTest::qWait(600);
}

TEST_F(TradingWindows, MonitorFromTheMenuPagesThePriorDaysListsFromTheServer)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
    auto* monitor = OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr) << "the monitor did not open";
    EXPECT_TRUE(monitor->isVisible());
    EXPECT_NE(monitor->GetTitle().find("DEMO"), std::string::npos) << monitor->GetTitle();
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kOpenOrders).center());
    EXPECT_EQ(tabs->currentIndex(), tvl::monitor::kOpenOrders);

    // The prior day's lists come from the server in pages, class after class, each reply back to
    // this window; the server holds nothing of that day, so both runs end empty.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kPriorTrades).center());
    ASSERT_TRUE(PumpLive([&] { return monitor->TradePager().Done(); })) << "the prior trades' paging never ended";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kPriorOrders).center());
    ASSERT_TRUE(PumpLive([&] { return monitor->OrderPager().Done(); }, 15000)) << "the prior orders' paging never ended";
    EXPECT_EQ(tabs->currentIndex(), tvl::monitor::kPriorOrders);
    tvltest::SaveScreenshot(monitor, "monitor_live");
}

TEST_F(TradingWindows, MiniOrderEntryFromTheMenuShowsTheTypedSymbolsQuoteAndItsMoves)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32845)) << "no enabled mini order entry command in the menus";
    auto* mini = OpenFrameOf<CMiniOeFrame>(global);
    ASSERT_NE(mini, nullptr) << "the mini order entry did not open";
    EXPECT_TRUE(mini->isVisible());

    auto* symbol = FindCtrlAs<QLineEdit>(mini, 1308);
    ASSERT_NE(symbol, nullptr);
    symbol->setFocus();
    QTest::keyClicks(symbol, "MSFT");
    QTest::keyClick(symbol, Qt::Key_Return);
    EXPECT_EQ(mini->Symbol(), "MSFT");

    // The reply shows both sides; the server's pushes then move them through the subscription table.
    QLabel* bid = mini->View()->QuoteLabel(1024);
    QLabel* ask = mini->View()->QuoteLabel(1025);
    ASSERT_TRUE(PumpLive([&] { return bid->text().toDouble() > 0 && ask->text().toDouble() > 0; }))
        << "no quote reached the window: " << bid->text().toStdString();
    EXPECT_LT(bid->text().toDouble(), ask->text().toDouble());
    EXPECT_NE(mini->GetTitle().find("MSFT"), std::string::npos) << mini->GetTitle();
    const QString bid0 = bid->text(), ask0 = ask->text();
    const int repaints = mini->View()->QuoteRepaints();
    ASSERT_TRUE(PumpLive([&] { return bid->text() != bid0 || ask->text() != ask0; })) << "no pushed quote moved the window";
    EXPECT_GT(mini->View()->QuoteRepaints(), repaints);
    EXPECT_GE(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 1);
    tvltest::SaveScreenshot(mini, "minioe_live");

    QPointer<CMiniOeFrame> guard(mini);
    mini->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 0);
    QTest::qWait(600);
}

TEST_F(TradingWindows, TwoMiniWindowsQuoteTheirOwnSymbolsAndCtrlEnterSendsABuyTheServerFills)
{
    // Two windows from the menu, each on its own symbol.
    const char* symbols[] = {"MSFT", "IBM"};
    for (const char* sym : symbols) {
        ASSERT_TRUE(ClickMenuCommand(frame, 32845)) << "no enabled mini order entry command in the menus";
        ASSERT_TRUE(PumpLive([&] { return MiniWindows(global).size() == (sym == symbols[0] ? 1u : 2u); }, 3000));
        CMiniOeFrame* mini = MiniWindows(global).back();
        auto* symbol = FindCtrlAs<QLineEdit>(mini, 1308);
        ASSERT_NE(symbol, nullptr);
        TypeInto(symbol, sym);
        QTest::keyClick(symbol, Qt::Key_Return);
        EXPECT_EQ(mini->Symbol(), sym);
    }
    const std::vector<CMiniOeFrame*> minis = MiniWindows(global);
    ASSERT_EQ(minis.size(), 2u);
    for (CMiniOeFrame* mini : minis) {
        QLabel* bid = mini->View()->QuoteLabel(1024);
        QLabel* ask = mini->View()->QuoteLabel(1025);
        ASSERT_TRUE(PumpLive([&] { return bid->text().toDouble() > 0 && ask->text().toDouble() > 0; }))
            << mini->Symbol() << ": no quote reached the window";
        EXPECT_LT(bid->text().toDouble(), ask->text().toDouble());
        EXPECT_NE(mini->GetTitle().find(mini->Symbol()), std::string::npos) << mini->GetTitle();
        EXPECT_GE(global.RegTable().CountWindows(mini->Symbol() + "@*", MsgTypes::QuoteMsg), 1);
    }
    // Each shows its own symbol's quote, not the other's.
    const double msftAsk = minis[0]->View()->QuoteLabel(1025)->text().toDouble();
    EXPECT_NE(msftAsk, minis[1]->View()->QuoteLabel(1025)->text().toDouble());

    // A symbol typed but not loaded shows the highlight; typing the loaded one back restores the look.
    auto* ibmSymbol = FindCtrlAs<QLineEdit>(minis[1], 1308);
    const QString loadedLook = ibmSymbol->styleSheet();
    ibmSymbol->setFocus();
    QTest::keyClick(ibmSymbol, Qt::Key_End);
    QTest::keyClicks(ibmSymbol, "X");
    EXPECT_NE(ibmSymbol->styleSheet(), loadedLook) << "a typed symbol is not highlighted";
    TypeInto(ibmSymbol, "IBM");
    EXPECT_EQ(ibmSymbol->styleSheet(), loadedLook);

    // The first window buys 100 above the ask, so the server fills it.
    CMiniOeFrame* mini = minis[0];
    mini->activateWindow();
    const double limit = msftAsk + 0.50;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", limit);
    TypeInto(FindCtrlAs<QLineEdit>(mini, 1679), "B");
    TypeInto(FindCtrlAs<QLineEdit>(mini, 1154), "100");
    auto* acct = FindCtrlAs<QLineEdit>(mini, 1001);
    if (acct->text().trimmed().isEmpty())
        TypeInto(acct, "DEMO-MARGIN");
    auto* dest = FindCtrlAs<QLineEdit>(mini, 1008);
    if (dest->text().trimmed().isEmpty())
        TypeInto(dest, "NYSE");
    auto* price = FindCtrlAs<QLineEdit>(mini, 1610);
    TypeInto(price, text);

    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::keyClick(price, Qt::Key_Return, Qt::ControlModifier);
    const COrderUpdateItem* sent = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, item] : *cache->GetOrderMap('E'))
            if (item && item->Sym == "MSFT" && item->Qty == 100 && std::abs(item->LmtPrice - limit) < 0.006)
                sent = item.get();
        return sent != nullptr;
    })) << "no acknowledged buy reached the cache; last box: " << answers.LastText();
    EXPECT_EQ(sent->Side, 'B');
    EXPECT_EQ(sent->Acct, acct->text().trimmed().toStdString());
    ASSERT_TRUE(PumpLive([&] { return sent->CumExecQty == 100; }, 5000)) << "the marketable buy was not filled";
    // The after-send action leaves the price field with the focus, ready for the next order.
    EXPECT_EQ(QApplication::focusWidget(), price);
    tvltest::SaveScreenshot(mini, "minioe_live_filled");
    tvltest::SaveScreenshot(minis[1], "minioe_live_second");

    for (CMiniOeFrame* m : minis) {
        QPointer<CMiniOeFrame> guard(m);
        m->close();
        ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    }
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 0);
    EXPECT_EQ(global.RegTable().CountWindows("IBM@*", MsgTypes::QuoteMsg), 0);
    QTest::qWait(600);
}

TEST_F(TradingWindows, CardedTradeEntryFromTheMenuSendsACardTheServerAnswers)
{
    // The command needs the station's hand-entered trades feature, which the server's station
    // configuration grants this user after the login.
    ASSERT_TRUE(global.m_StationCfg.Features[0] & 0x40000u) << "the station configuration did not grant hand-entered trades";
    frame->UpdateCommandStates();
    ASSERT_TRUE(ClickMenuCommand(frame, 33141)) << "no enabled carded trade entry command in the menus";
    auto* cte = OpenFrameOf<tvl::windowhosts::CLiveCardedTeFrame>(global);
    ASSERT_NE(cte, nullptr) << "the carded trade entry did not open";
    EXPECT_TRUE(cte->isVisible());
    // The trader works in the window: it is the active one, so leaving a field is seen.
    cte->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cte));

    // The symbol's quote fills the price.
    FillCard(cte, "MSFT", "DEMO-MARGIN");
    EXPECT_EQ(cte->View()->CurrentSymbol(), "MSFT") << "leaving the symbol box did not load it";
    EXPECT_GE(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 1);
    auto* price = FindCtrlAs<QLineEdit>(cte, 1586);
    ASSERT_TRUE(PumpLive([&] { return price->text().toDouble() > 0; })) << "no quote price reached the card";
    EXPECT_EQ(cte->View()->CurrentSymbol(), "MSFT");
    tvltest::SaveScreenshot(cte, "cardedte_filled");

    // Sent: the notice shows, the card resets, and the server's reply names the trade it entered.
    QTest::mouseClick(FindCtrlAs<QPushButton>(cte, 1593), Qt::LeftButton);
    EXPECT_TRUE(cte->View()->SentNotice()->isVisible()) << "the trade was not sent";
    EXPECT_TRUE(FindCtrlAs<QLineEdit>(cte, 1679)->text().isEmpty()) << "the card was not reset";
    ASSERT_TRUE(PumpLive([&] { return cte->Replies().Accepted == 1; })) << "no trade maintenance reply came back";
    EXPECT_GT(cte->Replies().LastRecordId, 0);
    EXPECT_EQ(cte->Replies().Rejected, 0);
    EXPECT_EQ(OpenReportPopups(), 0) << "an accepted card shows no popup";
    tvltest::SaveScreenshot(cte, "cardedte_sent");

    // An account the trader may not use: the server refuses the card and one popup says so.
    FillCard(cte, "MSFT", "NOSUCH");
    ASSERT_TRUE(PumpLive([&] { return price->text().toDouble() > 0; })) << "no quote price reached the card";
    QTest::mouseClick(FindCtrlAs<QPushButton>(cte, 1593), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return cte->Replies().Rejected == 1; })) << "no reject came back";
    ASSERT_TRUE(PumpLive([&] { return OpenReportPopups() == 1; }, 3000)) << "the reject opened no popup";
    EXPECT_EQ(cte->Replies().Accepted, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* popup = dynamic_cast<tvl::dialogs::CExeReportDlg*>(w); popup && popup->isVisible())
            tvltest::SaveScreenshot(popup, "cardedte_reject");

    QPointer<CCardedTeFrame> guard(cte);
    cte->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    EXPECT_EQ(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg), 0);
    QTest::qWait(600);
}

// The trade-maintenance confirmation switched on in the settings while a card window is open: the
// next send asks first, and a declined question sends nothing and keeps the card.
TEST_F(TradingWindows, CardedTradeEntryAsksOnceTheSettingsTurnItsConfirmationOn)
{
    ASSERT_TRUE(global.m_StationCfg.Features[0] & 0x40000u) << "the station configuration did not grant hand-entered trades";
    global.GlobalSettings()->TradeMaintCfrm = false;
    frame->UpdateCommandStates();
    ASSERT_TRUE(ClickMenuCommand(frame, 33141)) << "no enabled carded trade entry command in the menus";
    auto* cte = OpenFrameOf<tvl::windowhosts::CLiveCardedTeFrame>(global);
    ASSERT_NE(cte, nullptr) << "the carded trade entry did not open";
    cte->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cte));

    global.GlobalSettings()->TradeMaintCfrm = true;
    global.Frames().BroadcastSettingsChanged(0, 0);
    FillCard(cte, "MSFT", "DEMO-MARGIN");
    auto* price = FindCtrlAs<QLineEdit>(cte, 1586);
    ASSERT_TRUE(PumpLive([&] { return price->text().toDouble() > 0; })) << "no quote price reached the card";
    answers.Clear();
    answers.Queue(IDNO);
    QTest::mouseClick(FindCtrlAs<QPushButton>(cte, 1593), Qt::LeftButton);
    const auto boxes = answers.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the card went out without the question";
    EXPECT_EQ(boxes.front().text, LoadResString(4911));
    EXPECT_FALSE(cte->View()->SentNotice()->isVisible()) << "a declined card was sent";
    EXPECT_FALSE(FindCtrlAs<QLineEdit>(cte, 1679)->text().isEmpty()) << "a declined card was reset";
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(cte->Replies().Accepted, 0);
}

// A default quantity changed in the settings and passed on to the open windows reaches an open
// Level 1 window: the broadcast's mask names the quantity to open, and the window takes the
// store's new value for its flat symbol.
TEST_F(TradingWindows, LevelOneTakesAChangedDefaultQuantityOfTheSettings)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775)) << "no enabled Level 1 command in the menus";
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr) << "the Level 1 window did not open";
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no quote reply reached the window";
    auto qtyText = [&] {
        QWidget* w = l1->FieldControl(L1Field::Qty);
        if (auto* box = qobject_cast<QComboBox*>(w))
            return box->currentText().toStdString();
        auto* edit = qobject_cast<QLineEdit*>(w);
        return edit ? edit->text().toStdString() : std::string();
    };
    const int before = global.GlobalSettings()->QtyToOpen;
    ASSERT_TRUE(PumpLive([&] { return qtyText() == std::to_string(before); }, 3000)) << qtyText();
    global.GlobalSettings()->QtyToOpen = before + 600;
    // As the settings sheet's OK passes on the changed defaults: the mask of the quantity to open.
    global.Frames().BroadcastSettingsChanged(0x1, 0);
    EXPECT_TRUE(PumpLive([&] { return qtyText() == std::to_string(before + 600); }))
        << "the quantity field shows " << qtyText();
}
