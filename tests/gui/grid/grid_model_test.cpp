// Tests of the grid's structure and storage, virtual mode, geometry, scrolling, painting cost,
// sorting and the text files, on a shown offscreen grid.
#include <array>
#include <fstream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include "gui/grid/GridErrors.h"
#include "gui/grid/GridText.h"
#include "tests/gui/grid/GridTestSupport.h"
#include "tests/support/TempWorkDir.h"

namespace {

// The total and the fixed count pull on each other in both directions: shrinking the total lowers
// the fixed count, and raising the fixed count past the total adds rows. The cell flags are read
// after each change because they have to follow the new counts.
TEST(GridStructure, FixedCountsFollowTheTotals)
{
    CGridCtrl grid(5, 4, 2, 1);
    EXPECT_TRUE(grid.SetRowCount(1));
    EXPECT_EQ(grid.GetFixedRowCount(), 1); // cut to the row count
    EXPECT_TRUE(grid.SetFixedRowCount(3));
    EXPECT_EQ(grid.GetRowCount(), 3); // rows added first
    EXPECT_TRUE(grid.GetCell(2, 2)->IsFixedRow());
    EXPECT_TRUE(grid.GetCell(1, 0)->IsFixedCol());
    grid.SetFixedRowCount(1);
    // Cell (2, 2) lost its fixed state when the fixed rows went from 3 to 1, since it lies in no
    // fixed column either.
    EXPECT_FALSE(grid.GetCell(2, 2)->IsFixed());
    EXPECT_TRUE(grid.GetCell(2, 0)->IsFixed()); // still in the fixed column
    EXPECT_FALSE(grid.GetCell(2, 0)->IsFixedRow());
}

// Positions shift with every call here, so each expected index depends on the calls before it: 4
// rows become 5 with "mid", then 6 with "end", and the two deletions bring them back to 4.
TEST(GridStructure, InsertAndDeleteRowsAndColumns)
{
    CGridCtrl grid(4, 3, 1, 1);
    GridOwner owner;
    owner.Attach(grid);
    EXPECT_EQ(grid.InsertRow("x", 0), -1); // inside the fixed rows
    // Rows and columns differ at the end position: a row position equal to the count is refused,
    // while a column position equal to the count is accepted further down. Leaving the position
    // out is the way to append a row.
    EXPECT_EQ(grid.InsertRow("x", 4), -1); // not below the row count
    grid.SetItemText(3, 1, "last");
    EXPECT_EQ(grid.InsertRow("mid", 3), 3);
    EXPECT_EQ(grid.GetItemText(3, 0), "mid");
    EXPECT_EQ(grid.GetItemText(4, 1), "last");
    EXPECT_EQ(grid.InsertRow("end"), 5);
    EXPECT_EQ(grid.InsertColumn("c", DT_CENTER, 3), 3); // position == count appends
    EXPECT_EQ(grid.GetItemFormat(2, 3), unsigned(DT_CENTER));

    // Row 4 holds "last". Deleting row 2 above it shifts the focus to row 3, and deleting row 3
    // then removes the focused row itself, which resets the focus to a default CCellID.
    grid.SetFocusCell(4, 1);
    grid.DeleteRow(2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1)); // moved up with its row
    grid.DeleteRow(3);
    EXPECT_EQ(grid.GetFocusCell(), CCellID()); // its row went
    EXPECT_EQ(owner.Count(GVN_DELETEITEM), 2);

    // Drops the two notifications of the single deletions, so that the three counted next come
    // from DeleteNonFixedRows alone.
    owner.Clear();
    grid.DeleteNonFixedRows();
    EXPECT_EQ(grid.GetRowCount(), 1);
    ASSERT_EQ(owner.notes.size(), 3u); // from the last row upwards
    EXPECT_EQ(owner.notes[0].iRow, 3);
    EXPECT_EQ(owner.notes[2].iRow, 1);
}

