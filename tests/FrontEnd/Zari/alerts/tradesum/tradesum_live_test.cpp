// The trade summary as a trader opens it: Zari's own start-up against the test server program on
// 127.0.0.1, the window from the main menu, a buy sent from a Level 1 window that fills, its row
// and the totals shown and copied, the account filter, an export written, and the menus in Portuguese.
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TsSettingsDlg.h"
#include "gui/controls/CheckListBox.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "platform/core/Utf16.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using tvl::tradesum::CTradeSumFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The demo user's accounts name the server's per-share schedule (0.005, minimum 1.00).
struct TradeSumLive : tvltest::LiveZariTest {
    TradeSumLive()
    {
        needsCache = true;
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nCommSchedule=STD\n");
        server.extraArgs = {"--users", users.string()};
    }
};

std::string Cell(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// An order of `qty` MSFT sent from a new Level 1 window with the side of that text, priced a little
// through the market so that it fills, both questions answered yes; the account it went to.
std::string SendFromLevelOne(tvltest::LiveZariTest& t, const char* sideText, const char* qty)
{
    CMainFrame* frame = t.frame;
    auto& answers = t.answers;
    auto& global = t.global;
    std::string account;
    [&] {
        ASSERT_TRUE(ClickMenuCommand(frame, 32775));
        auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
        ASSERT_NE(l1, nullptr);
        // A new window may open on the last symbol: the trader types over it.
        auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
        if (symbol->lineEdit())
            symbol->lineEdit()->selectAll();
        tvltest::TypeSymbol(symbol, "MSFT");
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
        const int wanted = FindCtrlAs<QComboBox>(l1, 1306)->findText(sideText);
        ASSERT_GE(wanted, 0) << sideText;
        account = tvltest::FillLevelOneTicket(l1, {.side = wanted});
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), qty);
        char limit[32];
        const bool buy = std::string(sideText) == "BUY";
        std::snprintf(limit, sizeof limit, "%.2f", buy ? l1->Row().Quote->AskPrice + 0.05 : l1->Row().Quote->BidPrice - 0.05);
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), limit);
        answers.Queue(IDYES);
        answers.Queue(IDYES);
        if (!buy)
            answers.Queue(IDYES); // the price below the bid is asked about too
        QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    }();
    return account;
}

} // namespace

namespace {

// The window's own menu command by its id, as a click on the menu entry runs it.
bool TriggerWindowCommand(QMainWindow* w, unsigned id)
{
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == id && a->isEnabled()) {
            a->trigger();
            return true;
        }
    return false;
}

template <class Dialog>
Dialog* OpenDialogOf(QWidget* owner, int id)
{
    Dialog* d = nullptr;
    PumpLive([&] { return (d = FindCtrlAs<Dialog>(owner, id)) != nullptr && d->isVisible(); }, 3000);
    return d;
}

} // namespace

// The texts of every entry of the window's menu bar, its submenus' titles first.
std::vector<std::string> MenuTexts(QMainWindow* w)
{
    std::vector<std::string> out;
    for (QAction* top : w->menuBar()->actions()) {
        out.push_back(top->text().toStdString());
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (!a->isSeparator())
                    out.push_back(a->text().toStdString());
    }
    return out;
}

