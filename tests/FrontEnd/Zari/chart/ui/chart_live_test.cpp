// The chart window as a trader meets it, from Zari's own start-up against the test server program
// on 127.0.0.1: opened from the Windows menu, a symbol typed into its dialog, the bars of the reply
// on the chart, the last bar moved by the feed's trades, a digit key's interval and Page Up's older
// page on the wire, the five-minute bars on the chart.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/control/StudyParamsDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartAlertDlgs.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/ChartSettingsDlg.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QTimeEdit>
#include <QToolButton>
#include <QTabBar>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <sstream>
#include <string>

namespace {

using tvltest::PumpLive;

struct ChartLive : tvltest::LiveZariTest {
    ChartLive()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
        // The test server trades around the clock: charts of every hour, with the interval buttons
        // and the watermark.
        dir.write("$TvlDef.ini", "[StockChart-0]\nTimeRange=0\nIntervalBtns=1\nWatermark=1\n");
    }
    // The chart window opened from the menu's symbol dialog with "ibm" typed (a picture of the
    // dialog taken first when shot is given); null when none opened.
    tvl::chart::CChartFrame* OpenIbmChart(const char* shot = nullptr)
    {
        tvltest::RunModalCommand<tvl::chart::CEditChartDlg>(frame, 33394, [shot](tvl::chart::CEditChartDlg& dialog) {
            if (shot != nullptr)
                tvltest::SaveScreenshot(&dialog, shot);
            QTest::keyClicks(dialog.Edit(), "ibm");
            QTest::keyClick(dialog.Edit(), Qt::Key_Return);
        });
        return tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global);
    }
    // The chart requests (type 68) the server received, one frame a line.
    std::vector<std::string> ChartRequests() const
    {
        std::ifstream in(server.requestLog);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("68 ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // Opens a toolbar drop-down of the chart (40601 Actions, 40603 Chart) with a click and clicks
    // the entry of the command; `shot` names a picture of the open menu.
    void ClickDropDown(tvl::chart::CChartFrame* chart, int button, unsigned command, const std::string& shot = {})
    {
        auto* b = FindCtrlAs<QToolButton>(chart, button);
        ASSERT_NE(b, nullptr);
        bool clicked = false;
        std::function<void()> poll = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(20, poll);
                return;
            }
            QAction* hit = nullptr;
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == command)
                    hit = a;
            if (!shot.empty())
                tvltest::SaveScreenshot(menu, shot);
            EXPECT_NE(hit, nullptr) << "no entry for " << command;
            EXPECT_TRUE(hit && hit->isEnabled()) << command << " disabled";
            clicked = true;
            if (hit)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(hit).center());
            else
                menu->close();
        };
        QTimer::singleShot(0, poll);
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(PumpLive([&] { return clicked; }, 5000));
    }
    // Waits for the window-modal dialog of the class and drives it.
    template <class Dialog>
    void DriveDialog(const std::function<void(Dialog&)>& drive)
    {
        Dialog* dialog = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) != nullptr; }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        drive(*dialog);
    }
    bool Requested(const std::string& part) const
    {
        for (const auto& line : ChartRequests())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ChartLive, OpenedFromTheMenuChartsTheTypedSymbolAndFollowsItsTrades)
{
    auto* chart = OpenIbmChart("chart_symbol_dialog");
    ASSERT_NE(chart, nullptr);
    tvl::chart::CChartView* view = chart->View();
    IChartControl& control = view->Control();
    EXPECT_EQ(view->Symbol(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 0; }, 20000)) << "no bars reached the chart: " << ChartRequests().size() << " chart requests, data received "
        << view->DataReceived();
    // One-minute bars asked for: granularity 3, interval 1, a fresh load.
    EXPECT_TRUE(Requested("221=3~")) << (ChartRequests().empty() ? "" : ChartRequests().front());
    EXPECT_TRUE(Requested("222=1~"));
    EXPECT_TRUE(Requested("127==~"));
    EXPECT_EQ(control.SeriesPanel("IBM.close"), 0);
    EXPECT_EQ(control.ChartSymbol(), "IBM");
    EXPECT_GE(control.VisibleCount(), 1);
    EXPECT_EQ(control.LastVisible(), control.RecordCount());
    ASSERT_EQ(view->TabStrip()->count(), 1);
    EXPECT_EQ(view->TabStrip()->tabText(0), "IBM");

    // The feed's trades move the newest bar: its close follows the last trade.
    const int records = control.RecordCount();
    const int volume = view->LiveBar().Volume;
    ASSERT_TRUE(PumpLive([&] { return view->LiveBar().Volume != volume || control.RecordCount() != records; }, 20000))
        << "no trade reached the live bar";
    EXPECT_EQ(control.PointValue("IBM.close", control.RecordCount()), view->LiveBar().Close);
    chart->resize(900, 560);
    QTest::qWait(300);
    tvltest::SaveScreenshot(chart, "chart_window_live");

    // The digit 5 chooses 5-minute bars and loads them afresh.
    chart->activateWindow();
    QTest::keyClick(chart, Qt::Key_5);
    EXPECT_EQ(view->Interval(), 5);
    EXPECT_EQ(chart->IntervalCombo()->currentData().toInt(), 5);
    ASSERT_TRUE(PumpLive([&] { return Requested("222=5~"); }, 10000));
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 2 && view->DataReceived(); }, 20000));
    // The server's bars are five minutes apart now.
    EXPECT_NEAR((control.PointDate("IBM.close", 2) - control.PointDate("IBM.close", 1)) * 1440.0, 5.0, 0.01);
    QTest::qWait(300);
    tvltest::SaveScreenshot(chart, "chart_window_5min");

    // Page Up at the first bar asks for the page before it.
    control.HoldRange(true);
    control.SetFirstVisible(1);
    control.SetLastVisible(std::min(25, control.RecordCount()));
    control.HoldRange(false);
    QTest::keyClick(chart, Qt::Key_PageUp);
    ASSERT_TRUE(PumpLive([&] { return Requested("127=<~"); }, 10000));
    EXPECT_NE(chart->windowTitle().toStdString().find("5 Min [IBM]"), std::string::npos) << chart->windowTitle().toStdString();
}

