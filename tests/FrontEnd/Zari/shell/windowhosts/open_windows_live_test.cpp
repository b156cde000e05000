// The ladder, monitor, position and options risk windows as Zari's own start-up against the test
// server program opens them: hotkeys switched on in the sheet reach windows already open, the
// ladder's link-group actions and settings, the monitor a position row opens, the monitor's
// restored filter, the commission names of the change-trades dialog and the hedge order's destination.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskColumns.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/controls/HeaderCtrl.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/GridScan.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

using tvl::ladder::CDomeFrame;
using tvl::monitor::CSingleMonitorFrame;
using tvl::positions::COptionsRiskFrame;
using tvl::positions::CPositionSummaryFrame;

// Action hotkeys of the station: F6 the next window of the link group, F7 back to the sender of
// the last linked symbol, F8 minimises every window.
std::string StationHotKeys()
{
    // Each pair is a virtual-key code and an action number, so {0x77, 37} puts action 37 on F8.
    // The tests press the same keys as Qt::Key_F6 to Qt::Key_F8, so both sides have to change
    // together.
    return tvltest::ActionHotKeysText({{0x75, 33}, {0x76, 30}, {0x77, 37}});
}

// List columns of the position window: data column id n is list column n + 1.
constexpr int kSymbolCol = 1, kAccountCol = 2;

using tvltest::WhenUp;

// Fixture for the tests below: it prepares the station's files, lets the live base start the
// program, and offers helpers that open a window through its menu command and hand back its frame.
// The openers that return a frame give null when the menu command fails, so callers assert the
// result before using it.
struct OpenWindows : tvltest::LiveZariTest {
    // SetUp reads this flag, so a derived fixture has to set it in its constructor; setting it in
    // a test body comes too late.
    bool hotkeysOn = true;
    void SetUp() override
    {
        // The hotkeys and the Enable switch are written before the base SetUp, since the program
        // has to find them in place when it comes up.
        UseStationHotKeys(StationHotKeys());
        // Written after the station's hotkeys, so that this 0 is the last value given to Enable:
        // the keys stay assigned and just the switch is off.
        if (!hotkeysOn)
            WritePrivateProfileString("OES-HotKeys", "Enable", "0", ".\\$TvlLast.ini");
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }

    CDomeFrame* OpenLadder()
    {
        if (!ClickMenuCommand(frame, 32931))
            return nullptr;
        return OpenFrameOf<CDomeFrame>(global);
    }
    CSingleMonitorFrame* OpenMonitor()
    {
        // Counted before the command, because NewestMonitor recognises the new window by the count
        // rising above this number.
        const std::size_t before = global.CountOpenWindows(CSingleMonitorFrame::kWindowKind);
        if (!ClickMenuCommand(frame, 32779))
            return nullptr;
        return NewestMonitor(before);
    }
    // The monitor opened last, once more than `before` are open.
    CSingleMonitorFrame* NewestMonitor(std::size_t before)
    {
        // Set to null again on every poll, so that a pointer found in an earlier turn is not
        // carried over if that window has left the list meanwhile.
        CSingleMonitorFrame* newest = nullptr;
        PumpLive([&] {
            newest = nullptr;
            // The walk goes on to the end of the list, so the last monitor in it wins; this relies
            // on new frames being added at the end.
            for (CBaseFrame* f : global.m_FrameList)
                if (auto* m = dynamic_cast<CSingleMonitorFrame*>(f))
                    newest = m;
            return static_cast<std::size_t>(global.CountOpenWindows(CSingleMonitorFrame::kWindowKind)) > before;
        }, 5000);
        return newest;
    }