TEST(GridStructure, ItemsEnableAndModified)
{
    CGridCtrl grid(3, 3, 1, 1);
    // Reading outside the grid is allowed and yields neutral values: an empty text and image -1.
    EXPECT_EQ(grid.GetItemText(9, 9), "");
    EXPECT_EQ(grid.GetItemImage(9, 9), -1);
    EXPECT_TRUE(grid.SetItemData(1, 1, 42));
    EXPECT_TRUE(grid.GetModified(1, 1));
    grid.SetModified(false);
    EXPECT_FALSE(grid.GetModified(1, 1)); // the grid-wide clear reaches every cell

    // The two settings are separate, but enabling wins: SetItemEnable with true succeeds although
    // the cell was marked as not to be enabled, and CanCellBeEnabled answers true from then on.
    grid.SetItemCanBeEnabled(2, 2, false);
    grid.SetItemEnable(2, 2, false);
    EXPECT_FALSE(grid.IsCellEditable(2, 2));
    EXPECT_FALSE(grid.CanCellBeEnabled(2, 2));
    grid.SetItemEnable(2, 2, true);
    EXPECT_TRUE(grid.IsCellEditable(2, 2));
    EXPECT_TRUE(grid.CanCellBeEnabled(2, 2));

    GV_ITEM item;
    item.row = 1;
    item.col = 2;
    // The mask names the fields of the item that are to be applied; row and col only address the
    // cell.
    item.mask = GVIF_TEXT | GVIF_BKCLR;
    item.strText = "t";
    item.crBkClr = RGB(1, 2, 3);
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetItemBkColour(1, 2), RGB(1, 2, 3));
    EXPECT_TRUE(grid.GetModified(1, 2));
}

TEST(GridStructure, CellTypeKeepsAttributes)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemText(1, 1, "keep");
    grid.SetItemFgColour(1, 1, RGB(9, 9, 9));
    // A type local to the test is enough for RUNTIME_CLASS here. The dynamic_cast below succeeds
    // only if the cell object was really replaced, so the text and colour read afterwards must
    // have been carried over to the new object.
    struct Marked : CGridCell {};
    EXPECT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(Marked)));
    EXPECT_NE(dynamic_cast<Marked*>(grid.GetCell(1, 1)), nullptr);
    EXPECT_EQ(grid.GetItemText(1, 1), "keep");
    EXPECT_EQ(grid.GetItemFgColour(1, 1), RGB(9, 9, 9));
    EXPECT_FALSE(grid.SetCellType(5, 5, RUNTIME_CLASS(Marked)));
}

// Counts calls of DisplayCallback across all tests. A plain function pointer can't capture a
// local, and nothing resets the counter by itself, so a test that reads it has to zero it first.
int g_callbackCalls = 0;
// Builds the text from the row, the column and the value registered with the callback, so one
// string shows that all three arrived: row 5, column 1 and value 7 give "r5c1v7".
bool DisplayCallback(GV_DISPINFO* info, LPARAM value)
{
    ++g_callbackCalls;
    info->item.strText = "r" + std::to_string(info->item.row) + "c" + std::to_string(info->item.col) + "v" + std::to_string(value);
    return true;
}

TEST(GridVirtual, CallbackSuppliesTextsAndNothingIsStored)
{
    CGridCtrl grid;
    GridOwner owner;
    owner.Attach(grid);
    // Virtual mode is switched on before the grid gets its size, so the 100000 by 4 cells are
    // never created.
    grid.SetVirtualMode(true);
    EXPECT_FALSE(grid.IsEditable());
    grid.SetCallbackFunc(&DisplayCallback, 7);
    grid.SetRowCount(100000);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.GetItemText(99999, 3), "r99999c3v7");
    EXPECT_TRUE(grid.SetItemText(5, 1, "x")); // only the shared cell
    EXPECT_FALSE(grid.SetItemData(5, 1, 1));
    EXPECT_EQ(owner.Count(GVN_GETDISPINFO), 0); // the callback, not the owner
    // Two rows by one column give the count of 2. The selection has to be answered by position
    // here, as no cell object exists for each row.
    grid.SetSelectedRange(70000, 1, 70001, 1);
    EXPECT_TRUE(grid.IsCellSelected(70001, 1));
    EXPECT_TRUE(grid.GetCell(70000, 1)->IsSelected());
    EXPECT_EQ(grid.GetSelectedCount(), 2);
}