TEST_F(ChartLive, TheToolbarMenusRunPercentModeSettingsAndChartFiles)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    chart->resize(900, 560);
    tvl::chart::CChartView* view = chart->View();
    IChartControl& control = view->Control();
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 0; }, 20000));
    const double price = control.PointValue("IBM.close", control.RecordCount());
    ASSERT_GT(price, 10.0);

    // Chart > Percent Change: the bars come again as change from the previous close.
    std::size_t sent = ChartRequests().size();
    ClickDropDown(chart, 40603, 40706, "chart_menu_chart");
    EXPECT_TRUE(view->PercentMode());
    ASSERT_TRUE(PumpLive([&] { return ChartRequests().size() > sent && control.RecordCount() > 0 && view->DataReceived(); }, 20000));
    const double pct = control.PointValue("IBM.close", control.RecordCount());
    EXPECT_LT(std::abs(pct), 50.0) << "price " << price << " drawn as " << pct;
    QTest::qWait(200);
    tvltest::SaveScreenshot(chart, "chart_window_percent");
    ClickDropDown(chart, 40603, 40706);
    EXPECT_FALSE(view->PercentMode());
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 0 && view->DataReceived(); }, 20000));

    // Actions > Chart Settings: a reversed time range is refused, the dialog stays; then a
    // setting taken over.
    ClickDropDown(chart, 40601, 59148, "chart_menu_actions");
    DriveDialog<tvl::chart::CChartSettingsDlg>([&](tvl::chart::CChartSettingsDlg& d) {
        tvltest::SaveScreenshot(&d, "chart_settings_dialog");
        d.Check(1216)->setChecked(true);
        d.StartTime()->setTime(QTime(16, 0));
        d.EndTime()->setTime(QTime(9, 30));
        QTest::mouseClick(FindCtrlAs<QWidget>(&d, 1), Qt::LeftButton);
        EXPECT_EQ(answers.LastText(), "Invalid range.");
        EXPECT_TRUE(d.isVisible());
        d.Check(1216)->setChecked(false);
        d.Check(1010)->setChecked(true);
        QTest::mouseClick(FindCtrlAs<QWidget>(&d, 1), Qt::LeftButton);
    });
    EXPECT_TRUE(view->Settings().ScrollNewBar);
    EXPECT_FALSE(view->Settings().TimeRange);

    // Actions > Save as Default: the template section and its chart file, confirmed.
    const std::size_t boxes = answers.Count();
    ClickDropDown(chart, 40601, 32862);
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > boxes; }, 5000));
    EXPECT_EQ(answers.LastText(), "The settings have been saved.");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "StockChart-0.scx"));
    EXPECT_EQ(GetPrivateProfileInt("StockChart-0", "ScrollNewBar", 0, ".\\$TvlDef.ini"), 1);

    // 15-minute bars saved as a chart file of the trader's own.
    chart->activateWindow();
    QTest::keyClick(chart, Qt::Key_8);
    ASSERT_TRUE(PumpLive([&] { return Requested("222=15~") && control.RecordCount() > 0 && view->DataReceived(); }, 20000));
    const std::string file = (dir.path() / "mine.scx").string();
    ClickDropDown(chart, 40601, 33287);
    DriveDialog<QFileDialog>([&](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(file));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(std::filesystem::exists(file));

    // Another symbol, then the file opened again: IBM on 15 minutes comes back, asked afresh.
    view->SetSymbol("MSFT", true);
    ASSERT_TRUE(PumpLive([&] { return control.ChartSymbol() == "MSFT"; }, 20000));
    sent = ChartRequests().size();
    ClickDropDown(chart, 40601, 33286);
    DriveDialog<QFileDialog>([&](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(file));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(view->Symbol(), "IBM");
    EXPECT_EQ(view->Interval(), 15);
    EXPECT_EQ(chart->IntervalCombo()->currentData().toInt(), 15);
    ASSERT_TRUE(PumpLive([&] { return ChartRequests().size() > sent && control.RecordCount() > 0; }, 20000));
    EXPECT_NE(ChartRequests().back().find("IBM"), std::string::npos) << ChartRequests().back();
    EXPECT_NE(ChartRequests().back().find("222=15~"), std::string::npos) << ChartRequests().back();
    QTest::qWait(200);
    tvltest::SaveScreenshot(chart, "chart_window_reopened");
}

TEST_F(ChartLive, ATypedLetterChangesTheSymbolAndTheTabMenuClosesAnotherTab)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    tvl::chart::CChartView* view = chart->View();
    ASSERT_TRUE(PumpLive([&] { return view->Control().RecordCount() > 0; }, 20000));
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    // "m" typed into the chart opens the symbol dialog with "M" and the caret after it.
    QTest::keyClick(view, Qt::Key_M);
    DriveDialog<tvl::chart::CEditChartDlg>([&](tvl::chart::CEditChartDlg& d) {
        EXPECT_EQ(d.Edit()->text(), "M");
        EXPECT_EQ(d.Edit()->cursorPosition(), 1);
        EXPECT_FALSE(d.Edit()->hasSelectedText()) << d.Edit()->selectedText().toStdString();
        QTest::keyClicks(d.Edit(), "sft");
        QTest::keyClick(d.Edit(), Qt::Key_Return);
    });
    ASSERT_TRUE(PumpLive([&] { return view->Control().ChartSymbol() == "MSFT" && view->TabStrip()->count() == 2; }, 20000))
        << view->Symbol() << " tabs " << view->TabStrip()->count() << " chart " << view->Control().ChartSymbol();
    QTabBar* tabs = view->TabStrip();
    ASSERT_EQ(tabs->tabText(0), "IBM");
    ASSERT_EQ(tabs->currentIndex(), 1);
    ASSERT_EQ(tabs->tabAt(tabs->tabRect(0).center()), 0) << tabs->tabRect(0).x() << "," << tabs->tabRect(0).width() << " bar " << tabs->width();
    // A right click on the IBM tab offers to close it.
    bool clicked = false;
    std::function<void()> poll = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            QTimer::singleShot(20, poll);
            return;
        }
        tvltest::SaveScreenshot(menu, "chart_tab_menu");
        QAction* close = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == 33174)
                close = a;
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close IBM");
        clicked = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    };
    QTimer::singleShot(0, poll);
    QContextMenuEvent right(QContextMenuEvent::Mouse, tabs->tabRect(0).center(), tabs->mapToGlobal(tabs->tabRect(0).center()));
    QApplication::sendEvent(tabs, &right);
    ASSERT_TRUE(PumpLive([&] { return clicked && tabs->count() == 1; }, 5000));
    EXPECT_EQ(tabs->tabText(0), "MSFT");
    EXPECT_EQ(view->Symbol(), "MSFT");
}