TEST_F(TradeSumLive, AFilledBuyShowsInItsRowAndTotalsAndIsExported)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32859)) << "no enabled trade summary command in the menus";
    CTradeSumFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CTradeSumFrame>(global)) != nullptr; }));

    const std::string account = SendFromLevelOne(*this, "BUY", "400");
    ASSERT_FALSE(account.empty());
    const std::string key = account + "_MSFT_B_E";
    ASSERT_TRUE(PumpLive([&] { return w->Rows().Rows().count(key) != 0; }, 15000))
        << "no buy row after the fill; last box: " << answers.LastText();
    const CTsSummaryRow& row = w->Rows().Rows().at(key);
    EXPECT_EQ(row.Qty, 400);
    EXPECT_GT(row.AvgPrice, 0);
    EXPECT_TRUE(PumpLive([&] { return row.OrderCommissions.size() == 1; })) << "the fill's order is not counted";
    EXPECT_TRUE(PumpLive([&] { return std::abs(row.Commission - 2.0) < 1e-9; }))
        << "400 shares at 0.005 cost " << row.Commission;
    EXPECT_NEAR(row.Net, row.Amount + 2.0, 1e-6) << "a buy's net adds its commission";
    QTableWidget* orders = w->OrdersList();
    ASSERT_EQ(orders->rowCount(), 1);
    // A new window shows account, side, symbol, shares, average price and amount; the commission,
    // fee and net columns wait for the settings dialog.
    for (int column = 0; column < 16; ++column)
        EXPECT_EQ(orders->isColumnHidden(column), column > 5) << "column " << column;
    EXPECT_EQ(Cell(orders, 0, 2), "MSFT");
    EXPECT_EQ(Cell(orders, 0, 3), "400");
    EXPECT_EQ(Cell(orders, 0, 10), "2.00");
    EXPECT_EQ(Cell(orders, 0, 1), "B");
    // The CUSIP comes with the quote (tag 30), kept by the cache's quote record.
    EXPECT_EQ(row.Cusip.size(), 9u) << row.Cusip;
    EXPECT_EQ(row.Cusip.rfind("MSFT", 0), 0u) << row.Cusip;
    EXPECT_EQ(Cell(orders, 0, 6), row.Cusip);
    EXPECT_EQ(w->Totals().Qty[3], 400);
    EXPECT_EQ(Cell(w->TotalsList(), 3, 1), "400") << "the all row's shares";

    // A long sale of part of it: its own row and the sell totals from the position's sold-long dollars.
    ASSERT_EQ(SendFromLevelOne(*this, "SELL", "100"), account);
    const std::string sellKey = account + "_MSFT_S_E";
    ASSERT_TRUE(PumpLive([&] { return w->Rows().Rows().count(sellKey) != 0; }, 15000))
        << "no sell row after the fill; last box: " << answers.LastText();
    const CTsSummaryRow& sell = w->Rows().Rows().at(sellKey);
    EXPECT_EQ(sell.Qty, 100);
    EXPECT_GT(sell.Amount, 0);
    EXPECT_NEAR(sell.Net, sell.Amount - sell.Commission - sell.Fees, 1e-6) << "a sale's net takes its costs off";
    EXPECT_TRUE(PumpLive([&] { return w->Totals().Qty[1] == 100 && w->Totals().Amount[1] > 0; }))
        << "the sell totals " << w->Totals().Qty[1] << " " << w->Totals().Amount[1];
    EXPECT_EQ(w->Totals().Qty[3], 500);
    ASSERT_EQ(orders->rowCount(), 2);
    w->raise();
    tvltest::SaveScreenshot(w, "trade_summary_live");

    // A total row clicked, Edit > Copy: that row goes to the clipboard, not the orders; Select All
    // there selects the totals.
    QTableWidget* totals = w->TotalsList();
    const QRect first = totals->visualRect(totals->model()->index(0, 0));
    QTest::mouseClick(totals->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(totals->selectionModel()->selectedRows().size(), 1);
    QApplication::clipboard()->setText("old");
    ASSERT_TRUE(TriggerWindowCommand(w, CTradeSumFrame::ID_COPY)) << "Copy not enabled by the totals' selection";
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind(Cell(totals, 0, 0) + "\t" + Cell(totals, 0, 1), 0), 0u) << copied;
    EXPECT_EQ(copied.find("MSFT"), std::string::npos) << copied;
    ASSERT_TRUE(TriggerWindowCommand(w, CTradeSumFrame::ID_SELECT_ALL));
    EXPECT_EQ(totals->selectionModel()->selectedRows().size(), totals->rowCount());
    EXPECT_TRUE(orders->selectionModel()->selectedRows().isEmpty());
    // A copied row with its first column hidden begins with a tab before its first shown cell.
    orders->setColumnHidden(0, true);
    QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, orders->visualRect(orders->model()->index(0, 2)).center());
    ASSERT_TRUE(TriggerWindowCommand(w, CTradeSumFrame::ID_COPY));
    const std::string row0 = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(row0.rfind("\t" + Cell(orders, 0, 1) + "\t" + Cell(orders, 0, 2) + "\t", 0), 0u) << row0;
    orders->setColumnHidden(0, false);

    // An export of both lists, UTF-16LE without a byte-order mark.
    const std::string path = (dir.path() / "summary.txt").string();
    ASSERT_TRUE(w->ExportToFile(path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = tvl::Utf16LeToUtf8(bytes);
    EXPECT_EQ(text.rfind(account + ",B,MSFT,400,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n" + account + ",S,MSFT,100,"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nTotal,500,"), std::string::npos) << text;
    // A bad export path is reported, naming the file.
    EXPECT_FALSE(w->ExportToFile((dir.path() / "no-such-folder" / "x.txt").string()));
    EXPECT_NE(answers.LastText().find("no-such-folder"), std::string::npos) << answers.LastText();

    // The account filter on another account hides the row and its totals.
    w->SetAccountFilter({"NOT-" + account});
    EXPECT_EQ(orders->rowCount(), 0);
    EXPECT_EQ(w->Totals().Qty[3], 0);
    w->SetAccountFilter({});
    EXPECT_EQ(orders->rowCount(), 2);
}

// A fill in a symbol no window watches: the window asks for the symbol's quote for its CUSIP, and
// once the reply is in, the subscription table holds no quote registration of the window.
TEST_F(TradeSumLive, TheQuoteAskedForACusipIsReleasedAfterItsReply)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32859));
    CTradeSumFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CTradeSumFrame>(global)) != nullptr; }));
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    std::string account, dest;
    for (const auto& [name, item] : cache->m_mapAccounts)
        if (item && item->Instrument == 'E' && account.empty())
            account = item->Acct;
    for (const auto& d : cache->m_lstPropDests)
        if (d && d->Instrument == 'E' && d->Dest != "*" && d->Type != 'A' && d->Switch4 && dest.empty())
            dest = d->Dest;
    ASSERT_FALSE(account.empty());
    ASSERT_FALSE(dest.empty());
    ASSERT_EQ(cache->m_mapQuotes.Find(cache->GetCacheSymbol("KO", 'E')), nullptr) << "KO is already quoted";
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'E';
    order.Sym = "KO";
    order.Side = 'B';
    order.Qty = 200;
    order.Acct = account;
    order.Dest = dest;
    // A limit far over the market, which fills (a market order needs a quote the gate has not got).
    order.PriceType = 5;
    order.LmtPrice = 500.0;
    order.Tif = 'D';
    answers.SetDefault(IDYES);
    ASSERT_FALSE(global.SendOrder(order, w, nullptr, 0).empty()) << "last box: " << answers.LastText();
    const std::string key = account + "_KO_B_E";
    ASSERT_TRUE(PumpLive([&] { return w->Rows().Rows().count(key) != 0; }, 15000)) << "no row after the fill";
    ASSERT_TRUE(PumpLive([&] { return !w->Rows().Rows().at(key).Cusip.empty(); }, 10000)) << "no CUSIP came";
    EXPECT_EQ(w->Rows().Rows().at(key).Cusip.rfind("KO", 0), 0u) << w->Rows().Rows().at(key).Cusip;
    std::vector<std::string> held;
    auto registered = [&] {
        held.clear();
        global.RegTable().ForEachEntry([&](const CRegEntry& e) {
            if (e.m_nMsgType != MsgTypes::QuoteMsg)
                return;
            for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
                if (d->m_pWindow == w)
                    held.push_back(e.m_strKey);
        });
        return held;
    };
    EXPECT_TRUE(PumpLive([&] { return registered().empty(); }, 3000))
        << "still registered for quotes of " << (held.empty() ? std::string() : held.front());
    w->raise();
    tvltest::SaveScreenshot(w, "trade_summary_cusip_live");
}