    // Filled by OpenPositions. Rows and RowOf go through it unchecked, so a test calls
    // OpenPositions before either of them.
    CPositionSummaryFrame* ps = nullptr;
    QAbstractItemModel* Rows() const { return ps->View()->model(); }
    // Finds the first row whose symbol text is exactly sym, or -1 when there is none. The tests
    // call it again at each use and do not keep the number, as a live list may change its rows
    // between two turns of the event loop.
    int RowOf(const QString& sym) const
    {
        for (int r = 0; r < Rows()->rowCount(); ++r)
            if (Rows()->data(Rows()->index(r, kSymbolCol)).toString() == sym)
                return r;
        return -1;
    }
    // Returns nothing because the ASSERT macros leave a function with a plain return; the window
    // is handed on through ps.
    void OpenPositions()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32784));
        ps = OpenFrameOf<CPositionSummaryFrame>(global);
        ASSERT_NE(ps, nullptr) << "the position window did not open";
        ps->resize(1000, 300);
        // The window can be open before its rows are there, so the wait is for the IBM row that
        // the tests work on, not just for the frame.
        ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    }
    COptionsRiskFrame* OpenRisk()
    {
        if (!ClickMenuCommand(frame, 33259))
            return nullptr;
        auto* risk = OpenFrameOf<COptionsRiskFrame>(global);
        if (risk)
            risk->resize(900, 240);
        return risk;
    }

    // Every window and the main window back to normal.
    void RestoreAll()
    {
        for (CBaseFrame* f : global.m_FrameList)
            f->showNormal();
        frame->showNormal();
        // Lets the pending window-state changes be handled before a caller sends keys or looks at
        // isMinimized.
        QApplication::processEvents();
    }
    // Presses the key in the widget of the window; true when every window was minimised by it.
    bool MinimisesAll(QWidget* window, QWidget* target, Qt::Key key)
    {
        // Starts from normal windows, so that an earlier press cannot pass for this one: after F8
        // has worked in the ladder everything is minimised, and the next call would return true at
        // once even if its own window ignored the key.
        RestoreAll();
        window->raise();
        window->activateWindow();
        target->setFocus();
        // The key goes to the child widget that has the focus, as a trader's typing does, and not
        // to the frame itself; the hotkey has to work from there.
        QTest::keyClick(target, key);
        // The given window and the main window stand for all the others. When the key does
        // nothing, the call takes the full two seconds before it returns false.
        return PumpLive([&] { return window->isMinimized() && frame->isMinimized(); }, 2000);
    }
};

// The constructor runs before SetUp, which is what gets the flag there in time.
struct HotkeysOffAtStart : OpenWindows {
    HotkeysOffAtStart() { hotkeysOn = false; }
};

// The station's listing-exchange table names CEDAR as the equity default ("*") destination.
struct EquityDefaultDest : OpenWindows {
    // Writes the listing-exchange file first and starts the program afterwards, so that the table
    // is read from it at start-up.
    void SetUp() override
    {
        std::vector<std::string> lines;
        // The second row, for exchange N, names another destination, so an order that took its
        // destination from that row would show BLUE instead of CEDAR.
        for (const auto& [exch, dest] : {std::pair{"*", "CEDAR"}, std::pair{"N", "BLUE"}}) {
            CListExchInfo info;
            info.ListExch = exch;
            info.Instrument = 'E';
            info.Dest = dest;
            std::string line;
            ASSERT_TRUE(info.Encode(line));
            lines.push_back(line);
        }
        // Both records go out in one write, in the program's own encoding and at the path the
        // settings name for this table.
        ASSERT_TRUE(tvl::cache::WriteTextLines(tvl::MapPath(tvl::settings::kListExchFile), lines));
        OpenWindows::SetUp();
    }
};

} // namespace

