// The top-ten window as a trader meets it in Zari against the test server program on 127.0.0.1:
// opened from the menu, a list chosen in the list dialog, twenty ranked rows with their quotes, the
// server's re-rankings followed, another list by its menu command, and the choice kept at closing.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "gui/controls/CheckListBox.h"
#include "gui/payload/DragAndDropInfo.h"
#include "FrontEnd/Zari/shell/windowhosts/StockWatchHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using tvl::quotelists::CSelectTopTenDlg;
using tvl::quotelists::CTopTenFrame;

struct TopTenLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
};

int QuotedRows(CTopTenFrame* tt)
{
    int n = 0;
    for (int i = 0; i < tt->List().Count(); ++i)
        if (tt->List().Row(i)->Quote && !tt->List().Row(i)->GetText(CSwRow::tLast).empty())
            ++n;
    return n;
}

} // namespace

TEST_F(TopTenLive, AChosenListRanksItsRowsFollowsReRankingsAndIsKept)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32854)) << "no enabled top ten command in the menus";
    CTopTenFrame* tt = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<CTopTenFrame>(global)) != nullptr; }));
    tt->resize(620, 460);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tt));
    EXPECT_TRUE(tt->ListKey().empty()) << "a new window shows no list";
    // It says where a list is chosen instead of sitting empty.
    EXPECT_NE(tt->View()->Hint().toStdString().find("Choose List"), std::string::npos) << tt->View()->Hint().toStdString();
    EXPECT_FALSE(tvltest::SaveScreenshot(tt, "topten_live_no_list").empty());

    // Space opens the list dialog: a kind without a market is refused, then Most Active in the US.
    QTest::keyClick(tt->View()->viewport(), Qt::Key_Space);
    CSelectTopTenDlg* dlg = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (dlg = FindCtrlAs<CSelectTopTenDlg>(tt, 328)) != nullptr && dlg->isVisible(); }, 3000));
    auto* kind = FindCtrlAs<QComboBox>(dlg, 1221);
    auto* market = FindCtrlAs<QComboBox>(dlg, 1027);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentIndex(), 1);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible()) << "a list without a market is refused";
    EXPECT_EQ(answers.LastText(), LoadResString(6043));
    market->setFocus();
    QTest::keyClick(market, Qt::Key_Down);
    ASSERT_EQ(market->currentText(), "US");
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    ASSERT_TRUE(tvltest::PumpLive([&] { return tt->ListKey() == ">ACT"; }, 3000));
    EXPECT_TRUE(tt->View()->Hint().isEmpty()) << "a chosen list needs no hint";
    EXPECT_NE(tt->windowTitle().toStdString().find("(US "), std::string::npos) << tt->windowTitle().toStdString();

    // Twenty ranked rows, each once, each with its live quote.
    ASSERT_TRUE(tvltest::PumpLive([&] { return tt->Ranking().Shown().size() == 20u; }, 15000)) << "no ranking arrived";
    const std::set<std::string> distinct(tt->Ranking().Shown().begin(), tt->Ranking().Shown().end());
    EXPECT_EQ(distinct.size(), 20u);
    ASSERT_TRUE(tvltest::PumpLive([&] { return QuotedRows(tt) == 20; }, 15000)) << QuotedRows(tt) << " rows quoted";
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tt->List().Row(i)->SymbolKey, tt->Ranking().Shown()[static_cast<std::size_t>(i)]) << i;
    // Column 17 shows a traded row's last trade (size and price), as the top ten's own cell.
    EXPECT_TRUE(tvltest::PumpLive([&] {
        for (int i = 0; i < 20; ++i)
            if (!tvl::quotelists::SwCellText(*tt->List().Row(i), 17, tt->Settings()).empty())
                return true;
        return false;
    }, 15000)) << "no row shows its last trade in column 17";
    tvltest::PumpLive([] { return false; }, 400);
    EXPECT_FALSE(tvltest::SaveScreenshot(tt, "topten_live").empty());

    // The list's menu previews the rows as they would print.
    {
        QAction* preview = nullptr;
        for (QAction* a : tt->menuBar()->findChildren<QAction*>())
            if (a->property("cmdId").toUInt() == CTopTenFrame::ID_PRINT_PREVIEW)
                preview = a;
        ASSERT_NE(preview, nullptr) << "no Print Preview in the window's menu";
        tvltest::ModalCloser closer("topten_print_preview");
        preview->trigger();
        EXPECT_EQ(closer.seen, "QPrintPreviewDialog");
    }

    // A click selects a row; its drag carries the symbol (a stock is its own underlying).
    QTest::mouseClick(tt->View()->viewport(), Qt::LeftButton, {}, tt->View()->RowRect(3).center());
    ASSERT_EQ(tt->View()->Selected(), 3);
    CDragAndDropInfo info;
    ASSERT_TRUE(info.DecodeFixString(tt->View()->DragPayload()));
    EXPECT_EQ(info.m_lstFirst, std::vector<std::string>{tt->Ranking().Shown()[3]});
    EXPECT_EQ(info.m_lstSecond, info.m_lstFirst);
    // The heading stands in for the title bar: a right click there opens the window menu.
    QWidget* heading = tt->View()->Header()->viewport();
    QTest::mousePress(heading, Qt::RightButton, {}, QPoint(20, 5));
    QTest::mouseRelease(heading, Qt::RightButton, {}, QPoint(20, 5));
    QMenu* menu = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000));
    bool choose = false;
    for (QAction* a : menu->findChildren<QAction*>())
        choose = choose || a->property("cmdId").toUInt() == CTopTenFrame::ID_CHOOSE_LIST;
    EXPECT_TRUE(choose);
    menu->close();

    // Net change up by its menu command: the rows follow the server's re-rankings of that list.
    ASSERT_TRUE(tt->RunCommand(CTopTenFrame::kListCommands[0][1]));
    ASSERT_EQ(tt->ListKey(), ">NCU");
    ASSERT_TRUE(tvltest::PumpLive([&] { return !tt->Ranking().Shown().empty(); }, 15000));
    const std::vector<std::string> first = tt->Ranking().Shown();
    ASSERT_TRUE(tvltest::PumpLive([&] { return tt->Ranking().Shown() != first; }, 30000)) << "no re-ranking arrived";
    for (int i = 0; i < static_cast<int>(tt->Ranking().Shown().size()); ++i)
        EXPECT_EQ(tt->List().Row(i)->SymbolKey, tt->Ranking().Shown()[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(tvltest::PumpLive([&] { return QuotedRows(tt) == static_cast<int>(tt->Ranking().Shown().size()); }, 15000));

    // The settings dialog: finite marks with no duration are refused, one second is kept as 2; the
    // change column hidden, the open column shown.
    ASSERT_TRUE(tt->RunCommand(CTopTenFrame::ID_SETTINGS));
    QDialog* settings = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (settings = FindCtrlAs<QDialog>(tt, 251)) != nullptr && settings->isVisible(); }, 3000));
    auto* finite = FindCtrlAs<QComboBox>(settings, 1070);
    finite->setFocus();
    QTest::keyClick(finite, Qt::Key_Down);
    ASSERT_EQ(finite->currentIndex(), 1);
    QTest::mouseClick(FindCtrlAs<QPushButton>(settings, 1), Qt::LeftButton);
    EXPECT_TRUE(settings->isVisible()) << "a finite mark of no duration is refused";
    EXPECT_EQ(answers.LastText(), LoadResString(6258));
    auto* duration = FindCtrlAs<QLineEdit>(settings, 1525);
    QTest::mouseClick(FindCtrlAs<QToolButton>(settings, 1113), Qt::LeftButton);
    EXPECT_EQ(duration->text(), "1") << "the spin's up arrow";
    auto* cols = FindCtrlAs<CCheckListBox>(settings, 1033);
    ASSERT_EQ(cols->GetCount(), 31);
    cols->SetCheck(2, false);
    cols->SetCheck(10, true);
    cols->SetCheck(12, true); // the indicator column
    tvltest::SaveScreenshot(settings, "topten_settings");
    QTest::mouseClick(FindCtrlAs<QPushButton>(settings, 1), Qt::LeftButton);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    ASSERT_TRUE(tvltest::PumpLive([&] { return GetPrivateProfileString(tt->SectionName().c_str(), "HiliteDuration", "", file.c_str()) == "2"; }, 3000));
    EXPECT_EQ(GetPrivateProfileString(tt->SectionName().c_str(), "FiniteHilite", "", file.c_str()), "1");
    const std::string widths = GetPrivateProfileString(tt->SectionName().c_str(), "ColWidths", "", file.c_str());
    std::istringstream in(widths);
    std::vector<int> w;
    for (int v; in >> v;)
        w.push_back(v);
    ASSERT_GE(w.size(), 11u) << widths;
    EXPECT_EQ(w[2], 0) << "the change column hidden";
    EXPECT_EQ(w[10], 70) << "the open column shown at 70";

    // Closed by the trader: the choice becomes the template of new top-ten windows.
    tt->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<CTopTenFrame>(global) == nullptr; }, 3000));
    EXPECT_EQ(GetPrivateProfileString("TopTen-0", "SearchType", "", file.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("TopTen-0", "MarketSearch", "", file.c_str()), "7");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32854));
    ASSERT_TRUE(tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<CTopTenFrame>(global)) != nullptr; }));
    EXPECT_TRUE(tvltest::PumpLive([&] { return tt->ListKey() == ">NCU" && !tt->Ranking().Shown().empty(); }, 15000))
        << "a new window opens on the kept list";
}