TEST_F(TradeSumLive, SettingsFilterHeadingMenuAndDragOfARow)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32859));
    CTradeSumFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CTradeSumFrame>(global)) != nullptr; }));
    const std::string account = SendFromLevelOne(*this, "BUY", "300");
    ASSERT_FALSE(account.empty());
    const std::string key = account + "_MSFT_B_E";
    ASSERT_TRUE(PumpLive([&] { return w->Rows().Rows().count(key) != 0; }, 15000)) << answers.LastText();
    const CTsSummaryRow& row = w->Rows().Rows().at(key);
    EXPECT_EQ(row.TradeDate.size(), 8u) << "the trading day of the login reply";
    EXPECT_FALSE(row.SettleDate.empty()) << "the settlement date of the login reply";
    tvl::tradesum::CTradeSumList* orders = w->OrdersList();
    ASSERT_EQ(orders->rowCount(), 1);
    const QColor buyText(88, 184, 254);
    EXPECT_EQ(orders->item(0, 2)->foreground().color(), buyText) << "a buy row in the buy text colour";
    EXPECT_EQ(orders->item(0, 2)->background().color(), QColor(24, 24, 24)) << "the first row on the first colour";

    // The settings dialog from the window's View menu: "None" keeps the symbol column, "All" brings
    // every column back, the fees column is taken off, Defaults turn the grid lines off, two decimals.
    ASSERT_TRUE(TriggerWindowCommand(w, CTradeSumFrame::ID_SETTINGS));
    auto* dlg = OpenDialogOf<tvl::tradesum::CTsSettingsDlg>(w, 148);
    ASSERT_NE(dlg, nullptr);
    auto* cols = FindCtrlAs<CCheckListBox>(dlg, 1329);
    ASSERT_EQ(cols->GetCount(), 16);
    EXPECT_FALSE(cols->IsEnabled(2)) << "the symbol column cannot be hidden";
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1119), Qt::LeftButton);
    EXPECT_EQ(cols->CountChecked(), 1);
    EXPECT_TRUE(cols->GetCheck(2));
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1120), Qt::LeftButton);
    EXPECT_EQ(cols->CountChecked(), 16);
    cols->setFocus();
    cols->setCurrentRow(11);
    QTest::keyClick(cols->viewport(), Qt::Key_Space);
    EXPECT_FALSE(cols->GetCheck(11)) << "space takes the fees column off";
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1278), Qt::LeftButton);
    EXPECT_FALSE(FindCtrlAs<QCheckBox>(dlg, 1061)->isChecked()) << "defaults turn the grid lines off";
    EXPECT_EQ(cols->CountChecked(), 16) << "defaults show every column";
    QTest::keyClick(cols->viewport(), Qt::Key_Space);
    auto* avg = FindCtrlAs<QComboBox>(dlg, 1324);
    avg->lineEdit()->selectAll();
    QTest::keyClicks(avg->lineEdit(), "2");
    tvltest::SaveScreenshot(dlg, "trade_summary_settings");
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return !w->Look().GridLines; }, 3000)) << "OK did not apply the dialog";
    EXPECT_TRUE(orders->isColumnHidden(11)) << "the unchecked fees column is hidden";
    EXPECT_FALSE(orders->isColumnHidden(6)) << "a checked column at width 0 shows";
    EXPECT_GE(orders->columnWidth(6), 70) << "at least 70, wider when its CUSIP needs it";
    const std::string avgText = Cell(orders, 0, 4);
    ASSERT_NE(avgText.find('.'), std::string::npos);
    EXPECT_EQ(avgText.size() - avgText.find('.') - 1, 2u) << avgText;
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString(w->Section().c_str(), "SkinGridLines", "", file.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString(w->Section().c_str(), "AvgDecimals", "", file.c_str()), "2");
    const std::string widths = GetPrivateProfileString(w->Section().c_str(), "OrderWidths", "", file.c_str());
    std::istringstream in(widths);
    std::vector<int> saved;
    for (int v; in >> v;)
        saved.push_back(v);
    ASSERT_EQ(saved.size(), 16u) << widths;
    EXPECT_EQ(saved[11], 0) << widths;
    // The window's common keys go to its own section, never to the template.
    w->m_bTabStop = true;
    w->m_nSnapGroup = 3;
    w->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("TradeSummary-1", "Tabstop", "", file.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("TradeSummary-1", "SnapGroup", "", file.c_str()), "3");
    EXPECT_EQ(GetPrivateProfileString("TradeSummary-1", "Topmost", "", file.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString("TradeSummary-0", "SnapGroup", "", file.c_str()), "");

    // The account filter dialog: an empty choice is refused, then the trader's own account.
    ASSERT_TRUE(TriggerWindowCommand(w, CTradeSumFrame::ID_FILTER));
    auto* filter = OpenDialogOf<QDialog>(w, 145);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(FindCtrlAs<QWidget>(filter, 1339)->isEnabled()) << "no value mode for the account column";
    auto* values = FindCtrlAs<CCheckListBox>(filter, 1336);
    ASSERT_GE(values->GetCount(), 1);
    QTest::mouseClick(FindCtrlAs<QPushButton>(filter, 1119), Qt::LeftButton);
    QTest::mouseClick(FindCtrlAs<QPushButton>(filter, 1), Qt::LeftButton);
    EXPECT_TRUE(filter->isVisible()) << "an empty set is refused";
    EXPECT_EQ(answers.LastText(), LoadResString(3778));
    const int at = values->FindStringExact(-1, QString::fromStdString(account));
    ASSERT_GE(at, 0);
    values->SetCheck(at, true);
    QTest::mouseClick(FindCtrlAs<QPushButton>(filter, 1), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return w->Filter().HasCondition(); }, 3000));
    EXPECT_EQ(orders->horizontalHeaderItem(0)->text().toStdString().find("(" + account + ")") != std::string::npos, true)
        << orders->horizontalHeaderItem(0)->text().toStdString();
    EXPECT_EQ(orders->rowCount(), 1) << "the trader's account stays shown";

    // A heading clicked twice: the arrow points up for ascending, then down; it pointed the other way.
    QHeaderView* header = orders->horizontalHeader();
    for (const int arrow : {1, -1}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        tvltest::SaveScreenshot(w, arrow > 0 ? "trade_summary_sorted_up" : "trade_summary_sorted_down");
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 2), arrow);
    }

    // A right click on the heading opens the window menu; a right drag moves the window.
    QWidget* heading = orders->horizontalHeader()->viewport();
    const QPoint inHeading(20, heading->height() / 2);
    QTest::mousePress(heading, Qt::RightButton, {}, inHeading);
    QTest::mouseRelease(heading, Qt::RightButton, {}, inHeading);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000));
    bool hasSettings = false;
    for (QAction* a : menu->findChildren<QAction*>())
        hasSettings = hasSettings || a->property("cmdId").toUInt() == CTradeSumFrame::ID_SETTINGS;
    EXPECT_TRUE(hasSettings) << "the heading's menu lists the window's settings";
    tvltest::SaveScreenshot(menu, "trade_summary_heading_menu");
    menu->close();
    const QPoint before = w->pos();
    QTest::mousePress(heading, Qt::RightButton, {}, inHeading);
    QMouseEvent move(QEvent::MouseMove, QPointF(inHeading + QPoint(40, 30)), QPointF(heading->mapToGlobal(inHeading + QPoint(40, 30))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(heading, &move);
    QTest::mouseRelease(heading, Qt::RightButton, {}, inHeading + QPoint(40, 30));
    EXPECT_EQ(w->pos() - before, QPoint(40, 30)) << "the heading drag moves the window";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";

    // The row's menu and its drag: the symbol, its underlying and the account.
    QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, orders->visualItemRect(orders->item(0, 2)).center());
    QMenu* rowMenu = w->BuildListMenu(true);
    bool hasLink = false;
    for (QAction* a : rowMenu->actions())
        hasLink = hasLink || a->property("cmdId").toUInt() == CTradeSumFrame::ID_LINK_SYMBOL;
    EXPECT_TRUE(hasLink);
    delete rowMenu;
    CDragAndDropInfo info;
    ASSERT_TRUE(info.DecodeFixString(w->DragText()));
    EXPECT_EQ(info.m_lstFirst, std::vector<std::string>{"MSFT"});
    EXPECT_EQ(info.m_lstSecond, std::vector<std::string>{"MSFT"}) << "an equity is its own underlying";
    EXPECT_EQ(info.m_lstThird, std::vector<std::string>{account});
    w->raise();
    tvltest::SaveScreenshot(w, "trade_summary_after_settings");
}