TEST_F(HotkeysOffAtStart, HotkeysSwitchedOnInTheSheetActInTheWindowsAlreadyOpen)
{
    // Without this check, a start with hotkeys already on would let the later key presses succeed
    // without the sheet having done anything.
    ASSERT_FALSE(global.GlobalSettings()->HotKeysEnable);
    CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    CSingleMonitorFrame* monitor = OpenMonitor();
    ASSERT_NE(monitor, nullptr) << "the monitor did not open";
    OpenPositions();
    COptionsRiskFrame* risk = OpenRisk();
    ASSERT_NE(risk, nullptr) << "the options risk window did not open";

    // While hotkeys are off the key does nothing.
    EXPECT_FALSE(MinimisesAll(monitor, monitor->View(), Qt::Key_F8)) << "F8 acted with hotkeys off";

    // The lambda runs while the modal sheet is up. A failed ASSERT in it leaves just the lambda,
    // so the outcome is checked again on the settings after the command returns.
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        CHotkeysPage* page = tvltest::ShowSheetPage<CHotkeysPage>(sheet, "Hotkey");
        ASSERT_NE(page, nullptr) << "no hotkeys page in the sheet's tree";
        auto* enable = FindCtrlAs<QCheckBox>(page, 1303);
        ASSERT_NE(enable, nullptr);
        ASSERT_FALSE(enable->isChecked());
        // The click is aimed at the tick box at the left edge. A check box can be wider than its
        // box and text, and a click in the empty part, where the centre may lie, does not toggle
        // it.
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(6, enable->height() / 2));
        ASSERT_TRUE(enable->isChecked()) << "the click did not switch hotkeys on";
        tvltest::SaveScreenshot(&sheet, "open_windows_hotkeys_switched_on");
        // Set before OK is pressed, so that a question raised while the sheet closes is answered
        // No and does not hold up the test.
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    // Separates two kinds of failure: if this holds, the sheet has stored the switch, and a window
    // that ignores F8 below has not taken it up.
    ASSERT_TRUE(global.GlobalSettings()->HotKeysEnable);

    // Each window opened before the switch takes the key now, without being reopened.
    EXPECT_TRUE(MinimisesAll(dome, dome->View()->QuantityEdit(), Qt::Key_F8)) << "the ladder ignored F8";
    EXPECT_TRUE(MinimisesAll(monitor, monitor->View(), Qt::Key_F8)) << "the monitor ignored F8";
    EXPECT_TRUE(MinimisesAll(ps, ps->View(), Qt::Key_F8)) << "the position window ignored F8";
    EXPECT_TRUE(MinimisesAll(risk, risk->Window()->List(), Qt::Key_F8)) << "the risk window ignored F8";
    RestoreAll();
}

TEST_F(OpenWindows, LadderActionsGoToTheNextMemberOfItsLinkGroupAndBackToTheSender)
{
    // A Level 2 in link group 1 with the ladder, a Level 1 in group 2 opened between them.
    ASSERT_TRUE(ClickMenuCommand(frame, 32797));
    auto* l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr);
    CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    l2->SetLinkGroup(1);
    dome->SetLinkGroup(1);
    l1->SetLinkGroup(2);
    // The ladder's focus-window switch from its window menu.
    dome->OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW);

    // Brings the ladder to the front before each key. By the second call the F6 step has made the
    // Level 2 window active, so the ladder has to be activated again, and activation may need some
    // turns of the event loop.
    auto pressInLadder = [&](Qt::Key key) {
        dome->raise();
        dome->activateWindow();
        PumpLive([&] { return QApplication::activeWindow() == dome; }, 2000);
        QWidget* qty = dome->View()->QuantityEdit();
        qty->setFocus();
        QTest::keyClick(qty, key);
    };
    // Action 33: the group's next window is the Level 2 (wrapping), not the Level 1 after the ladder.
    pressInLadder(Qt::Key_F6);
    // The active window can change some time after the key is handled, so the check polls for up
    // to three seconds instead of looking once.
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() == l2; }, 3000))
        << "action 33 activated " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "nothing");

    // The Level 1 passes a symbol to the link groups' focus windows; action 30 returns to it.
    global.Frames().NotifyLinkGroup(nullptr, l1, "");
    pressInLadder(Qt::Key_F7);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() == l1; }, 3000))
        << "action 30 did not return to the sender of the linked symbol";
    tvltest::SaveScreenshot(dome, "open_windows_ladder_linked");
}

