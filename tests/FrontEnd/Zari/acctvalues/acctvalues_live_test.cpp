// The account values window as a trader opens it: Zari's own start-up against the test server
// program on 127.0.0.1, the window from the main menu showing the account's balances, and its
// position list following a fill of a buy sent from a Level 1 window.
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tvl::acctvalues::CAcctValuesFrame;
using tvl::acctvalues::CAcctValuesView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct AcctValuesLive : tvltest::LiveZariTest {
    AcctValuesLive() { needsCache = true; }
    void SetUp() override
    {
        // F9 is the station's hotkey for the next window (an application-wide action, 44).
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78, 44}}));
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(AcctValuesLive, TheMenuOpensTheAccountsValuesWhichFollowAFill)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32857)) << "no enabled account values command in the menus";
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    CAcctValuesView* view = w->View();
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(acct->count(), 0) << "no accounts listed";
    const std::string account = acct->currentText().toStdString();
    ASSERT_TRUE(PumpLive([&] { return view->HasRecord(); })) << "no values for " << account;
    EXPECT_FALSE(view->Cell(true, 0).empty()) << "Net Liq shows nothing";
    auto* accounts = FindCtrlAs<QTableWidget>(w, 1044);
    EXPECT_EQ(accounts->horizontalHeaderItem(0)->text(), "Net Liq");
    EXPECT_TRUE(accounts->isColumnHidden(3)) << "Exch Surplus is hidden in a new window";
    EXPECT_TRUE(accounts->horizontalHeader()->sectionsMovable());
    EXPECT_FALSE(FindCtrlAs<QLabel>(w, 1048)->text().isEmpty()) << "no summary label";
    EXPECT_FALSE(w->Registered().empty()) << "the window is not registered for positions";

    // A buy at the ask trades; the position list shows the long value within a refresh or two.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    const std::string before = view->Cell(false, 4);
    tvltest::FillLevelOneTicket(l1, {.account = account});
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", l1->Row().Quote->AskPrice + 0.05);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), limit);
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    EXPECT_TRUE(PumpLive([&] { return view->Cell(false, 4) != before; }, 15000))
        << "the long position value stayed " << before << "; last box: " << answers.LastText();
    w->raise();
    tvltest::SaveScreenshot(w, "account_values_live");

    // Printed to a file: one page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir.path() / "values.pdf").string()));
    EXPECT_EQ(w->PrintTo(printer), 1);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "values.pdf"), 0u);
    // The Commands menu's preview shows the same page.
    QAction* preview = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->data().toUInt() == CAcctValuesFrame::ID_PRINT_PREVIEW)
                    preview = a;
    ASSERT_NE(preview, nullptr) << "no print preview in the menus";
    bool previewed = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && box->inherits("QPrintPreviewDialog")) {
            previewed = true;
            box->close();
        }
    });
    preview->trigger();
    EXPECT_TRUE(previewed) << "the preview did not open";
    w->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAcctValuesFrame>(global) == nullptr; }));
    EXPECT_EQ(GetPrivateProfileString("AccountValues-0", "Account", "", global.Windows().Layouts().m_strSettingsFile.c_str()),
              account)
        << "closing keeps the window's layout for the next one";
}

