// Tests of the options risk window over scripted group records: rows and totals on screen, a
// click in the hedge column that sets the mark and hedges, mark-all from the totals bar, and a
// header click that sorts.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "platform/ui/CtrlId.h"

#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"
#include "gui/controls/HeaderCtrl.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace tvl::positions;

namespace {

// The open profit is set to half the realised amount, so that column is filled too.
std::unique_ptr<CItemInfo> Group(const std::string& und, const std::string& acct, int net, double delta, double real)
{
    auto g = std::make_unique<CItemInfo>();
    g->Underlying = und;
    g->Acct = acct;
    g->NetShares = net;
    g->DeltaExposure = delta;
    g->Realised = real;
    g->OpenProfit = real / 2;
    return g;
}

// Loads the model before a window exists; each test then builds its own window over it, and the
// model outlives that window. No quote is ever found, so the rows rest on the group records alone.
// The hedge callback notes the underlying, which shows which rows were hedged.
struct RiskWindow : tvltest::DialogFixture {
    std::vector<std::unique_ptr<CItemInfo>> groups;
    CRiskModel model;
    std::vector<std::string> hedged;
    RiskWindow()
    {
        groups.push_back(Group("IBM", "B2", 300, -1260.4, 150));
        groups.push_back(Group("MSFT", "A1", -100, 400, -20));
        groups.push_back(Group("AAPL", "A1", 20, 85, 12));
        model.findQuote = [](const std::string&) { return std::optional<RiskQuote>{}; };
        model.hedgeNow = [this](CItemInfo& g) { hedged.push_back(g.Underlying); };
        model.hedgePermitted = true;
        std::vector<std::pair<std::string, CItemInfo*>> map;
        for (auto& g : groups)
            map.emplace_back(g->Underlying + "-" + g->Acct, g.get());
        model.LoadPositions(map);
    }
    // The result is in viewport coordinates, so clicks have to be sent to the view's viewport and
    // not to the view itself. The cell must also be scrolled into sight.
    static QPoint CellCentre(QTableView* v, int row, int col)
    {
        return v->visualRect(v->model()->index(row, col)).center();
    }
};

TEST_F(RiskWindow, HedgeClickAndMarkAllFromTheTotalsBar)
{
    COptionsRiskWnd wnd(model);
    wnd.show();
    // Lets the layout settle, because the click positions below are read from the real column and
    // row geometry.
    QApplication::processEvents();
    QTableView* list = wnd.List();
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "A1") << "sorted by account at first";
    // Both A1 rows come before B2, which puts IBM, the first group loaded, in the last row.
    EXPECT_EQ(list->model()->index(2, 0).data().toString(), "IBM");
    EXPECT_EQ(list->model()->index(2, 2).data().toString(), "(1,260)");
    // -1260.4 + 400 + 85 = -775.4, shown without cents and in parentheses.
    EXPECT_EQ(wnd.TotalsBar()->model()->index(0, 2).data().toString(), "(775)");

    EXPECT_FALSE(list->model()->index(2, kHedgeColumn).data(kGreyedRole).toBool());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 2, kHedgeColumn));
    EXPECT_TRUE(groups[0]->AutoHedge);
    EXPECT_EQ(hedged, std::vector<std::string>{"IBM"});

    // Just one of the three rows is marked at this point, so the click marks and does not clear.
    QTest::mouseClick(wnd.TotalsBar()->viewport(), Qt::LeftButton, {}, CellCentre(wnd.TotalsBar(), 0, kHedgeColumn));
    for (auto& g : groups)
        EXPECT_TRUE(g->AutoHedge) << g->Underlying;
    // 1 + 3 = 4: IBM is hedged again by mark-all although it already had its mark.
    EXPECT_EQ(hedged.size(), 4u);
    Shot(&wnd, "options_risk");

    // Scrolled sideways, the totals bar keeps its cells under the list's columns.
    wnd.resize(300, 200);
    QApplication::processEvents();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    // Proves that the list really moved. Unscrolled, the two positions compared next would agree
    // even if the bars were not tied together.
    EXPECT_GT(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(wnd.TotalsBar()->columnViewportPosition(2), list->columnViewportPosition(2));
    // Back to full width and the left edge, so the later clicks hit columns that are in view.
    wnd.resize(760, 260);
    list->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();

    model.managerMode = true;
    // All marks are set by now, so a click that got through would clear one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 0, kHedgeColumn));
    EXPECT_TRUE(groups[2]->AutoHedge) << "manager mode leaves the marks alone";
    EXPECT_TRUE(list->model()->index(0, kHedgeColumn).data(kGreyedRole).toBool()) << "the boxes are greyed";

    // The skin's header draws the arrow: up over the account as the window first shows, then over
    // the delta the click sorts by, smallest first. It drew no arrow at all.
    EXPECT_EQ(tvltest::DrawnSortArrow(list->horizontalHeader(), 1), 1) << "by account, ascending";
    // The point lies just inside the left edge of the delta column, taken from its current
    // position so that column widths do not matter.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    // The deltas in order are -1260.4, 85 and 400.
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "IBM") << "sorted by delta, smallest first";
    tvltest::SaveScreenshot(&wnd, "risk_window_sorted_by_delta");
    EXPECT_EQ(tvltest::DrawnSortArrow(list->horizontalHeader(), 2), 1) << "smallest first, the arrow points up";
}