TEST_F(OpenWindows, AnOpenLadderTakesTheSymbolCompletionAndTextTipsOfTheSheet)
{
    CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr);
    // The starting state is asserted here so that the missing completer at the end shows a change
    // made by the sheet.
    ASSERT_NE(dome->View()->SymbolBox()->completer(), nullptr) << "symbol completion is on by default";
    // The ladder may have no such grid, in which case there is nothing to check; the loop at the
    // end of the test skips null grids in the same way.
    ASSERT_TRUE(dome->View()->LadderGrid() == nullptr || tvltest::ShowsTitleTips(dome->View()->LadderGrid()));

    // Both switches off in the sheet, each on its own page.
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        // Counts the boxes that were found and really went off. Each of the two pairs adds at most
        // one, because the page loop stops at its first match, so 2 means that both switches were
        // changed.
        int unticked = 0;
        // The two ids name other boxes on other pages: each is known by its text as well.
        for (const auto& [id, text] : {std::pair{1058, "Complete symbols"}, std::pair{1947, "Text tool tips"}}) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                auto* box = FindCtrlAs<QCheckBox>(sheet.GetPage(i), id);
                if (box == nullptr || !box->text().contains(QLatin1String(text)))
                    continue;
                // The page has to be the one on show before its box is clicked, and the events are
                // processed so that it is laid out and the box's height is valid.
                ASSERT_TRUE(sheet.SetActivePage(sheet.GetPage(i)));
                QApplication::processEvents();
                ASSERT_TRUE(box->isChecked()) << id;
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                unticked += box->isChecked() ? 0 : 1;
                break;
            }
        }
        ASSERT_EQ(unticked, 2) << "the sheet has not both switches";
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    // The stored settings come first, so that a failure below points at the open ladder and not at
    // the sheet.
    ASSERT_FALSE(global.GlobalSettings()->SymAutoComplete);
    ASSERT_FALSE(global.GlobalSettings()->TextTips);
    EXPECT_EQ(dome->View()->SymbolBox()->completer(), nullptr) << "the open ladder still completes symbols";
    for (CGridCtrl* grid : {dome->View()->LadderGrid(), dome->View()->BidGrid(), dome->View()->AskGrid()})
        if (grid != nullptr)
            EXPECT_FALSE(tvltest::ShowsTitleTips(grid)) << "a grid of the open ladder still shows title tips";
    tvltest::SaveScreenshot(dome, "open_windows_ladder_settings");
}

TEST_F(OpenWindows, EnterOnAPositionRowOpensTheMonitorOnItsSymbolAccountAndClass)
{
    OpenPositions();
    // The account is read from the row itself, so the conditions checked below are compared with
    // what the trader sees and not with a fixed name.
    const std::string acct = Rows()->data(Rows()->index(RowOf("IBM"), kAccountCol)).toString().toStdString();
    ASSERT_FALSE(acct.empty());
    ps->raise();
    ps->activateWindow();
    ps->View()->setFocus();
    ps->View()->selectRow(RowOf("IBM"));
    QApplication::processEvents();
    // Taken before Enter is pressed, for the same reason as in OpenMonitor: the window is
    // recognised by the rise in the count.
    const std::size_t before = global.CountOpenWindows(CSingleMonitorFrame::kWindowKind);
    QTest::keyClick(ps->View(), Qt::Key_Return);
    CSingleMonitorFrame* monitor = NewestMonitor(before);
    ASSERT_NE(monitor, nullptr) << "Enter opened no monitor";
    monitor->resize(1100, 300);

    // The trade list, with the row's account and symbol as one-value conditions, class E only.
    EXPECT_EQ(monitor->Model().CurrentList, tvl::monitor::kTrades);
    tvl::monitor::CTmFilter* filter = monitor->Filter();
    ASSERT_NE(filter, nullptr);
    // Conditions are kept by column id. In this trade list the symbol's id is 51, while the
    // open-orders filter in the restored-filter test keeps its symbol under 8.
    const CFilterItem* account = filter->Find(55);
    const CFilterItem* symbol = filter->Find(51);
    ASSERT_NE(account, nullptr) << "no account condition";
    ASSERT_NE(symbol, nullptr) << "no symbol condition";
    EXPECT_TRUE(account->HasValue(acct));
    EXPECT_TRUE(symbol->HasValue("IBM"));
    // Other check boxes of the window are passed over. For the four class boxes the comparison
    // gives the expected state: true for "Equity", false for "Options", "Futures" and "Forex".
    for (QCheckBox* box : monitor->findChildren<QCheckBox*>())
        if (box->text() == "Equity" || box->text() == "Options" || box->text() == "Futures" || box->text() == "Forex")
            EXPECT_EQ(box->isChecked(), box->text() == "Equity") << box->text().toStdString();
    // The header marks the account column and shows its condition.
    auto* header = static_cast<CTvlHeaderCtrl*>(monitor->View()->horizontalHeader());
    // The header counts by position and the filter by column id, so 55 is turned into a position
    // first; a negative result must not reach the header calls.
    const int column = monitor->Model().ColumnPosition(55);
    ASSERT_GE(column, 0);
    EXPECT_TRUE(header->GetFiltered(column));
    EXPECT_TRUE(header->GetItemText(column).contains(QString::fromStdString(acct)))
        << header->GetItemText(column).toStdString();
    tvltest::SaveScreenshot(monitor, "open_windows_monitor_for_position");
}