// A buy in the cash account uses its buying power: "Used" is what the position cost, "Left" what
// remains of the day's buying power. They stayed at 0.00 and the whole 250,000.00 after the fill.
TEST_F(AcctValuesLive, ABuyInTheCashAccountUsesItsBuyingPower)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    const int cash = acct->findText("DEMO-CASH");
    ASSERT_GE(cash, 0) << "the cash account is not listed";
    acct->setFocus();
    while (acct->currentIndex() != cash)
        QTest::keyClick(acct, acct->currentIndex() < cash ? Qt::Key_Down : Qt::Key_Up);
    CAcctValuesView* view = w->View();
    ASSERT_TRUE(PumpLive([&] { return view->HasRecord(); })) << "no values for the cash account";
    auto* used = FindCtrlAs<QLabel>(w, 2082);
    auto* left = FindCtrlAs<QLabel>(w, 1046);
    ASSERT_TRUE(used && left);
    EXPECT_EQ(FindCtrlAs<QLabel>(w, 1048)->text().toStdString(), "Buying Power:");
    // The figures come with the cache's first full pass over the account.
    EXPECT_TRUE(PumpLive([&] { return left->text() == "Left:  250,000.00"; }, 6000))
        << "before the buy 'Left' shows '" << left->text().toStdString() << "'";

    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    tvltest::FillLevelOneTicket(l1, {.account = "DEMO-CASH"});
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", l1->Row().Quote->AskPrice + 0.05);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), limit);
    answers.SetDefault(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    // What the fills cost, from the trades the cache holds.
    double cost = 0;
    int filled = 0;
    ASSERT_TRUE(PumpLive([&] {
        cost = 0, filled = 0;
        for (const auto& [key, t] : *global.ClientCache()->GetTradeMap('E'))
            if (t && t->Acct == "DEMO-CASH" && t->Sym == "MSFT")
                cost += t->Qty * t->ExecPrice, filled += t->Qty;
        return filled == 100;
    }, 15000)) << "the buy did not fill; last box: " << answers.LastText();
    char usedText[64], leftText[64];
    std::snprintf(usedText, sizeof usedText, "Used:  %s (%.1f%%)", FormatCurrency(cost, false, true).c_str(), cost / 2500.0);
    std::snprintf(leftText, sizeof leftText, "Left:  %s", FormatCurrency(250000.0 - cost, false, true).c_str());
    EXPECT_TRUE(PumpLive([&] { return used->text().toStdString() == usedText; }, 6000))
        << "shows '" << used->text().toStdString() << "', not '" << usedText << "'";
    EXPECT_EQ(left->text().toStdString(), leftText);
    w->raise();
    tvltest::SaveScreenshot(w, "account_values_cash_used");
}

namespace {

// A money text of the window ("18,286.00", "(12.50)") as a number; NaN for anything else.
double MoneyOf(const std::string& text)
{
    std::string digits;
    bool negative = false;
    for (char c : text) {
        if (c == '(' || c == '-')
            negative = true;
        else if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c != ',' && c != ')' && c != ' ')
            return std::nan("");
    }
    return digits.empty() ? std::nan("") : (negative ? -1 : 1) * std::stod(digits);
}

// One figure of the window against what the account's own numbers give.
struct Figure {
    std::string name, shown;
    double expected = 0;
    bool Matches() const { return std::fabs(MoneyOf(shown) - expected) < 0.011; }
};

std::string Table(const std::vector<Figure>& figures)
{
    std::string out;
    char line[160];
    for (const Figure& f : figures) {
        std::snprintf(line, sizeof line, "%-16s %16s %16.2f%s\n", f.name.c_str(), f.shown.c_str(), f.expected,
                      f.Matches() ? "" : "   <-- differs");
        out += line;
    }
    return out;
}

// The money in a summary text after its label ("Used:  1,234.00 (0.5%)" gives 1,234.00).
std::string SummaryMoney(const QLabel* label)
{
    const std::string text = label->text().toStdString();
    const auto colon = text.find(':');
    std::string rest = colon == std::string::npos ? text : text.substr(colon + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    return rest.substr(0, rest.find(' '));
}

} // namespace