// Cells are 50 wide and 20 high. The point (75, 45) therefore falls in column 75 / 50 = 1 and row
// 45 / 20 = 2, and ten rows end at y = 200, which puts y = 250 below them.
TEST(GridGeometry, CellFromPointAndOrigin)
{
    CGridCtrl grid;
    SetUpGrid(grid, 10, 5, 1, 1);
    EXPECT_EQ(grid.GetCellFromPt(QPoint(75, 5)), CCellID(0, 1)); // heading row
    EXPECT_EQ(grid.GetCellFromPt(QPoint(75, 45)), CCellID(2, 1));
    EXPECT_EQ(grid.GetCellFromPt(QPoint(75, 250)).row, -1); // below the last row
    // With false as the second argument the fixed cells don't count as hits, so the same point in
    // the heading finds nothing.
    EXPECT_EQ(grid.GetCellFromPt(QPoint(75, 5), false).row, -1);
    QPoint p;
    ASSERT_TRUE(grid.GetCellOrigin(3, 2, &p));
    // Column 2 starts at 2 * 50 and row 3 at 3 * 20. QRect's right and bottom are inclusive, hence
    // 100 + 50 - 1 = 149 and 60 + 20 - 1 = 79 below.
    EXPECT_EQ(p, QPoint(100, 60));
    QRect r;
    ASSERT_TRUE(grid.GetCellRect(3, 2, &r));
    EXPECT_EQ(r.right(), 149);
    EXPECT_EQ(r.bottom(), 79);
}

// A row's rectangle in view is the union of its visible cells' rectangles, scrolled or not, with
// hidden and fixed columns, for rows above, inside and below the view.
TEST(GridGeometry, RowVisibleRectIsTheUnionOfItsVisibleCells)
{
    CGridCtrl grid;
    GridOwner owner;
    owner.Attach(grid);
    SetUpGrid(grid, 40, 12, 1, 1, 50, 20, QSize(300, 200));
    grid.SetColumnWidth(3, 0);
    // The last view scrolls by 120, which is no multiple of the column width of 50, so that a
    // position inside a column is covered as well.
    const struct { int hpos, vpos; } views[] = {{0, 0}, {50, 0}, {0, 100}, {120, 260}};
    for (const auto& v : views) {
        grid.SetScrollPos32(SB_HORZ, v.hpos);
        grid.SetScrollPos32(SB_VERT, v.vpos);
        grid.GetTopleftNonFixedCell(true);
        // Rows -1 and 40 lie outside the grid and 0 is the heading. Scrolled down by 260, which is
        // 13 rows, the first row in view is 14, so 1 to 12 are above the view, 15 is inside and 39
        // below.
        for (int row : {-1, 0, 1, 3, 6, 12, 15, 39, 40}) {
            SCOPED_TRACE(testing::Message() << v.hpos << "," << v.vpos << " row " << row);
            // Starts as a null rectangle, which a union ignores. If no cell of the row is visible
            // it stays null, and GetRowVisibleRect must return the same.
            QRect cells;
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                if (QRect cell; grid.IsCellVisible(row, c) && grid.GetCellRect(row, c, &cell))
                    cells |= cell;
            EXPECT_EQ(grid.GetRowVisibleRect(row), cells);
        }
    }
}

TEST(GridGeometry, ExpandColumnsSpreadsTheRemainderFromTheFirst)
{
    CGridCtrl grid;
    SetUpGrid(grid, 3, 4, 0, 0, 50, 20, QSize(400, 300));
    grid.SetColumnWidth(1, 0); // hidden: uses up its turn
    grid.SetColumnWidth(0, 130);
    grid.SetColumnWidth(2, 130);
    grid.SetColumnWidth(3, 130); // 390 of 400
    // The 10 spare pixels are shared by the three visible columns: 3 each, and the one left over
    // goes to column 0. The sum 134 + 133 + 133 is exactly 400.
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.GetColumnWidth(0), 134);
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
    EXPECT_EQ(grid.GetColumnWidth(2), 133);
    EXPECT_EQ(grid.GetColumnWidth(3), 133);
}