TEST_F(ChartLive, AChartActivatedWhileLinkingJoinsTheGroupAndFollowsItsSymbols)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    tvl::chart::CChartView* view = chart->View();
    ASSERT_TRUE(PumpLive([&] { return view->Control().RecordCount() > 0; }, 20000));

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    tvltest::TypeSymbol(symbol, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "MSFT"; }, 10000)) << l1->LinkSymbol();
    // Linking started in the Level 1 window; the chart activated then joins and shows MSFT.
    l1->OnFrameCommand(CBaseFrame::ID_START_LINKING);
    ASSERT_TRUE(global.Frames().m_bLinkingMode);
    const int group = l1->GetLinkGroup();
    ASSERT_GT(group, 0);
    EXPECT_EQ(chart->cursor().shape(), Qt::BitmapCursor) << "no linking pointer over the chart while linking";
    chart->raise();
    chart->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return chart->GetLinkGroup() == group; }, 5000)) << "the chart did not join";
    EXPECT_EQ(view->Symbol(), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return view->Control().ChartSymbol() == "MSFT"; }, 20000));
    EXPECT_NE(chart->windowTitle().toStdString().find(" - (" + std::to_string(group) + ")"), std::string::npos)
        << chart->windowTitle().toStdString();
    global.Frames().StopLinking();
    EXPECT_NE(chart->cursor().shape(), Qt::BitmapCursor) << "the linking pointer stayed over the chart";

    // A symbol typed into the Level 1 window reaches the chart of its group.
    l1->raise();
    l1->activateWindow();
    tvltest::TypeInto(symbol, "AAPL");
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(PumpLive([&] { return view->Symbol() == "AAPL"; }, 10000)) << view->Symbol();

    // Made the link target (the window command 59157, as "LinkTarget" 1 in its section), the chart
    // takes a symbol sent outside its group and passes it on to its own group.
    chart->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    ASSERT_EQ(global.Frames().m_pFollowAllWnd, chart);
    global.Frames().BroadcastLinkedSymbol("XOM", "", 0, nullptr, nullptr, 0, 0.0, 0);
    EXPECT_TRUE(PumpLive([&] { return view->Symbol() == "XOM"; }, 10000)) << view->Symbol();
    EXPECT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "XOM"; }, 10000)) << "the group got " << l1->LinkSymbol();
    // Its place in the section: LinkTarget, with the link group and the snap keys beside it.
    chart->SaveSettings(3);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileInt("StockChart-3", "LinkTarget", 0, file.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileInt("StockChart-3", "LinkGroup", 0, file.c_str()), group);

    // The other way: with time and sales the link target, the chart activated gives it its symbol.
    chart->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    ASSERT_NE(global.Frames().m_pFollowAllWnd, chart) << "the chart stayed the link target";
    auto* tas = tvltest::OpenFromMenu<tvl::tas::CTasFrame>(frame, global, 32808);
    ASSERT_NE(tas, nullptr);
    tas->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    ASSERT_EQ(global.Frames().m_pFollowAllWnd, tas);
    chart->raise();
    chart->activateWindow();
    EXPECT_TRUE(PumpLive([&] { return tas->RootSymbol() == "XOM"; }, 5000)) << "the target shows " << tas->RootSymbol();
}

