// The account values window as a trader opens it: Zari's own start-up against the test server
// program on 127.0.0.1, the window from the main menu showing the account's balances, and its
// position list following a fill of a buy sent from a Level 1 window.
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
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
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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