TEST_F(OpenWindows, RestoredFilterIsLoadedAgainWhenTheMonitorReopens)
{
    CSingleMonitorFrame* monitor = OpenMonitor();
    ASSERT_NE(monitor, nullptr);
    // The trader's filter file: open orders of MSFT.
    const std::string path = (dir.path() / "msft.flt").string();
    {
        auto item = std::make_unique<CFilterItem>();
        item->m_nKind = 3;
        item->AddValue("MSFT");
        // The filter takes ownership of the item here, so item is empty after this line.
        monitor->Filter()->AddCondition(8, std::move(item));
        ASSERT_TRUE(monitor->Filter()->WriteFile(path));
        // Emptied once the file is written, so that the MSFT condition found later can only have
        // come from the file.
        monitor->Filter()->RemoveAll();
    }
    // Box 1789 of the settings sheet on, then the file opened.
    bool sheetRan = false;
    // Arranged before the command runs, because the modal sheet holds RunCommand until it is
    // closed; the handler ticks the box and presses OK from inside that wait.
    WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* sheet) {
        sheetRan = true;
        auto* restore = FindCtrlAs<QCheckBox>(sheet, 1789);
        ASSERT_NE(restore, nullptr) << "no restore-filter box";
        // A click toggles, so it is made just when the box is off; clicking a ticked box would
        // switch the restoring off.
        if (!restore->isChecked())
            QTest::mouseClick(restore, Qt::LeftButton, {}, QPoint(6, restore->height() / 2));
        EXPECT_TRUE(restore->isChecked());
        QTest::mouseClick(FindCtrlAs<QPushButton>(sheet, IDOK), Qt::LeftButton);
    });
    monitor->RunCommand(tvl::monitor::cmd::Settings);
    // Shows that the handler met the sheet; otherwise the box might never have been looked at.
    ASSERT_TRUE(sheetRan);
    ASSERT_TRUE(monitor->Filter()->Load(path));

    // The pointer turns null when the frame is destroyed, so the wait below is for the end of the
    // window and not just for its disappearance from the screen. The settings are read after that.
    QPointer<CSingleMonitorFrame> guard(monitor);
    monitor->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000));
    const std::string& file = global.Windows().Layouts().m_strSettingsFile;
    // Both keys have to name the file, and they are read straight from the layout file, so this
    // half of the test does not depend on the reopening.
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "StartupFilter", "", file.c_str()), path);
    EXPECT_EQ(GetPrivateProfileString("SingleMonitor-0", "LastFilter", "", file.c_str()), path);

    CSingleMonitorFrame* again = OpenMonitor();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->Filter(), nullptr);
    // The file name and the condition are checked separately, since a monitor could remember the
    // name without having loaded what the file holds.
    EXPECT_EQ(again->Filter()->FileName(), path);
    const CFilterItem* symbol = again->Filter()->Find(8);
    ASSERT_NE(symbol, nullptr) << "the restored filter has no symbol condition";
    EXPECT_TRUE(symbol->HasValue("MSFT"));
    // The symbol heading carries its condition and shows it whole.
    QTest::qWait(300);
    auto* table = again->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    // Guards the loop: with no heading that contains MSFT, the width check would never run and the
    // test would pass without having compared anything.
    bool seen = false;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
        if (!heading.contains("MSFT"))
            continue;
        seen = true;
        // Eight pixels are kept beside the text, so a heading 100 pixels wide needs a section of
        // at least 108.
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(heading) + 8)
            << "the filtered heading \"" << heading.toStdString() << "\" is cut";
    }
    EXPECT_TRUE(seen) << "no heading shows the symbol condition";
    tvltest::SaveScreenshot(again, "open_windows_monitor_restored_filter");
}