// A starting layout with a chart window, and a second layout without one.
struct ChartLayoutsLive : ChartLive {
    void SetUp() override
    {
        dir.write("Layouts/Start.lyt", "[Zari]\nOpenApps=162\n");
        dir.write("Layouts/One.lyt", "[Zari]\nOpenApps=\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
        ASSERT_TRUE(WritePrivateProfileString("", "LayoutButtons", ".\\Layouts\\Start.lyt,.\\Layouts\\One.lyt",
                                              ".\\$TvlGlobal.ini"));
        ChartLive::SetUp();
    }
};

TEST_F(ChartLayoutsLive, ASavedLayoutBringsTheChartBackWithItsSymbolIntervalAndTabs)
{
    // The layout's chart has no chart file yet: it asks for a symbol.
    tvl::chart::CChartFrame* chart = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (chart = tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global)) != nullptr; }, 20000));
    DriveDialog<tvl::chart::CEditChartDlg>([&](tvl::chart::CEditChartDlg& d) {
        QTest::keyClicks(d.Edit(), "ibm");
        QTest::keyClick(d.Edit(), Qt::Key_Return);
    });
    ASSERT_TRUE(PumpLive([&] { return chart->View()->Control().RecordCount() > 0; }, 20000));
    chart->View()->SetSymbol("MSFT", false);
    ASSERT_TRUE(PumpLive([&] { return chart->View()->Control().ChartSymbol() == "MSFT"; }, 20000));
    chart->activateWindow();
    QTest::keyClick(chart, Qt::Key_8);
    ASSERT_TRUE(PumpLive([&] { return Requested("222=15~") && chart->View()->Control().RecordCount() > 100; }, 20000));
    const std::string section = chart->m_strSection;
    const int shown = chart->View()->Control().VisibleCount();
    ASSERT_GT(shown, 10);

    // Save Layout writes the window's section and its chart file under the layout's name.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32827));
    const std::string number = section.substr(section.find('-'));
    ASSERT_TRUE(PumpLive([&] { return std::filesystem::exists(dir.path() / ("Start" + number + ".scx")); }, 10000))
        << "no Start" << number << ".scx: " << [&] { std::string all; for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) all += e.path().filename().string() + " "; return all; }() << " layout " << global.Windows().Layouts().CurrentLayout() << " box " << answers.LastText();
    // Another layout, and back: the chart comes back on MSFT at 15 minutes with both tabs.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33444));
    auto* bar = frame->findChild<tvl::windows::CLayoutsBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpLive([&] { return bar->Button(1) != nullptr; }));
    QTest::mouseClick(bar->Button(1), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global) == nullptr; }, 10000));
    QTest::mouseClick(bar->Button(0), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return (chart = tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global)) != nullptr; }, 10000));
    EXPECT_TRUE(PumpLive([&] { return chart->View()->Control().RecordCount() > 100; }, 20000));
    // The reopened chart shows as many bars as it did (and the bars the feed started since).
    EXPECT_GE(chart->View()->Control().VisibleCount(), shown);
    EXPECT_LE(chart->View()->Control().VisibleCount(), shown + 2);
    EXPECT_EQ(chart->View()->Symbol(), "MSFT");
    EXPECT_EQ(chart->View()->Interval(), 15);
    ASSERT_EQ(chart->View()->TabStrip()->count(), 2);
    EXPECT_EQ(chart->View()->TabStrip()->tabText(0), "IBM");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the reopened chart asked for a symbol";
    QTest::qWait(200);
    tvltest::SaveScreenshot(chart, "chart_layout_reopened");
}