// After a buy, a sale and a price move, every figure of the window in the cash and the margin
// account is the account's own: realised and open profit from the fills and the last price, the
// long value at what the open shares cost (the window's own definition, not their market value),
// the buying power (cash) or the margin (margin account) used and left. The margin account read
// n/a: it was not marked as held to its margin.
TEST_F(AcctValuesLive, ABuyASaleAndAPriceMoveShowTheAccountsOwnFigures)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    CAcctValuesView* view = w->View();
    auto* box = FindCtrlAs<QComboBox>(w, 1160);
    auto* label = FindCtrlAs<QLabel>(w, 1048);
    auto* used = FindCtrlAs<QLabel>(w, 2082);
    auto* left = FindCtrlAs<QLabel>(w, 1046);
    ASSERT_TRUE(box && label && used && left);
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);
    answers.SetDefault(IDYES);
    CBaseCache* cache = global.ClientCache();

    struct Case {
        const char* account;
        const char* form;  // the summary's label
    };
    for (const Case& c : {Case{"DEMO-CASH", "Buying Power:"}, Case{"DEMO-MARGIN", "Margin:"}}) {
        SCOPED_TRACE(c.account);
        const int at = box->findText(c.account);
        ASSERT_GE(at, 0) << "the account is not listed";
        box->setFocus();
        while (box->currentIndex() != at)
            QTest::keyClick(box, box->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_TRUE(PumpLive([&] { return view->HasRecord(); }));
        EXPECT_EQ(label->text().toStdString(), c.form);

        // What the account holds of IBM: the fills and its carried position, as the server sent them.
        const auto position = [&]() -> const CPositionItemEx* {
            return cache->FindPosition("IBM", c.account, 'E');
        };
        const int carried = position() ? position()->OpeningPosition : 0;
        const double close = position() ? position()->ClosePrice : 0.0;
        const auto fills = [&](bool buys, double& dollars) {
            int qty = 0;
            dollars = 0;
            for (const auto& [key, t] : *cache->GetTradeMap('E'))
                if (t && t->Acct == c.account && t->Sym == "IBM" && (t->Side == 'B') == buys)
                    qty += t->Qty, dollars += t->Qty * t->ExecPrice;
            return qty;
        };
        const auto send = [&](int side, const char* qty, double price) {
            tvltest::FillLevelOneTicket(l1, {.side = side, .account = c.account});
            tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), qty);
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", price);
            tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
            QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
        };
        double bought = 0, sold = 0;
        send(1, "200", l1->Row().Quote->AskPrice + 0.05);
        ASSERT_TRUE(PumpLive([&] {
            return fills(true, bought) == 200 && position() && position()->Position == carried + 200;
        }, 15000)) << "the buy did not fill; last box: " << answers.LastText();
        send(2, "100", l1->Row().Quote->BidPrice - 0.05);
        ASSERT_TRUE(PumpLive([&] {
            return fills(false, sold) == 100 && position() && position()->Position == carried + 100;
        }, 15000)) << "the sale did not fill; last box: " << answers.LastText();
        fills(true, bought), fills(false, sold);
        // The market moves on; then it holds still while the figures are read.
        const double saleLast = l1->Row().Quote->LastPrice;
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote->LastPrice != saleLast; }, 15000)) << "IBM did not move";
        server.Pause(true);

        const CAcctItem* acct = cache->IsKnownAccount(c.account);
        ASSERT_NE(acct, nullptr);
        // The long side's average takes the carried shares at their close; the sale is matched
        // against it.
        const double longCost = carried * close + bought;
        const double average = longCost / (carried + 200);
        const int open = carried + 100;
        const double real = sold - 100 * average;
        const double cost = open * average;
        std::vector<Figure> figures;
        const auto readAll = [&] {
            const double last = l1->Row().Quote->LastPrice;
            const double unreal = open * last - cost;
            const bool margin = std::string(c.account) == "DEMO-MARGIN";
            const double marginUsed = position() ? position()->MarginReq : 0.0;
            const double usedNow = margin ? marginUsed : cost;
            const double limit = margin ? acct->Equity : acct->DayBuyPower;
            figures = {
                {"Net Liq", view->Cell(true, 0), acct->NetLiq},
                {"Margin Equity", view->Cell(true, 2), acct->Equity},
                {"Real P/L", view->Cell(false, 0), real},
                {"Unreal P/L", view->Cell(false, 1), unreal},
                {"Total P/L", view->Cell(false, 3), real + unreal},
                {"Long Pos Value", view->Cell(false, 4), cost},
                {"Short Pos Value", view->Cell(false, 5), 0.0},
                {"Total Pos Value", view->Cell(false, 6), cost},
                {"Used", SummaryMoney(used), usedNow},
                {"Left", SummaryMoney(left), limit - usedNow},
            };
            if (margin)
                figures.push_back({"Margin", view->Cell(true, 6), limit});
            else
                figures.push_back({"Day BP", view->Cell(true, 7), limit});
            return std::all_of(figures.begin(), figures.end(), [](const Figure& f) { return f.Matches(); });
        };
        const bool same = PumpLive(readAll, 8000);
        w->raise();
        tvltest::SaveScreenshot(w, std::string("account_values_after_trades_") + c.account);
        server.Pause(false);
        EXPECT_TRUE(same) << "figure           shown            expected\n" << Table(figures);
        if (std::string(c.account) == "DEMO-MARGIN")
            EXPECT_GT(MoneyOf(SummaryMoney(used)), 0.0) << "the margin account holds no margin for its shares";
    }
}