TEST_F(OpenWindows, ChangeSelectedTradesOffersTheServersCommissionNames)
{
    CBaseCache* cache = global.ClientCache();
    // The schedules come from the server after start-up. The dialog is expected to list three of
    // them, so the test waits for as many before going on.
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapCommItems.size() >= 3; })) << "no commission schedules arrived";
    // A buy that trades at once, sent through the program's order gate as a window sends it.
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'E';
    order.Sym = "MSFT";
    order.Side = 'B';
    order.Qty = 100;
    order.Acct = "DEMO-MARGIN";
    order.Dest = "NYSE";
    order.PriceType = 5;
    // A buy's limit is the most it will pay; one this high leaves ample room above the market, so
    // the order does not rest unfilled.
    order.LmtPrice = 5000.0;
    order.Tif = 'D';
    // Cleared first, so that the last box quoted on failure belongs to this order; confirmations
    // are then answered Yes. An empty string from SendOrder means that the order was refused.
    answers.Clear();
    answers.SetDefault(IDYES);
    ASSERT_FALSE(global.SendOrder(order, frame, nullptr, 0).empty()) << "last box: " << answers.LastText();

    CSingleMonitorFrame* monitor = OpenMonitor();
    ASSERT_NE(monitor, nullptr);
    monitor->resize(1100, 300);
    QTabBar* tabs = monitor->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // The list's number serves as the tab's index, so the tabs have to stand in the order of those
    // numbers.
    tabs->setCurrentIndex(tvl::monitor::kTrades);
    QTableView* view = monitor->View();
    ASSERT_TRUE(PumpLive([&] { return view->model()->rowCount() > 0; })) << "no trade in the monitor";

    std::vector<std::string> offered;
    // The names are copied out while the dialog is up, since its box may be gone when they are
    // compared. The dialog is then rejected, so the trades are left as they were.
    WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* dlg) {
        if (auto* box = FindCtrlAs<QComboBox>(dlg, 1600))
            for (int i = 0; i < box->count(); ++i)
                offered.push_back(box->itemText(i).toStdString());
        tvltest::SaveScreenshot(dlg, "open_windows_change_trades");
        static_cast<QDialog*>(dlg)->reject();
    });
    // Selected in the same turn as the command: the list may take more of the order's updates
    // between two turns, and a selection made a turn before could be gone by the command.
    answers.Clear();
    view->selectRow(0);
    monitor->RunCommand(tvl::monitor::cmd::ChangeSelectedTrades);
    // Four is one leading entry and the three schedule names. It is an ASSERT because the lines
    // below index up to 3.
    ASSERT_EQ(offered.size(), 4u) << "the commission list holds " << offered.size() << " entries; last box: "
                                  << answers.LastText();
    EXPECT_EQ(offered[1], "STD");
    EXPECT_EQ(offered[2], "FUT");
    EXPECT_EQ(offered[3], "FX");
}