// Charts that show the trader's executions.
struct ChartExecutionsLive : ChartLive {
    ChartExecutionsLive() { dir.write("$TvlDef.ini", "[StockChart-0]\nTimeRange=0\nShowExes=1\n"); }
};

TEST_F(ChartExecutionsLive, ABuyThatFillsIsMarkedOnItsBar)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    IChartControl& control = chart->View()->Control();
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 0; }, 20000));

    // A marketable buy of 100 IBM sent from a Level 1 window.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    const double limit = l1->Row().Quote->AskPrice + 1.00;
    tvltest::FillLevelOneTicket(l1);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", limit);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    const auto marked = [&] {
        for (int n = 1; n < 20; ++n)
            if (control.ObjectKind("Trade_" + std::to_string(n)) >= 0)
                return true;
        return false;
    };
    ASSERT_TRUE(PumpLive(marked, 20000)) << "no execution mark on the chart";
    chart->resize(900, 560);
    QTest::qWait(200);
    tvltest::SaveScreenshot(chart, "chart_window_execution");
}

// The station's hotkeys: F9 zooms the chart in, F10 out.
struct ChartHotkeysLive : ChartLive {
    void SetUp() override
    {
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78, int('(')}, {0x79, int(')')}}));
        ChartLive::SetUp();
    }
};