TEST(GridGeometry, ScrollBarsAndLineScrollOverHiddenColumns)
{
    CGridCtrl grid;
    GridOwner owner;
    owner.Attach(grid);
    SetUpGrid(grid, 5, 3, 1, 1); // everything fits
    EXPECT_FALSE(grid.IsVisibleVScroll());
    // Without a scroll range a line step must leave the position at 0.
    grid.OnVScroll(SB_LINEDOWN);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    owner.Clear();
    grid.ResetScrollBars();
    EXPECT_EQ(owner.PostedCount(WM_GRID_SCROLLBARSRESET), 1);

    grid.SetColumnCount(30);
    grid.SetColumnWidth(1, 0);
    grid.SetColumnWidth(2, 0);
    grid.SetColumnWidth(3, 70);
    EXPECT_TRUE(grid.IsVisibleHScroll());
    // Columns 1 and 2 have no width, so a step that went by them would not move at all. The step
    // takes column 3's 70 pixels instead, which makes column 4 the first one in view.
    grid.OnHScroll(SB_LINERIGHT);
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 70); // the next visible column's width
    EXPECT_EQ(grid.GetTopleftNonFixedCell().col, 4);
    EXPECT_GE(owner.PostedCount(WM_HSCROLL), 1);
}

// Both axes run through the same table of steps, with the SB_ names for vertical scrolling; the
// horizontal codes have the same values, for example SB_LINERIGHT equals SB_LINEDOWN.
TEST(GridGeometry, EveryScrollCodeWorksAlikeOnBothAxes)
{
    for (int nBar : {SB_HORZ, SB_VERT}) {
        SCOPED_TRACE(nBar == SB_HORZ ? "horizontal" : "vertical");
        const bool horz = nBar == SB_HORZ;
        CGridCtrl grid;
        GridOwner owner;
        owner.Attach(grid);
        SetUpGrid(grid, 40, 40, 1, 1);
        // The first two scrollable columns (rows) are hidden: a line step goes over them.
        for (int i : {1, 2})
            horz ? (void)grid.SetColumnWidth(i, 0) : (void)grid.SetRowHeight(i, 0);
        horz ? (void)grid.SetColumnWidth(3, 70) : (void)grid.SetRowHeight(3, 30);
        // Brings the scroll ranges up to date with the changed sizes before the maximum is read.
        grid.ResetScrollBars();
        QScrollBar* bar = horz ? grid.horizontalScrollBar() : grid.verticalScrollBar();
        const int max = bar->maximum();
        // With a maximum of 0 there would be no room for any of the steps.
        ASSERT_GT(max, 0);
        const QRect client = grid.GetClientRect();
        // A page is the part of the client area that scrolls, so the fixed cells are taken off.
        const int page = horz ? client.width() - grid.GetFixedColumnWidth() : client.height() - grid.GetFixedRowHeight();
        owner.Clear();
        struct Step {
            int code, pos, expected;
        };
        // The steps build on each other: each one starts where the one before ended, so LINEUP
        // returns from 70 or 30 to 0, and PAGEUP undoes PAGEDOWN. The pos field matters for the
        // thumb only.
        const Step steps[] = {
            {SB_LINEDOWN, 0, horz ? 70 : 30}, {SB_LINEUP, 0, 0},  {SB_PAGEDOWN, 0, std::min(max, page)},
            {SB_PAGEUP, 0, 0},                {SB_BOTTOM, 0, max}, {SB_TOP, 0, 0},
            {SB_THUMBTRACK, 120, 120},
        };
        for (const Step& st : steps) {
            horz ? grid.OnHScroll(st.code, st.pos) : grid.OnVScroll(st.code, st.pos);
            EXPECT_EQ(grid.GetScrollPos32(nBar), st.expected) << "code " << st.code;
        }
        QCoreApplication::processEvents();
        // Exactly one message is expected per step, which is why the owner was cleared after the
        // setup.
        ASSERT_EQ(owner.posted.size(), std::size(steps));
        for (const auto& p : owner.posted)
            EXPECT_EQ(p[0], horz ? WM_HSCROLL : WM_VSCROLL);
        // The low word holds the scroll code and the high word the position, as in the Windows
        // scroll messages.
        EXPECT_EQ(owner.posted.back()[2], SB_THUMBTRACK | (120 << 16)); // the thumb's place rides along
        EXPECT_EQ(grid.GetScrollPos32(horz ? SB_VERT : SB_HORZ), 0);    // the other axis stays
    }
}