TEST_F(EquityDefaultDest, AHedgeMarkSendsItsOrderToTheDefaultEquityDestination)
{
    OpenPositions();
    const std::string acct = Rows()->data(Rows()->index(RowOf("IBM"), kAccountCol)).toString().toStdString();
    COptionsRiskFrame* risk = OpenRisk();
    ASSERT_NE(risk, nullptr);
    QTableView* list = risk->Window()->List();
    // A row matches on symbol and account together, as the same symbol may be held in several
    // accounts. The row is looked up again for the click, in case the list has changed since the
    // wait.
    auto riskRow = [&]() -> int {
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->data(list->model()->index(r, 0)).toString() == "IBM" &&
                list->model()->data(list->model()->index(r, 1)).toString().toStdString() == acct)
                return r;
        return -1;
    };
    ASSERT_TRUE(PumpLive([&] { return riskRow() >= 0; }, 8000)) << "no IBM group in the risk window";
    // Checks that the program has read the fixture's table, so that a wrong destination at the end
    // is not mistaken for a table that was never loaded.
    const CListExchInfo* star = global.FindListExchInfo("*", 'E');
    ASSERT_TRUE(star != nullptr && star->Dest == "CEDAR") << "the station's listing-exchange table was not read";

    CBaseCache* cache = global.ClientCache();
    // Looks for an IBM sale in the row's account, passing over empty entries. The order stays
    // owned by the cache, so the lambda is called afresh wherever the order is needed and its
    // pointer is not kept.
    auto hedge = [&]() -> const COrderUpdateItem* {
        for (auto& [key, o] : cache->m_mapOrdersE)
            if (o && o->Sym == "IBM" && o->Acct == acct && o->Side == 'S')
                return o.get();
        return nullptr;
    };
    answers.Clear();
    answers.SetDefault(IDYES);
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the list.
    const QRect cell = list->visualRect(list->model()->index(riskRow(), tvl::positions::kHedgeColumn));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(PumpLive([&] { return hedge() != nullptr; }, 8000))
        << "no hedge order reached the server; last box: " << answers.LastText();
    EXPECT_EQ(hedge()->Dest, star->Dest);
    tvltest::SaveScreenshot(risk, "open_windows_hedge");
}

namespace {

// A station that keeps the order windows of a link group apart ([OES-Misc] DisableSimLinking).
struct SimLinkingOff : OpenWindows {
    void SetUp() override
    {
        // Has to be in the file before the program starts; the test then confirms that the setting
        // was read.
        WritePrivateProfileString("OES-Misc", "DisableSimLinking", "1", ".\\$TvlLast.ini");
        OpenWindows::SetUp();
    }
};

} // namespace

// With the switch on, a Level 1 window's symbol does not move the Level 2 window of its link group,
// while a symbol from a window that takes no orders (the stock watch) still does.
TEST_F(SimLinkingOff, OrderWindowsOfALinkGroupDoNotPassSymbolsToEachOther)
{
    ASSERT_TRUE(global.GlobalSettings()->DisableSimLinking);
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32797));
    auto* l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    CBaseFrame* watch = nullptr;
    // The stock watch is recognised by its window kind and kept as a plain CBaseFrame, which is
    // enough for joining a link group and sending a symbol.
    for (CBaseFrame* f : global.m_FrameList)
        if (f->GetWindowKind() == 104)
            watch = f;
    ASSERT_NE(watch, nullptr) << "no stock watch opened";
    // All three windows share group 1, so the kind of the sending window is what differs between
    // the two broadcasts below.
    l1->SetLinkGroup(1);
    l2->SetLinkGroup(1);
    watch->SetLinkGroup(1);

    global.Frames().BroadcastLinkedSymbol("MSFT", "", 1, nullptr, l1, 0, 0, 0);
    // The condition is never true, so the event loop runs for the whole half second. Without it
    // the next check would pass simply because the symbol had had no time to arrive.
    PumpLive([] { return false; }, 500);
    EXPECT_NE(l2->LinkSymbol(), "MSFT") << "an order window's symbol reached another order window";
    // A second symbol keeps this broadcast apart from the first. Its arrival also shows that the
    // Level 2 window does listen to its group, so its silence before was due to the switch.
    global.Frames().BroadcastLinkedSymbol("IBM", "", 1, nullptr, watch, 0, 0, 0);
    EXPECT_TRUE(PumpLive([&] { return l2->LinkSymbol() == "IBM"; }, 5000))
        << "the stock watch's symbol did not reach the Level 2 window: '" << l2->LinkSymbol() << "'";
}