TEST_F(ChartHotkeysLive, TheHotkeyTableZoomsTheChart)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    IChartControl& control = chart->View()->Control();
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 60; }, 20000));
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    chart->View()->setFocus();
    const int shown = control.VisibleCount();
    QTest::keyClick(chart->View(), Qt::Key_F9);
    EXPECT_LT(control.VisibleCount(), shown) << "F9 did not zoom in";
    const int zoomed = control.VisibleCount();
    QTest::keyClick(chart->View(), Qt::Key_F10);
    EXPECT_GT(control.VisibleCount(), zoomed) << "F10 did not zoom out";
}

// Studies, drawings and line alerts as a trader sets them up on a live chart.
struct ChartStudiesLive : ChartLive {
    // Clicks the entry of `command` in the open popup menu, going into a submenu by hovering
    // over it first; false when no open menu holds it.
    bool ClickOpenMenuEntry(unsigned command, const std::string& shot = {})
    {
        QMenu* menu = nullptr;
        if (!PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 5000))
            return false;
        for (int depth = 0; depth < 3; ++depth) {
            QAction* sub = nullptr;
            for (QAction* a : menu->actions()) {
                if (!a->menu() && a->data().toUInt() == command) {
                    if (!shot.empty())
                        tvltest::SaveScreenshot(menu, shot);
                    EXPECT_TRUE(a->isEnabled()) << command << " disabled";
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return true;
                }
                if (a->menu())
                    for (QAction* inner : a->menu()->actions())
                        if (inner->data().toUInt() == command)
                            sub = a;
            }
            if (sub == nullptr)
                return false;
            QTest::mouseMove(menu, menu->actionGeometry(sub).center());
            QMenu* next = sub->menu();
            if (!PumpLive([&] { return next->isVisible(); }, 3000))
                menu->setActiveAction(sub);
            if (!PumpLive([&] { return next->isVisible(); }, 3000))
                return false;
            menu = next;
        }
        return false;
    }
};