// Painting must cost the same however many rows exist. Both storage modes are checked, and virtual
// mode is set up before the size for the reason given by its order: no cells are to be stored.
TEST(GridPaint, HundredThousandRowsPaintOnlyVisibleCells)
{
    for (bool virtualMode : {false, true}) {
        CGridCtrl grid;
        if (virtualMode) {
            grid.SetVirtualMode(true);
            grid.SetCallbackFunc(&DisplayCallback, 0);
        }
        SetUpGrid(grid, 100000, 4, 1, 1, 50, 20, QSize(400, 300));
        ASSERT_TRUE(grid.IsVisibleVScroll());
        // 60000 rows of 20 pixels are scrolled away; with the one heading row the first row in
        // view is 60001.
        grid.SetScrollPos32(SB_VERT, 20 * 60000);
        EXPECT_EQ(grid.GetTopleftNonFixedCell().row, 60001);
        // Zeroed after the setup and the scrolling, so that only the calls made by OnDraw are
        // counted.
        g_callbackCalls = 0;
        QImage image(grid.viewport()->size(), QImage::Format_RGB32);
        // Declared after the image, so the painter is destroyed first; a painter must not outlive
        // the device it paints on.
        QPainter painter(&image);
        grid.OnDraw(&painter);
        // The rows that fit below the heading, 4 columns each, and the heading row.
        const CCellRange vis = grid.GetVisibleNonFixedCellRange();
        const int visibleRows = vis.GetMaxRow() - vis.GetMinRow() + 1;
        EXPECT_LE(visibleRows, 16);
        // With 14 rows in view this is (14 + 1) * 4 = 60 painted cells out of 400000.
        EXPECT_EQ(grid.GetPaintedCellCount(), (visibleRows + 1) * 4) << virtualMode;
        if (virtualMode) {
            // The callback may run a few times beyond once per cell, hence the allowance of 4.
            EXPECT_LE(g_callbackCalls, (visibleRows + 1) * 4 + 4);
        }
        EXPECT_EQ(grid.GetCellFromPt(QPoint(60, 25)), CCellID(60001, 1));
    }
}

// Always compares in ascending order; the direction is an argument of SortItems.
int CompareText(const CGridCellBase* a, const CGridCellBase* b, LPARAM)
{
    return a->GetText().compare(b->GetText());
}

// Covers two overloads. The one with a column and a direction sends the owner a request and needs
// a compare function set beforehand; the one that takes a compare function sorts the rows at once
// by the current sort column.
TEST(GridSort, RequestAndRowSort)
{
    CGridCtrl grid(6, 2, 1, 1);
    GridOwner owner;
    owner.Attach(grid);
    const char* texts[] = {"d", "b", "e", "a", "c"};
    for (int r = 1; r <= 5; ++r) {
        grid.SetItemText(r, 1, texts[r - 1]);
        grid.SetItemData(r, 1, r);
        grid.SetRowHeight(r, 20 + r);
    }
    // Although the call returns false, the sort column is still recorded.
    EXPECT_FALSE(grid.SortItems(1, true)); // no compare function: no request
    EXPECT_EQ(grid.GetSortColumn(), 1);
    EXPECT_EQ(owner.Count(GVN_COLUMNCLICK), 0);
    grid.SetCompareFunction(&CompareText);
    EXPECT_TRUE(grid.SortItems(1, false));
    EXPECT_EQ(owner.Count(GVN_COLUMNCLICK), 1);
    EXPECT_FALSE(grid.GetSortAscending());

    grid.SetSortColumn(1);
    EXPECT_TRUE(grid.SortItems(&CompareText, 0, true));
    std::string order;
    for (int r = 1; r <= 5; ++r)
        order += grid.GetItemText(r, 1);
    EXPECT_EQ(order, "abcde");
    // "a" was in row 4, with data 4 and height 20 + 4 = 24, and both values have to arrive in row
    // 1 with it.
    EXPECT_EQ(grid.GetItemData(1, 1), 4); // whole rows moved
    EXPECT_EQ(grid.GetRowHeight(1), 24);
    EXPECT_TRUE(grid.SortItems(&CompareText, 0, false));
    EXPECT_EQ(grid.GetItemText(1, 1), "e");

    CGridCtrl one(2, 2, 1, 1);
    one.SetSortColumn(1);
    // A single row below the heading leaves nothing to sort, which is reported as false.
    EXPECT_FALSE(one.SortItems(&CompareText, 0, true));
}