// The last column fills the list's width: after the trader drags a divider it is refitted, so no
// gap opens on the right and no needless scroll bar appears.
TEST_F(RiskWindow, TheFillerColumnRefitsAfterADividerIsDragged)
{
    COptionsRiskWnd wnd(model);
    // The window is made wider than the other columns together. If they overflowed it, the last
    // column could not end exactly at the header's right edge.
    wnd.resize(2400, 260);
    wnd.show();
    QApplication::processEvents();
    QHeaderView* header = wnd.List()->horizontalHeader();
    const int filler = header->count() - 1;
    // Works out the right edge afresh on each call, since every drag changes the positions.
    auto fillerRight = [&] { return header->sectionViewportPosition(filler) + header->sectionSize(filler); };
    ASSERT_EQ(fillerRight(), header->width()) << "the filler fits when the window shows";

    // Narrowing by 30 leaves room that the last column must take up; widening by 40 makes it give
    // room back. The second drag starts from the width the first one left.
    for (const int dx : {-30, 40}) {
        // Turns the leftmost place on screen into a column number, so the test does not depend on
        // the column order.
        const int first = header->logicalIndex(0);
        // The last pixel inside the column, close enough to its right divider for the header to
        // treat the press as a resize.
        const int edge = header->sectionViewportPosition(first) + header->sectionSize(first) - 1;
        const int before = header->sectionSize(first);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
        QTest::mouseMove(header->viewport(), QPoint(edge + dx / 2, 5));
        QTest::mouseMove(header->viewport(), QPoint(edge + dx, 5));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + dx, 5));
        // The refit is checked only after pending events have run, in case part of it is queued.
        QApplication::processEvents();
        ASSERT_EQ(header->sectionSize(first), before + dx) << "the drag resized the column";
        EXPECT_EQ(fillerRight(), header->width()) << "the filler refits after a drag of " << dx;
        EXPECT_EQ(wnd.TotalsBar()->columnWidth(filler), header->sectionSize(filler)) << "the totals follow";
    }
    // A double-click on a divider fits the column to its contents; the filler refits after that.
    const int first = header->logicalIndex(0);
    // The column is made far wider than its contents, so that fitting it visibly shrinks it.
    header->resizeSection(first, 300);
    // No mouse release follows a width set from code, so the refit is asked for directly. The
    // double-click then starts from a header that fits.
    wnd.Header()->ResizeLastColumn();
    const int edge = header->sectionViewportPosition(first) + header->sectionSize(first) - 1;
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
    QApplication::processEvents();
    ASSERT_LT(header->sectionSize(first), 300) << "the column fitted its contents";
    EXPECT_EQ(fillerRight(), header->width()) << "the filler refits after a double-click";
    Shot(&wnd, "risk_window_filler_refitted");
}

} // namespace

#include "FrontEnd/Zari/positions/optionsrisk/RiskSettingsDlgs.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Walks the settings dialog from totals off to accepted. Switching totals on enables the position
// box and the button for the totalled columns, a nested dialog edits those columns, and OK leaves
// the result in m_fields.
TEST_F(RiskWindow, SettingsDialogTotalsRuleAndTotalledColumns)
{
    OrSettingsFields start;
    start.totalsShown = false;
    start.totalsPos = -1;
    std::array<bool, 13> shown{};
    // Columns 0 to 2 start visible. Column 3 is ticked later and column 4 is left alone, which
    // gives one changed and one unchanged value to check at the end.
    shown[0] = shown[1] = shown[2] = true;
    QStringList titles;
    for (int i = 0; i < 13; ++i)
        titles << QString("Col %1").arg(i);
    COrSettingsDlg dlg(nullptr, start, titles, shown);
    dlg.show();
    auto* pos = FindCtrlAs<QComboBox>(&dlg, 1780);
    EXPECT_FALSE(pos->isEnabled());
    EXPECT_FALSE(FindCtrl(&dlg, 1777)->isEnabled());
    QTest::mouseClick(FindCtrl(&dlg, 1791), Qt::LeftButton);
    EXPECT_TRUE(pos->isEnabled());
    EXPECT_EQ(pos->currentIndex(), 0) << "ticking picks the top position";

    // These steps have to be set up before the button that opens the nested dialog is clicked,
    // since they are what closes it with OK.
    WhenShown<COrTotalColsDlg>([&](COrTotalColsDlg* cols) {
        auto* list = FindCtrlAs<QListWidget>(cols, 1342);
        // This button ticks every column; one is then unticked by hand, leaving six.
        QTest::mouseClick(FindCtrl(cols, 1120), Qt::LeftButton);
        list->item(6)->setCheckState(Qt::Unchecked);
        Shot(cols, "options_risk_total_columns");
        QTest::mouseClick(FindCtrl(cols, IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(FindCtrl(&dlg, 1777), Qt::LeftButton);
    auto* columns = FindCtrlAs<QListWidget>(&dlg, 1329);
    EXPECT_EQ(columns->item(3)->checkState(), Qt::Unchecked);
    columns->item(3)->setCheckState(Qt::Checked);
    Shot(&dlg, "options_risk_settings");
    QTest::mouseClick(FindCtrl(&dlg, IDOK), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Item 6 in the nested list stands for column 6, so that column is missing and its slot holds
    // -1.
    const RiskColumnSlots six{2, 9, 10, 3, 4, 5, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(dlg.m_fields.totalCols, six);
    EXPECT_EQ(dlg.m_fields.visible[3], 1);
    EXPECT_EQ(dlg.m_fields.visible[4], 0);
    // The position is now 0, the top entry picked by the tick; with totals still off it would be
    // -1.
    EXPECT_EQ(AppliedTotalsPos(dlg.m_fields), 0);
}

} // namespace