TEST_F(ChartStudiesLive, AStudyFromTheComboAndALineWhoseAlertTheFeedCrosses)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    chart->resize(900, 600);
    tvl::chart::CChartView* view = chart->View();
    auto& control = static_cast<CChartControl&>(view->Control());
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 30; }, 20000));

    // The study combo lists the control's studies after the volume; the trader picks the simple
    // average with the arrow key and sets its periods in the study's dialog.
    QComboBox* studies = chart->StudyCombo();
    ASSERT_GT(studies->count(), 10);
    EXPECT_EQ(studies->itemText(0), "Volume");
    EXPECT_EQ(studies->itemText(1), "Simple Moving Average");
    studies->setFocus();
    QTest::keyClick(studies, Qt::Key_Down);
    DriveDialog<tvl::chart::CStudyParamsDlg>([](tvl::chart::CStudyParamsDlg& dialog) {
        dialog.PeriodBox()->selectAll();
        QTest::keyClicks(dialog.PeriodBox(), "5");
        QTest::keyClick(dialog.PeriodBox(), Qt::Key_Return);
    });
    ASSERT_TRUE(PumpLive([&] { return !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(control.SeriesPanel("Simple Moving Average"), 0);
    const int n = control.RecordCount();
    double sum = 0;
    for (int i = n - 4; i <= n; ++i)
        sum += control.PointValue("IBM.close", i);
    EXPECT_NEAR(control.PointValue("Simple Moving Average", n), sum / 5, 1e-6);

    // A horizontal line from the Chart menu's drawing tools, put at the last price.
    auto* chartButton = FindCtrlAs<QToolButton>(chart, 40603);
    ASSERT_NE(chartButton, nullptr);
    bool picked = false;
    QTimer::singleShot(0, [&] { picked = ClickOpenMenuEntry(tvl::chart::ID_TOOL_HORIZONTAL, "chart_drawing_menu"); });
    QTest::mouseClick(chartButton, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return picked; }, 10000)) << "no Horizontal entry under the Chart menu";
    control.Flush();
    QCPAxisRect* prices = control.PanelRect(0);
    QCPAxis* axis = prices->axis(QCPAxis::atRight);
    const double last = control.PointValue("IBM.close", control.RecordCount());
    const QPoint at(prices->left() + prices->width() / 2, static_cast<int>(axis->coordToPixel(last)));
    QTest::mouseClick(control.Plot(), Qt::LeftButton, {}, at);
    ASSERT_EQ(control.ObjectKind("Horizontal"), tvl::chart::kHorizontalLine);

    // Its alert: a click selects the line once it is drawn, its menu's alert settings watch the
    // close both ways.
    // The feed's new quotes may have moved the scale since: the line is clicked where it stands now.
    QTest::qWait(200);
    control.Flush();
    double lineValue = last;
    for (const auto& o : control.Model().Objects())
        if (o.name == "Horizontal")
            lineValue = o.value1;
    const QPoint on(at.x(), static_cast<int>(axis->coordToPixel(lineValue)));
    QTest::mouseClick(control.Plot(), Qt::LeftButton, {}, on);
    ASSERT_EQ(control.SelectedObject(), "Horizontal");
    bool asked = false;
    QTimer::singleShot(0, [&] { asked = ClickOpenMenuEntry(tvl::chart::ID_ALERT_SETTINGS, "chart_line_menu"); });
    QTest::mouseClick(control.Plot(), Qt::RightButton, {}, on);
    ASSERT_TRUE(PumpLive([&] { return asked; }, 10000)) << "no alert entry in the line's menu";
    DriveDialog<tvl::chart::CChartAlertDlg>([](tvl::chart::CChartAlertDlg& dialog) {
        const int close = dialog.SourceList()->findText("IBM.CLOSE");
        ASSERT_GE(close, 0);
        dialog.SourceList()->setCurrentIndex(close);
        QTest::mouseClick(dialog.Check(1012), Qt::LeftButton);
        QTest::mouseClick(dialog.Check(1013), Qt::LeftButton);
        tvltest::SaveScreenshot(&dialog, "chart_alert_dialog");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(PumpLive([&] { return !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(control.LineAlertSource("Horizontal"), "IBM.CLOSE");
    EXPECT_EQ(control.LineAlertFlags("Horizontal"), 3);

    // The feed's trades cross the line: the alert window comes up without taking the focus.
    ASSERT_TRUE(PumpLive([&] { return view->AlertWindow("Horizontal") != nullptr; }, 90000))
        << "the close never crossed " << control.Model().Objects().at(0).value1;
    tvl::chart::CChartTriggeredDlg* fired = view->AlertWindow("Horizontal");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fired));
    EXPECT_EQ(fired->windowTitle(), "IBM.CLOSE");
    EXPECT_FALSE(fired->ShownValue().isEmpty());
    QTest::qWait(300);
    tvltest::SaveScreenshot(chart, "chart_study_and_line");
    tvltest::SaveScreenshot(fired, "chart_alert_fired");

    // The chart window closes and takes its alert window along.
    QPointer<tvl::chart::CChartTriggeredDlg> guard = fired;
    chart->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 5000)) << "the alert window outlived its chart";
}

} // namespace