TEST_F(AcctValuesLive, ItsMenuBarTitleAndPopupFollowTheTraderAndAreKeptOnClose)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    ASSERT_TRUE(w->menuBar()->isVisible()) << "a new window shows its menu";
    EXPECT_FALSE(w->statusBar()->isVisible()) << "the status bar is never shown";

    // A right click on the account list opens the popup: the window's menus, close and exit.
    auto* list = FindCtrlAs<QTableWidget>(w, 1044);
    const QPoint at = list->viewport()->rect().center();
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    QMenu* popup = w->ShownPopup();
    ASSERT_NE(popup, nullptr) << "a right click opened no popup";
    QStringList entries;
    for (QAction* a : popup->actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_EQ(entries, QStringList({"Commands", "Settings", "Window", "Close Window", "Exit Application"}));
    popup->close();
    // Ctrl+Right from a field goes to the next window.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    w->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == w; })) << "the values window is not active";
    auto* box = FindCtrlAs<QComboBox>(w, 1160);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != w; })) << "Ctrl+Right stayed in the window";
    // The station's hotkey runs its action from here too.
    w->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == w; }));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != w; })) << "the next-window hotkey did nothing";
    l1->close();

    // A right drag on the list moves the window and opens nothing.
    const QPoint before = w->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), Qt::RightButton,
                      Qt::RightButton, {});
    QApplication::sendEvent(list->viewport(), &press);
    const QPoint to = at + QPoint(40, 25);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(list->viewport()->mapToGlobal(to)), Qt::NoButton,
                     Qt::RightButton, {});
    QApplication::sendEvent(list->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), QPointF(list->viewport()->mapToGlobal(to)),
                        Qt::RightButton, Qt::NoButton, {});
    QApplication::sendEvent(list->viewport(), &release);
    EXPECT_EQ(w->pos(), before + QPoint(40, 25)) << "the right drag did not move the window";

    // The Settings menu's Menu Bar removes the menu; the Title Bar command removes the caption.
    QAction* menuBarEntry = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->data().toUInt() == CAcctValuesFrame::ID_MENU_BAR)
                    menuBarEntry = a;
    ASSERT_NE(menuBarEntry, nullptr) << "no Menu Bar entry in the menus";
    menuBarEntry->trigger();
    EXPECT_FALSE(w->menuBar()->isVisible());
    ASSERT_TRUE(w->RunCommand(CBaseFrame::ID_TITLE_BAR));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    tvltest::SaveScreenshot(w, "account_values_bare_live");

    // Closed by the trader: the next window opens like this one, bars and font included.
    w->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAcctValuesFrame>(global) == nullptr; }));
    EXPECT_EQ(GetPrivateProfileString("AccountValues-0", "ControlBars", "", file.c_str()), "0,0,0,0");
    EXPECT_FALSE(GetPrivateProfileString("AccountValues-0", "SkinFont", "", file.c_str()).empty());
    EXPECT_TRUE(GetPrivateProfileString("AccountValues-0", "Topmost", "", file.c_str()).empty())
        << "the defaults keep no layout keys";
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    EXPECT_FALSE(w->menuBar()->isVisible()) << "the saved ControlBars were not applied";
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// A window the trader moved and then maximised keeps the moved place: it is saved as the window
// leaves the normal state, and a layout save while maximised leaves it standing.
TEST_F(AcctValuesLive, AMovedWindowKeepsItsPlaceThroughAMaximise)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->move(w->pos() + QPoint(57, 33));
    PumpLive([] { return false; }, 200);
    const QPoint moved = w->pos();
    const std::string section = w->m_strSection;
    auto savedCorner = [&](const std::string& sec) {
        int l = 0, t = 0, r = 0, b = 0;
        const std::string pos = GetPrivateProfileString(sec.c_str(), "WindowPos", "", file.c_str());
        return std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 ? QPoint(l, t) : QPoint(-1, -1);
    };
    ASSERT_NE(savedCorner(section), moved) << "the place was saved before the maximise";

    w->showMaximized();
    ASSERT_TRUE(PumpLive([&] { return w->isMaximized(); }, 3000));
    EXPECT_EQ(savedCorner(section), moved) << "the maximise did not save the normal place";
    EXPECT_EQ(savedCorner("AccountValues-0"), moved) << "the defaults did not take the place";
    w->SaveSettings(1);
    EXPECT_EQ(savedCorner("AccountValues-1"), moved) << "a save while maximised lost the place";
    w->showNormal();
    tvltest::SaveScreenshot(w, "account_values_moved_live");
}

