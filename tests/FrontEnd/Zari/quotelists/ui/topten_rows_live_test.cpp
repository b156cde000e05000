// Rows of Zari's top-ten window against the test server: the drag carries every selected symbol,
// with list order entry on a Buy opens the prepared-order list of them all, a double click its window.
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"
#include "FrontEnd/Zari/quotelists/ui/TtSettingsDlg.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tvl::quotelists::CTopTenFrame;

// Starts Zari with the /ListOE argument and gives the tests a top-ten window whose rows 1 to 3 are
// selected. Fixtures derived from it write their ini values first and call this SetUp last, so the
// values are on disk before the program starts. OpenWithThreeSelected returns null as soon as a
// step fails or times out, so a test has to check the pointer before using it.
struct TopTenRowsLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // Both members are set before the base SetUp runs, because that call is what uses them.
        needsCache = true;
        extraArgs = {"/ListOE"};
        tvltest::LiveZariTest::SetUp();
    }
    // A ranked, quoted list with rows 1 to 3 selected by a click and two Ctrl-clicks.
    CTopTenFrame* OpenWithThreeSelected()
    {
        if (!tvltest::ClickMenuCommand(frame, 32854))
            return nullptr;
        CTopTenFrame* tt = nullptr;
        // The lambda stores the frame it finds in tt, so a successful wait also means that tt is
        // not null.
        if (!tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<CTopTenFrame>(global)) != nullptr; }))
            return nullptr;
        tt->resize(620, 460);
        (void)QTest::qWaitForWindowExposed(tt);
        tt->RunCommand(CTopTenFrame::kListCommands[0][0]);
        // Row numbers start at 0, so rows 1 to 3 need a ranking of at least four entries. The size
        // is tested first, which keeps Row(i) from being asked for a row that is not there yet.
        // Row 0 may still lack its quote.
        if (!tvltest::PumpLive([&] {
                if (tt->Ranking().Shown().size() < 4u)
                    return false;
                for (int i = 1; i <= 3; ++i)
                    if (!tt->List().Row(i)->Quote)
                        return false;
                return true;
            }, 15000))
            return nullptr;
        auto* v = tt->View();
        // The plain click starts the selection at row 1 and the Ctrl-clicks add rows 2 and 3 to
        // it, so the order matters.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(1).center());
        for (int i : {2, 3})
            QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier, v->RowRect(i).center());
        return tt;
    }
};

// A double click on a quoted row opens the window its DoubleClkAct names (the parameter: the
// action and the window kind it opens).
struct TopTenDoubleClickLive : TopTenRowsLive, ::testing::WithParamInterface<std::pair<int, int>> {
    void SetUp() override
    {
        // The action goes into both ini files and both sections, four entries in all, so the
        // window finds it whichever of them it reads. For the parameter {5, 124} each entry is
        // "5".
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            for (const char* section : {"TopTen-0", "TopTen-1"})
                WritePrivateProfileString(section, "DoubleClkAct", std::to_string(GetParam().first).c_str(), file);
        TopTenRowsLive::SetUp();
    }
};

// Returns the symbol keys in the order of the given indices. Each index must name an existing row,
// since the row is dereferenced directly.
std::vector<std::string> RowSymbols(CTopTenFrame* tt, const std::vector<int>& rows)
{
    std::vector<std::string> out;
    for (int i : rows)
        out.push_back(tt->List().Row(i)->SymbolKey);
    return out;
}

} // namespace

TEST_F(TopTenRowsLive, ADragOfThreeSelectedRowsCarriesTheirThreeSymbols)
{
    CTopTenFrame* tt = OpenWithThreeSelected();
    ASSERT_NE(tt, nullptr) << "no quoted ranking";
    ASSERT_EQ(tt->View()->SelectedRows(), (std::vector<int>{1, 2, 3}));
    CDragAndDropInfo info;
    // The payload is read back through the decoder of the drag format, so this checks the text as
    // a drop target would receive it.
    ASSERT_TRUE(info.DecodeFixString(tt->View()->DragPayload())) << "nothing to drag";
    EXPECT_EQ(info.m_lstFirst, RowSymbols(tt, {1, 2, 3}));
    EXPECT_EQ(info.m_lstSecond, info.m_lstFirst) << "a stock is its own underlying";
}