// The chart's history agrees with the quotes: today's one-minute bars stay inside the day's range
// that Level 1 shows, and a five-minute bar is the sum of the minutes inside it.
TEST_F(ChartLive, TheHistoryStaysInsideTheDaysRangeAndFiveMinutesHoldTheirMinutes)
{
    auto* chart = OpenIbmChart();
    ASSERT_NE(chart, nullptr);
    tvl::chart::CChartView* view = chart->View();
    IChartControl& control = view->Control();
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 30 && view->DataReceived(); }, 20000)) << "no bars";
    const CQuoteInfo* quote = global.ClientCache()->FindStreamedQuote("IBM", '*');
    ASSERT_NE(quote, nullptr);
    ASSERT_GT(quote->HighPrice, 0.0);
    struct Bar {
        double date, high, low;
    };
    auto bars = [&] {
        std::vector<Bar> out;
        // The newest record is the live bar the chart builds from the trades.
        for (int r = 1; r < control.RecordCount(); ++r)
            out.push_back({control.PointDate("IBM.close", r), control.PointValue("IBM.high", r), control.PointValue("IBM.low", r)});
        return out;
    };
    // The bars of an interval chosen with its digit key, once loaded.
    auto load = [&](Qt::Key key, int minutes) {
        chart->activateWindow();
        QTest::keyClick(chart, key);
        EXPECT_TRUE(PumpLive([&] {
            return control.RecordCount() > 3 && view->DataReceived() &&
                   std::abs((control.PointDate("IBM.close", 2) - control.PointDate("IBM.close", 1)) * 1440.0 - minutes) < 0.01;
        }, 20000)) << minutes << "-minute bars did not load";
        return bars();
    };
    // Both lengths taken while the server's day stood still (a new high or low moves the minute that
    // prints it), else taken again: the minutes are asked for on both sides of the five-minute bars,
    // and the two answers must agree. The cached quote's range alone cannot tell, as it follows the
    // server's only as fast as the quotes arrive.
    // Those of the last quarter hour still bend to the price, and are not compared.
    auto sameBars = [](const std::vector<Bar>& a, const std::vector<Bar>& b) {
        if (a.empty() || b.empty())
            return false;
        const double settled = std::max(a.back().date, b.back().date) - 15.0 / 1440.0;
        auto older = [&](const std::vector<Bar>& v) {
            std::vector<Bar> out;
            for (const Bar& x : v)
                if (x.date <= settled)
                    out.push_back(x);
            return out;
        };
        const std::vector<Bar> x = older(a), y = older(b);
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].date != y[i].date || x[i].high != y[i].high || x[i].low != y[i].low)
                return false;
        return true;
    };
    // The quote's day is the clock's local day when the minutes were asked (the minutes asked reach
    // back into yesterday). A chart date's whole part turns at noon, so a bar's calendar day is the
    // whole part half a day on. Until two of the day's minutes are over the newest record (the live
    // bar, not read) may be its only one: the minutes are asked once two are, and asked again when
    // midnight passed while they were loading.
    auto dayOf = [](double date) { return std::floor(date + 0.5); };
    auto clockDay = [&] {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        return dayOf(control.MakeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec));
    };
    auto waitForMinutesOfToday = [] {
        for (;;) {
            const std::time_t now = std::time(nullptr);
            std::tm tm{};
            localtime_r(&now, &tm);
            if (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec >= 122)  // 00:01 is over, with a margin
                return;
            QTest::qWait(500);
        }
    };
    std::vector<Bar> minutes = bars(), fives;
    double today = 0.0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        waitForMinutesOfToday();
        const double askedOn = clockDay();
        const std::vector<Bar> before = attempt == 0 ? minutes : load(Qt::Key_1, 1);
        fives = load(Qt::Key_5, 5);
        minutes = load(Qt::Key_1, 1);
        today = clockDay();
        if (today == askedOn && sameBars(before, minutes))
            break;
    }
    int ofToday = 0;
    for (const Bar& b : minutes)
        if (dayOf(b.date) == today) {
            ++ofToday;
            EXPECT_LE(b.high, quote->HighPrice + 1e-9) << "a minute above the day's high";
            EXPECT_GE(b.low, quote->LowPrice - 1e-9) << "a minute below the day's low";
        }
    EXPECT_GT(ofToday, 0);
    int checked = 0;
    for (const Bar& f : fives) {
        // Bars of the last quarter hour still bend to the price.
        if (f.date > minutes.back().date - 15.0 / 1440.0)
            continue;
        double high = 0.0, low = 1e300;
        int in = 0;
        for (const Bar& m : minutes)
            if (m.date >= f.date - 1e-7 && m.date < f.date + 5.0 / 1440.0 - 1e-7) {
                high = std::max(high, m.high);
                low = std::min(low, m.low);
                ++in;
            }
        if (in != 5)
            continue;
        EXPECT_NEAR(f.high, high, 1e-9) << "a five-minute bar against the minutes inside it";
        EXPECT_NEAR(f.low, low, 1e-9);
        ++checked;
    }
    EXPECT_GT(checked, 2) << minutes.size() << " minutes, " << fives.size() << " five-minute bars";
    chart->resize(900, 560);
    QTest::qWait(300);
    EXPECT_FALSE(tvltest::SaveScreenshot(chart, "chart_history_5min").empty());
}