// The column chooser from the Settings menu: a ticked hidden column comes back 90 wide, an unticked
// one goes to 0 and keeps its place; a window saved as the third of a layout keeps its choice to
// itself, only the first one's becomes the defaults.
TEST_F(AcctValuesLive, TheColumnChooserShowsAndHidesColumnsAndOnlyTheFirstWindowSetsTheDefaults)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    w->SaveSettings(3);
    ASSERT_EQ(w->m_strSection, "AccountValues-3");
    ASSERT_TRUE(GetPrivateProfileString("AccountValues-0", "AcctWidths", "", file.c_str()).empty());
    const std::vector<int> order = w->View()->Order(true);

    QAction* columns = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->data().toUInt() == CAcctValuesFrame::ID_SETTINGS)
                    columns = a;
    ASSERT_NE(columns, nullptr) << "no column chooser in the menus";
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<tvl::acctvalues::CAcctValuesSettingsDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        shown = dlg->m_pAcct->item(0)->checkState() == Qt::Checked && dlg->m_pAcct->item(3)->checkState() == Qt::Unchecked;
        dlg->m_pAcct->item(0)->setCheckState(Qt::Unchecked); // Net Liq
        dlg->m_pAcct->item(3)->setCheckState(Qt::Checked);   // Exch Surplus
        dlg->m_pPos->item(2)->setCheckState(Qt::Checked);    // Daily P/L
        FindCtrlAs<QPushButton>(dlg, 1)->click();
    });
    columns->trigger();
    ASSERT_TRUE(shown) << "the chooser did not open ticked by the shown columns";
    const std::vector<int> acct = w->View()->Widths(true), pos = w->View()->Widths(false);
    EXPECT_EQ(acct[0], 0);
    EXPECT_GE(acct[3], 90);
    EXPECT_GE(pos[2], 90);
    EXPECT_EQ(w->View()->Order(true), order) << "hiding a column keeps the order";
    EXPECT_EQ(GetPrivateProfileString("AccountValues-3", "AcctWidths", "", file.c_str()).substr(0, 2), "0 ");
    EXPECT_TRUE(GetPrivateProfileString("AccountValues-0", "AcctWidths", "", file.c_str()).empty())
        << "the third window's columns became the defaults";
}

// The saved account is chosen again; one the station no longer has stays in the box with empty
// lists, and typing an account's beginning completes it and shows its values.
TEST_F(AcctValuesLive, AGoneSavedAccountStaysAsTextAndATypedOneIsCompleted)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("AccountValues-0", "Account", "GONE-7", file.c_str());
    ASSERT_TRUE(ClickMenuCommand(frame, 32857));
    CAcctValuesFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CAcctValuesFrame>(global)) != nullptr; }));
    auto* box = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(box->count(), 0);
    EXPECT_EQ(box->currentText(), "GONE-7");
    EXPECT_EQ(w->View()->Account(), "GONE-7");
    PumpLive([] { return false; }, 300);
    EXPECT_FALSE(w->View()->HasRecord());
    EXPECT_TRUE(w->View()->Cell(true, 0).empty()) << "another account's values show";

    QString first;
    for (int i = 0; first.isEmpty() && i < box->count(); ++i)
        if (box->itemText(i).startsWith("DEMO"))
            first = box->itemText(i);
    ASSERT_FALSE(first.isEmpty());
    box->lineEdit()->clear();
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), "demo");
    EXPECT_EQ(box->currentText(), first);
    EXPECT_EQ(w->View()->Account(), first.toStdString());
    EXPECT_TRUE(PumpLive([&] { return w->View()->HasRecord(); })) << "the completed account shows no values";
}