TEST_F(TopTenRowsLive, BuyWithThreeSelectedRowsOpensThePreparedOrderListOfThem)
{
    CTopTenFrame* tt = OpenWithThreeSelected();
    ASSERT_NE(tt, nullptr) << "no quoted ranking";
    // The symbols are copied before Buy is triggered, so rows that change while events are pumped
    // do not alter what is expected.
    const std::vector<std::string> symbols = RowSymbols(tt, {1, 2, 3});

    // The rows' menu offers Buy for the three rows.
    QAction* buy = nullptr;
    // The action is found by its command id, not by its text, so a renamed menu entry does not
    // break the test.
    for (QAction* a : tt->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == CTopTenFrame::ID_ORDER_BUY)
            buy = a;
    ASSERT_NE(buy, nullptr);
    QMenu* win = qobject_cast<QMenu*>(buy->parent());
    ASSERT_NE(win, nullptr);
    // The menu is never popped up here, so the signal is sent by hand to let its handlers bring
    // the entries' enabled state up to date before that state is read.
    emit win->aboutToShow();
    EXPECT_TRUE(buy->isEnabled()) << "Buy is off for three selected rows";
    // Qt ignores a trigger on a disabled action, so if the check above fails, the wait for the
    // order list fails too.
    buy->trigger();

    CLoeFrame* loe = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (loe = tvltest::OpenFrameOf<CLoeFrame>(global)) != nullptr; }, 5000))
        << "the prepared-order list did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loe));
    std::vector<std::string> shown;
    for (const tvl::loe::CLoeRow& r : loe->View()->List().Rows())
        shown.push_back(r.Sym);
    std::vector<std::string> want = symbols;
    // Sorting both sides leaves the order of the list open, while a missing, extra or doubled
    // symbol still fails the comparison.
    std::sort(shown.begin(), shown.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want);
    EXPECT_FALSE(tvltest::SaveScreenshot(loe, "topten_rows_loe").empty());
}

TEST_P(TopTenDoubleClickLive, ADoubleClickOnAQuotedRowOpensTheActionsWindow)
{
    CTopTenFrame* tt = OpenWithThreeSelected();
    ASSERT_NE(tt, nullptr) << "no quoted ranking";
    // Confirms that the stored action reached the window; otherwise a wrong window kind below
    // could come from the settings and not from the double click.
    ASSERT_EQ(tt->Settings().DoubleClkAct, GetParam().first);
    auto* v = tt->View();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(1).center());
    // Looks for the window by its kind number, since the parameter carries no frame type. Empty
    // entries of the frame list are skipped.
    const auto opened = [&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (f && f->GetWindowKind() == GetParam().second)
                return true;
        return false;
    };
    EXPECT_TRUE(tvltest::PumpLive(opened, 5000)) << "action " << GetParam().first << " opened no window of kind "
                                                 << GetParam().second;
}

// 5: the compact order window (kind 124); 8: the imbalance list (kind 122).
INSTANTIATE_TEST_SUITE_P(Actions, TopTenDoubleClickLive, ::testing::Values(std::pair{5, 124}, std::pair{8, 122}));

// With list order entry on, the settings dialog offers double-click action 9 (the order window)
// and shows a stored 9 as chosen.
struct TopTenListOeSettingsLive : TopTenRowsLive {
    void SetUp() override
    {
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            for (const char* section : {"TopTen-0", "TopTen-1"})
                WritePrivateProfileString(section, "DoubleClkAct", "9", file);
        TopTenRowsLive::SetUp();
    }
};

TEST_F(TopTenListOeSettingsLive, TheSettingsOfferTheOrderWindowActionWhileListOrderEntryIsOn)
{
    // No ranking or selection is needed for the settings dialog, so the window is opened directly
    // and the longer wait for quotes is avoided.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32854));
    CTopTenFrame* tt = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<CTopTenFrame>(global)) != nullptr; }));
    ASSERT_EQ(tt->Settings().DoubleClkAct, 9);
    ASSERT_TRUE(tt->RunCommand(CTopTenFrame::ID_SETTINGS));
    tvl::quotelists::CTtSettingsDlg* dlg = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (dlg = tt->findChild<tvl::quotelists::CTtSettingsDlg*>()) != nullptr; }, 3000));
    auto* actions = FindCtrlAs<QComboBox>(dlg, 1130);
    ASSERT_NE(actions, nullptr);
    // Actions 0 to 8 are nine entries and the order window is the tenth. The index equals the
    // action number, so a stored 9 selects the last entry.
    EXPECT_EQ(actions->count(), 10) << "actions 0-8 and the order window";
    EXPECT_EQ(actions->currentIndex(), 9);
    dlg->reject();
}