// The selected row is filled in the look's selection colour while the window is the active one, also when
// the stock watch's [General] RowHilite asks for a frame; in an inactive window it looks unselected.
TEST_F(TopTenLive, TheSelectedRowIsFilledOnlyWhileTheWindowIsActive)
{
    for (int rowHilite : {0, 1}) {
        SCOPED_TRACE(rowHilite);
        global.GlobalSettings()->RowHilite = rowHilite;
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32854));
        CTopTenFrame* tt = nullptr;
        ASSERT_TRUE(tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<CTopTenFrame>(global)) != nullptr; }));
        tt->resize(620, 460);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tt));
        tt->activateWindow();
        ASSERT_TRUE(tvltest::PumpLive([&] { return QApplication::activeWindow() == tt; }, 3000));
        auto* v = tt->View();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(2).center());
        ASSERT_EQ(v->Selected(), 2);
        const QColor highlight(0, 114, 198); // the skin's selection blue, as every list of the look
        const std::uint32_t first = tt->Settings().FirstColor;
        const QColor rowBack(int(first & 0xFF), int((first >> 8) & 0xFF), int((first >> 16) & 0xFF));
        EXPECT_EQ(QColor(v->PaintRow(2).pixel(20, v->RowHeight() / 2)), highlight) << "the active window's selected row";
        frame->activateWindow();
        ASSERT_TRUE(tvltest::PumpLive([&] { return QApplication::activeWindow() == frame; }, 3000));
        EXPECT_EQ(v->Selected(), 2);
        EXPECT_EQ(QColor(v->PaintRow(2).pixel(20, v->RowHeight() / 2)), rowBack) << "an inactive window shows no selection";
        tt->close();
        ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<CTopTenFrame>(global) == nullptr; }, 3000));
    }
    global.GlobalSettings()->RowHilite = 0;
}

// A window brought back from its own section takes its frame keys: one saved on top is on top.
TEST_F(TopTenLive, AWindowSavedOnTopComesBackOnTop)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("TopTen-3", "Topmost", "1", file.c_str());
    tvl::windows::CWindowArgs args;
    args.Kind = tvl::quotelists::CTopTenFrame::kWindowKind;
    args.SectionNumber = 3;
    args.Restore = true;
    QPointer<CBaseFrame> tt = tvl::windowhosts::CreateLiveTopTen(global, args);
    ASSERT_NE(tt, nullptr);
    tt->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tt));
    EXPECT_TRUE(tt->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "a saved topmost window is not on top";
    tt->close();
    PumpLive([&] { return tt.isNull(); }, 3000);
}