TEST_F(TradeSumLive, PortugueseMenusOfTheTradeSummaryAndAlertsWindows)
{
    std::vector<std::string> english[2];
    std::vector<std::string> portuguese[2];
    for (const char* language : {"ENG", "POR"}) {
        ASSERT_TRUE(LoadLanguageResourcesFor(language)) << language;
        auto& out = std::string(language) == "ENG" ? english : portuguese;
        ASSERT_TRUE(ClickMenuCommand(frame, 32859));
        CTradeSumFrame* w = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CTradeSumFrame>(global)) != nullptr; }));
        out[0] = MenuTexts(w);
        ASSERT_TRUE(ClickMenuCommand(frame, 32842));
        CAlertsFrame* alerts = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (alerts = OpenFrameOf<CAlertsFrame>(global)) != nullptr; }));
        out[1] = MenuTexts(alerts);
        if (std::string(language) == "POR") {
            tvltest::SaveScreenshot(w, "trade_summary_portuguese");
        }
        w->close();
        alerts->close();
        PumpLive([&] { return OpenFrameOf<CTradeSumFrame>(global) == nullptr && OpenFrameOf<CAlertsFrame>(global) == nullptr; }, 3000);
    }
    ASSERT_TRUE(LoadLanguageResourcesFor("ENG"));
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(english[k].size(), portuguese[k].size());
        for (std::size_t i = 0; i < english[k].size(); ++i)
            EXPECT_NE(english[k][i], portuguese[k][i]) << (k ? "alerts" : "trade summary") << " entry " << i;
    }
}