// Returns -1, 0 or 1 whatever the cells are, so its answers contradict each other. The fixed start
// value makes the sequence repeatable, and the unsigned arithmetic may wrap around. With such an
// order std::sort has undefined behaviour, so the grid's sort can't rely on a consistent
// comparator.
int CompareAtRandom(const CGridCellBase*, const CGridCellBase*, LPARAM)
{
    static unsigned seed = 12345;
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % 3) - 1;
}

TEST(GridSort, InconsistentComparatorStaysInBoundsAndKeepsEveryRow)
{
    CGridCtrl grid(201, 2, 1, 1);
    for (int r = 1; r <= 200; ++r)
        grid.SetItemText(r, 1, std::to_string(r));
    grid.SetSortColumn(1);
    EXPECT_TRUE(grid.SortItems(&CompareAtRandom, 0, true));
    EXPECT_TRUE(grid.SortItems(&CompareAtRandom, 0, false));
    // Texts 1 to 200 are unique, so a lost or doubled row leaves at least one entry false and the
    // count below 200. Entry 0 is unused.
    std::vector<bool> seen(201, false);
    for (int r = 1; r <= 200; ++r)
        seen[size_t(std::stoi(grid.GetItemText(r, 1)))] = true;
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 200);
}

TEST(GridGeometry, DefaultCellHeightAndUnobstructedRange)
{
    CGridDefaultCell alone;
    const QFont font = QApplication::font();
    // A cell outside any grid takes its height from the application font, in whole pixels: a font
    // height of 16 gives 64 / 3 = 21.
    EXPECT_EQ(alone.GetHeight(), QFontMetrics(font).height() * 4 / 3);
    CGridCtrl grid;
    SetUpGrid(grid, 40, 3, 1, 1, 50, 20, QSize(400, 290)); // 13 rows and a half below the heading
    const CCellRange vis = grid.GetVisibleNonFixedCellRange();
    const CCellRange whole = grid.GetUnobstructedNonFixedCellRange();
    // The 290 pixels less the heading leave 270, or 13.5 rows. The visible range includes the row
    // that is cut off at the bottom, row 14, and the unobstructed range ends one row earlier.
    EXPECT_EQ(whole.GetMaxRow(), vis.GetMaxRow() - 1);
    EXPECT_EQ(whole.GetMinRow(), 1);
}

TEST(GridText, PasteSplitsLinesAndTabsOnly)
{
    using tvlgrid::SplitPasteFields;
    using tvlgrid::SplitPasteLines;
    EXPECT_EQ(SplitPasteLines("a\tb\r\nc"), (std::vector<std::string>{"a\tb", "c"}));
    EXPECT_EQ(SplitPasteLines("a\nb\n"), (std::vector<std::string>{"a", "b"})); // LF alone
    EXPECT_EQ(SplitPasteFields("1,5\tx"), (std::vector<std::string>{"1,5", "x"}));
    // An empty field between two tabs is kept, while a tab at the end opens no further field.
    EXPECT_EQ(SplitPasteFields("a\t\tb\t"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(GridText, RecordsKeepSeparatorsQuotesAndLineEnds)
{
    const std::vector<std::string> fields{"plain", "a,b", "say \"hi\"", "two\r\nlines", ""};
    // The fields hold what could break a record apart: the separator, quotes, a line end inside a
    // field and an empty field in last place.
    const std::string line = tvlgrid::JoinRecord(fields, ',');
    const auto back = tvlgrid::SplitRecords(line + "\r\n" + "x,y\r\n\r\nz", ',');
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0], fields);
    EXPECT_EQ(back[1], (std::vector<std::string>{"x", "y"}));
    // A blank line between records isn't skipped: it counts as a record with one empty field.
    EXPECT_EQ(back[2], (std::vector<std::string>{""}));
    EXPECT_EQ(back[3], (std::vector<std::string>{"z"}));
    // A separator at the end of a line opens no new field, and the final line end opens no new
    // record. The empty last field of the joined record must still come back, so JoinRecord has to
    // write it in a form that SplitRecords can tell apart from this.
    EXPECT_EQ(tvlgrid::SplitRecords("a,b,\n", ','), (std::vector<std::vector<std::string>>{{"a", "b"}}));
}

TEST(GridFile, SaveAndLoadRoundTrip)
{
    tvltest::TempWorkDir dir;
    std::vector<std::string> errors;
    // Collects the messages so that their number can be checked after the load that fails.
    auto old = tvlgrid::SetErrorReporter([&](const std::string& m) { errors.push_back(m); });
    CGridCtrl grid(4, 3, 1, 0);
    grid.SetItemText(0, 0, "Sym");
    grid.SetItemText(0, 1, "Note");
    grid.SetItemText(1, 0, "IBM");
    grid.SetItemText(1, 1, "buy, then sell");
    grid.SetItemText(1, 2, std::string(5000, 'x')); // far longer than any line buffer
    // Row 2 stays empty throughout, so this text returns to row 3 only if empty rows keep their
    // place in the file.
    grid.SetItemText(3, 2, "after an empty row");
    ASSERT_TRUE(grid.Save("grid.csv", ','));

    // Starts without a size of its own; the row and column counts must come from the file.
    CGridCtrl loaded;
    ASSERT_TRUE(loaded.Load("grid.csv", ','));
    ASSERT_EQ(loaded.GetRowCount(), 4);
    ASSERT_EQ(loaded.GetColumnCount(), 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(loaded.GetItemText(r, c), grid.GetItemText(r, c)) << r << "," << c;

    {
        // Binary mode keeps the bare LF on every platform, and the enclosing block closes the
        // stream, so the file is fully written before Load reads it.
        std::ofstream out("plain.csv", std::ios::binary);
        out << "a,b,c\nx,y\n";
    }
    ASSERT_TRUE(loaded.Load("plain.csv", ','));
    // The second record has only two fields, yet the grid keeps the three columns that the first
    // one needs.
    EXPECT_EQ(loaded.GetColumnCount(), 3);
    EXPECT_EQ(loaded.GetItemText(0, 2), "c");
    EXPECT_EQ(loaded.GetItemText(1, 1), "y");

    EXPECT_FALSE(loaded.Load("missing.csv", ','));
    // One message in total, so the missing file was reported and the earlier save and loads
    // reported nothing.
    EXPECT_EQ(errors.size(), 1u);
    CGridCtrl virt;
    virt.SetVirtualMode(true);
    // A virtual grid stores no cells to load into, so even an existing file is refused.
    EXPECT_FALSE(virt.Load("plain.csv", ','));
    tvlgrid::SetErrorReporter(old);
}

TEST(GridFile, AutoFillCoversTheClientArea)
{
    CGridCtrl grid;
    // A frame would take pixels from the client area, and the counts below rely on the full 300 by
    // 100.
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetDefCellWidth(40);
    grid.SetDefCellHeight(16);
    grid.resize(300, 100);
    grid.show();
    grid.AutoFill();
    // Counts are rounded up so that no gap is left: 300 / 40 = 7.5 gives 8 columns, and 100 / 16 =
    // 6.25 gives 7 rows.
    EXPECT_EQ(grid.GetColumnCount(), 8);
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
}

} // namespace
