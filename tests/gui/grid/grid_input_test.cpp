// Tests of the grid's mouse-mode state machine and its notifications, keyboard navigation,
// selection, in-place editing with its veto paths, and the clipboard text formats.
#include <array>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include "gui/grid/GridCellTypes.h"
#include "gui/grid/InPlaceCommon.h"
#include "gui/grid/InPlaceEdit.h"
#include "gui/grid/TitleTip.h"
#include "tests/gui/grid/GridTestSupport.h"

namespace {

// Calls the grid's mouse, key and clipboard handlers directly, with points and key codes, and
// sends keys to the open editor through QTest. Effects are read from the grid's own state, from
// the notifications the owner records, and from the messages posted to it; the last may need a
// turn of the event loop, which PostedCount and Clear run themselves. Fixture tests start from one
// small grid with a known text in each cell, while the tests of lifetime, selection keys, drops
// and key mapping build what they need.
class GridInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ten rows and six columns cover 300 x 200 of the 400 x 300 client, so a point such as
        // (390, 290) lies outside the cells.
        SetUpGrid(grid, 10, 6, 1, 1); // cells 50 x 20
        owner.Attach(grid);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 6; ++c)
                grid.SetItemText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
        grid.activateWindow();
        // Drops whatever the setup itself caused, so a test counts its own notifications.
        owner.Clear();
    }
    // The default offsets give a cell's centre, (2, 2) being (125, 50). The sum holds for an
    // unscrolled grid with its first columns and rows at their original sizes.
    static QPoint CellPoint(int row, int col, int dx = 25, int dy = 10) { return {col * 50 + dx, row * 20 + dy}; }
    CInPlaceEdit* Editor()
    {
        // Hidden editors still parented to the viewport are passed over, so a null result means
        // that no editor is showing.
        for (CInPlaceEdit* e : grid.viewport()->findChildren<CInPlaceEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    CGridCtrl grid;
    // Declared after the grid and so destroyed before it: the destructor of GridOwner removes the
    // handler, which captures the owner, while the grid still exists.
    GridOwner owner;
};

// A press, optional moves and a release, with the mouse mode expected after each step and the
// notifications sent on the way.
struct MouseCase {
    const char* name;
    // Runs before the owner's record is cleared, so what it triggers is not counted; null means no
    // preparation.
    std::function<void(CGridCtrl&)> setup;
    QPoint press;
    std::vector<QPoint> moves;
    int modeAfterPress;
    int modeAfterMoves;
    // The complete list in order: an extra notification fails the case as much as a missing one.
    std::vector<int> codes;
};

TEST_F(GridInput, MouseSequencesDriveTheModeAndNotifications)
{
    // The cases share one grid, so their order counts: the divider case leaves column 2 wider for
    // those after it, whose press at (125, 50) still falls in that column. Pressing the focused
    // cell's text leads to an edit on release instead of a click, and pressing inside a selection
    // with dragging enabled prepares a drag instead of a new selection.
    const std::vector<MouseCase> cases = {
        {"cell click", nullptr, CellPoint(2, 2), {}, MOUSE_SELECT_CELLS, MOUSE_SELECT_CELLS,
         {GVN_SELCHANGING, GVN_SELCHANGED, NM_CLICK}},
        {"drag select", nullptr, CellPoint(2, 2), {CellPoint(3, 3)}, MOUSE_SELECT_CELLS, MOUSE_SELECT_CELLS,
         {GVN_SELCHANGING, GVN_SELCHANGED, NM_CLICK}},
        {"heading selects column", nullptr, CellPoint(0, 2), {}, MOUSE_SELECT_COL, MOUSE_SELECT_COL,
         {GVN_SELCHANGING, GVN_SELCHANGED, NM_CLICK}},
        {"fixed column selects row", nullptr, CellPoint(3, 0), {}, MOUSE_SELECT_ROW, MOUSE_SELECT_ROW,
         {GVN_SELCHANGING, GVN_SELCHANGED, NM_CLICK}},
        {"column divider sizes", nullptr, QPoint(149, 10), {QPoint(170, 10)}, MOUSE_SIZING_COL, MOUSE_SIZING_COL,
         {GVN_ENDTRACK}},
        {"edit on focus text", [](CGridCtrl& g) { g.SetFocusCell(2, 2); }, CellPoint(2, 2), {}, MOUSE_PREPARE_EDIT,
         MOUSE_PREPARE_EDIT, {GVN_BEGINLABELEDIT}},
        {"drag of a selection", [](CGridCtrl& g) { g.EnableTvlDragAndDrop(); g.SetSelectedRange(2, 2, 2, 2); },
         CellPoint(2, 2), {CellPoint(3, 2)}, MOUSE_PREPARE_DRAG, MOUSE_DRAGGING,
         {GVN_BEGINDRAG, GVN_SELCHANGED}},
    };
    for (const MouseCase& mc : cases) {
        SCOPED_TRACE(mc.name);
        // Undoes what the case before left behind; a surviving selection or drag setting would
        // change the mode of the next press.
        grid.ResetSelectedRange();
        grid.EnableTvlDragAndDrop(false);
        if (mc.setup)
            mc.setup(grid);
        owner.Clear();
        grid.OnMouseMove(Qt::NoModifier, mc.press); // hover sets the divider modes
        grid.OnLButtonDown(Qt::NoModifier, mc.press);
        EXPECT_EQ(grid.GetMouseMode(), mc.modeAfterPress);
        for (QPoint p : mc.moves)
            grid.OnMouseMove(Qt::NoModifier, p);
        EXPECT_EQ(grid.GetMouseMode(), mc.modeAfterMoves);
        // The button is let go where the pointer last was, or at the press point if it did not
        // move.
        grid.OnLButtonUp(Qt::NoModifier, mc.moves.empty() ? mc.press : mc.moves.back());
        EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
        EXPECT_EQ(owner.Codes(), mc.codes);
        EXPECT_EQ(owner.PostedCount(WM_COMMAND, GRID_PING_LBUTTONDOWN), 1);
        EXPECT_GE(owner.PostedCount(WM_COMMAND, GRID_PING_MOUSEMOVE), 1);
        // Closes the editor that the edit case may have opened, before the next case presses a
        // cell.
        grid.EndEditing();
    }
    // The pointer's 170 less the column's left edge at 100 gives 70; the press was at 149, the
    // last pixel of the old width.
    EXPECT_EQ(grid.GetColumnWidth(2), 70); // from the divider case: dragged 21 pixels right
}

TEST_F(GridInput, ChildGridClicksReachTheOwner)
{
    // The viewport is the parent and owns the child, so the test does not delete it.
    auto* child = new CGridCtrl(0, 0, 0, 0, grid.viewport());
    SetUpGrid(*child, 4, 3, 1, 1);
    grid.AttachChildGrid(child);
    // The child has no handler of its own, so the click can be recorded only if the parent grid
    // passes it on.
    child->OnLButtonDown(Qt::NoModifier, CellPoint(2, 1));
    child->OnLButtonUp(Qt::NoModifier, CellPoint(2, 1));
    ASSERT_EQ(owner.Count(NM_CLICK), 1);
    // The sender stays the child, which is how an owner tells the two grids apart.
    EXPECT_EQ(owner.notes.back().hdr.idFrom, std::intptr_t(child));
    EXPECT_EQ(owner.notes.back().iRow, 2);
    EXPECT_EQ(owner.Count(GVN_SELCHANGING), 0); // only the four forwarded codes
}

TEST_F(GridInput, PressOutsideEveryCellOnlyPings)
{
    // Right of the last column and below the last row.
    grid.OnLButtonDown(Qt::NoModifier, QPoint(390, 290));
    grid.OnLButtonUp(Qt::NoModifier, QPoint(390, 290));
    EXPECT_EQ(owner.PostedCount(WM_COMMAND, GRID_PING_LBUTTONDOWN), 1);
    EXPECT_EQ(owner.PostedCount(WM_COMMAND, BN_CLICKED), 0);
}

TEST_F(GridInput, CtrlClickTogglesCellsAndDragSelects)
{
    grid.OnLButtonDown(Qt::NoModifier, CellPoint(2, 2));
    grid.OnMouseMove(Qt::NoModifier, CellPoint(3, 4));
    grid.OnLButtonUp(Qt::NoModifier, CellPoint(3, 4));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 3, 4));
    // Two rows by three columns.
    EXPECT_EQ(grid.GetSelectedCount(), 6);

    grid.OnLButtonDown(Qt::ControlModifier, CellPoint(3, 3)); // selected: deselected
    grid.OnLButtonUp(Qt::ControlModifier, CellPoint(3, 3));
    EXPECT_FALSE(grid.IsCellSelected(3, 3));
    // One cell fewer, though the bounding block is unchanged: the selection is kept by cell, not
    // as one rectangle.
    EXPECT_EQ(grid.GetSelectedCount(), 5);
    grid.OnLButtonDown(Qt::ControlModifier, CellPoint(6, 1)); // unselected: added
    grid.OnLButtonUp(Qt::ControlModifier, CellPoint(6, 1));
    EXPECT_TRUE(grid.IsCellSelected(6, 1));
    // The earlier block survives the added cell.
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
}

// The title tip is a window of its own, made at the grid's first tip rather than with every grid:
// a cell whose text does not fit shows it whole in the tip when the mouse rests on the cell.
TEST_F(GridInput, TheTitleTipIsMadeAtTheFirstTipAndShowsAClippedCellsText)
{
    // Looks through the application's top-level widgets because the tip is not a child of the
    // grid.
    auto tips = [] {
        std::vector<CTitleTip*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<CTitleTip*>(w))
                found.push_back(t);
        return found;
    };
    // Compared as a difference, since tips of other grids may still exist in the process.
    const std::size_t before = tips().size();
    grid.EnableTitleTips(true);
    grid.SetItemText(2, 2, "a text far wider than its cell of fifty pixels");
    grid.setFocus();
    grid.OnMouseMove(Qt::NoModifier, CellPoint(3, 3));  // a cell whose text fits
    EXPECT_EQ(tips().size(), before) << "no tip window before a tip";
    grid.OnMouseMove(Qt::NoModifier, CellPoint(2, 2));
    const std::vector<CTitleTip*> after = tips();
    ASSERT_EQ(after.size(), before + 1);
    CTitleTip* tip = after.back();
    // The order of the widget list does not say which tip is new, so a visible one is preferred to
    // the last found.
    for (CTitleTip* t : after)
        if (t->isVisible())
            tip = t;
    EXPECT_TRUE(tip->IsShown());
    // Wider than the 50-pixel cell, so the text is not clipped to it again.
    EXPECT_GT(tip->width(), 50);
}

TEST_F(GridInput, HeadingDragPostsTheColumnMove)
{
    // With this on, a press on a heading starts a column drag instead of selecting the column.
    grid.SetColumnDrag(true);
    grid.OnMouseMove(Qt::NoModifier, CellPoint(0, 1));
    grid.OnLButtonDown(Qt::NoModifier, CellPoint(0, 1));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_DRAGGING_COL);
    // x is 290 and column 5 runs from 250 to 299 with its middle at 275, so the drop goes after
    // it.
    grid.OnMouseMove(Qt::NoModifier, CellPoint(0, 5, 40)); // right half of the last column
    EXPECT_TRUE(grid.GetDropAfter());
    grid.OnLButtonUp(Qt::NoModifier, CellPoint(0, 5, 40));
    ASSERT_EQ(owner.PostedCount(WM_GRID_COLUMNMOVED), 1);
    for (const auto& p : owner.posted)
        if (p[0] == WM_GRID_COLUMNMOVED) {
            // The low word is the dragged column and the high word the position to insert it at.
            EXPECT_EQ(p[2] & 0xFFFF, 1);
            EXPECT_EQ((p[2] >> 16) & 0xFFFF, 6); // after the last column: the column count
        }

    // Forgets the first move, which would otherwise be counted in the zero expected at the end.
    owner.Clear();
    grid.OnMouseMove(Qt::NoModifier, CellPoint(0, 2));
    grid.OnLButtonDown(Qt::NoModifier, CellPoint(0, 2));
    grid.OnMouseMove(Qt::NoModifier, CellPoint(0, 4));
    EXPECT_TRUE(grid.CancelColumnDrag()); // Escape
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
    EXPECT_EQ(owner.PostedCount(WM_GRID_COLUMNMOVED), 0);
}

TEST_F(GridInput, RightReleaseSelectsTheRowUnlessSelected)
{
    grid.OnRButtonDown(CellPoint(4, 2));
    grid.OnRButtonUp(CellPoint(4, 2));
    // The row's selection begins at column 1, leaving out the fixed column.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 1, 4, 5));
    EXPECT_EQ(owner.Count(NM_RCLICK), 1);
    EXPECT_EQ(owner.PostedCount(WM_COMMAND, GRID_PING_RBUTTONDOWN), 1);
    // Outside the cells the click is still reported, with -1 for the row.
    grid.OnRButtonUp(QPoint(395, 295));
    EXPECT_EQ(owner.notes.back().iRow, -1);
}

TEST_F(GridInput, WheelPostsLineOrPageScrolls)
{
    // Ten rows fit the client whole; 200 give the wheel room to scroll.
    grid.SetRowCount(200);
    grid.SetWheelScrollLines(3);
    // One notch of 120 at 3 lines of 20 pixels scrolls by 60.
    grid.OnMouseWheel(-120);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 60);
    // -1 asks for a page per notch, so the 240 below must post two page-downs.
    grid.SetWheelScrollLines(-1);
    owner.Clear();
    grid.OnMouseWheel(-240);
    int pages = 0;
    // The list is read directly here, without PostedCount, so the pending events have to be run
    // first.
    QCoreApplication::processEvents();
    for (const auto& p : owner.posted)
        pages += p[0] == WM_VSCROLL && (p[2] & 0xFFFF) == SB_PAGEDOWN;
    EXPECT_EQ(pages, 2);
}

TEST_F(GridInput, KeysSkipHiddenColumnsAndRows)
{
    // A width or height of 0 is how the grid hides a column or row.
    grid.SetColumnWidth(3, 0);
    grid.SetRowHeight(4, 0);
    grid.SetFocusCell(3, 2);
    // From column 2 the next visible one is 4, as 3 has no width.
    grid.OnKeyDown(VK_RIGHT, Qt::NoModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 4));
    grid.OnKeyDown(VK_DOWN, Qt::NoModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 4));
    grid.OnKeyDown(VK_LEFT, Qt::NoModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 2));
    grid.OnKeyDown(VK_UP, Qt::NoModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_TRUE(grid.IsCellSelected(3, 2)); // each move selects its cell
    EXPECT_EQ(grid.GetSelectedCount(), 1);

    grid.SetFocusCell(3, 5);
    // From the last column Tab goes to the first column that is not fixed, on the next visible
    // row: 5, not the hidden 4.
    grid.OnKeyDown(VK_TAB, Qt::NoModifier); // line change past the hidden row
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 1));
    grid.OnKeyDown(VK_TAB, Qt::ShiftModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 5));
    grid.SetFocusCell(9, 5);
    grid.OnKeyDown(VK_TAB, Qt::NoModifier); // last cell: stays
    EXPECT_EQ(grid.GetFocusCell(), CCellID(9, 5));
    grid.OnKeyDown(VK_HOME, Qt::ControlModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    grid.OnKeyDown(VK_END, Qt::ControlModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(9, 5));

    grid.SetFocusCell(2, 2);
    // The start cell is the fixed corner: the Shift moves stretch the range from here to the focus
    // at (3, 4).
    grid.SetSelectionStartCell(CCellID(2, 2));
    grid.OnKeyDown(VK_DOWN, Qt::ShiftModifier);
    grid.OnKeyDown(VK_RIGHT, Qt::ShiftModifier); // hidden column 3 skipped
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 3, 4));
}

TEST(GridSelection, KeysHoldMoreThanSixteenBitsOfRows)
{
    CGridCtrl grid;
    grid.SetVirtualMode(true);
    grid.SetRowCount(70000);
    grid.SetColumnCount(3);
    // 65541 is 65536 + 5, whose low 16 bits are 5, the row checked below.
    grid.SetSelectedRange(65536 + 5, 1, 65536 + 5, 1);
    EXPECT_TRUE(grid.IsCellSelected(65541, 1));
    EXPECT_FALSE(grid.IsCellSelected(5, 1)); // a 16-bit key would alias this row
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(65541, 1, 65541, 1));
}

TEST(GridSelection, EmptyRangeAndRestoredRows)
{
    CGridCtrl grid(12, 3, 1, 0);
    // With nothing selected the minimum stays at the row and column counts and the maximum at -1,
    // a range that is not valid.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(12, 3, -1, -1));
    EXPECT_FALSE(grid.IsValid(grid.GetSelectedCellRange()));
    // Row 5 was deleted: it drops out of the saved rows, 3 stays, and 8 moves up to 7.
    grid.RestoreSelectedRows({3, 5, 8}, 5, true);
    std::vector<int> rows;
    grid.SaveSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<int>{3, 7}));
    // Select-all contradicts a single-row selection, so the command is off in this list mode.
    grid.SetSingleRowSelection(true);
    grid.SetListMode(true);
    EXPECT_FALSE(grid.IsCommandEnabled(ID_EDIT_SELECT_ALL));
}

TEST_F(GridInput, EnterEditsAndOwnerCanVeto)
{
    grid.SetFocusCell(2, 2);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    CInPlaceEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    // The whole text starts out selected, so the typed word replaces it instead of being appended.
    EXPECT_EQ(edit->selectedText(), QString("r2c2"));
    QTest::keyClicks(edit, "new");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(2, 2), "new");
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(owner.Count(GVN_ENDLABELEDIT), 1);

    // Escape restores the text: nothing changed, nothing reported.
    owner.Clear();
    // F2 opens the editor just as Return does.
    grid.OnKeyDown(VK_F2, Qt::NoModifier);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "zzz");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetItemText(2, 2), "new");
    EXPECT_EQ(owner.Count(GVN_ENDLABELEDIT), 0);

    // The owner refuses the new text.
    owner.answers[GVN_ENDLABELEDIT] = -1;
    // The accepted edit above left the cell marked as modified; without this reset the check after
    // the refusal would say nothing.
    grid.SetModified(false);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    QTest::keyClicks(Editor(), "refused");
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetItemText(2, 2), "new");
    EXPECT_FALSE(grid.GetModified(2, 2));

    // The owner refuses editing at all.
    owner.answers[GVN_BEGINLABELEDIT] = -1;
    // A refusal at the start means that no editor appears, where the refusal above came after
    // typing and threw the text away.
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
}

TEST(GridEditLifetime, GridClosingWithAnOpenEditor)
{
    // Held by pointer so that the test decides when the grid is destroyed.
    auto grid = std::make_unique<CGridCtrl>();
    SetUpGrid(*grid, 4, 3, 1, 1);
    grid->SetFocusCell(2, 2);
    grid->OnKeyDown(VK_RETURN, Qt::NoModifier);
    ASSERT_TRUE(grid->IsItemEditing(2, 2));
    grid->DeleteRow(2); // the edited row goes, and its editor with it
    // Searches hidden editors too and without running the event loop first, so the editor must be
    // gone by the time DeleteRow returns.
    EXPECT_EQ(grid->viewport()->findChild<CInPlaceEdit*>(), nullptr);
    EXPECT_EQ(grid->GetItemText(2, 2), ""); // the row that moved up is untouched
    grid->SetFocusCell(1, 1);
    grid->OnKeyDown(VK_RETURN, Qt::NoModifier);
    grid.reset();         // and the grid goes with its editor open
    // Runs events still queued after the destruction; one that touched the deleted grid or editor
    // would show up here.
    QCoreApplication::processEvents();
}

TEST_F(GridInput, TabAndCtrlDownEndEditingAndMove)
{
    grid.SetFocusCell(2, 2);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Tab moves the focus one column on and, as the next check shows, opens no editor there.
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 3));
    EXPECT_EQ(Editor(), nullptr);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    QTest::keyClick(Editor(), Qt::Key_Down); // only the caret
    EXPECT_NE(Editor(), nullptr);
    // Ctrl turns the arrow into an end key: the edit closes and the focus goes one row down.
    QTest::keyClick(Editor(), Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
    EXPECT_FALSE(grid.IsItemEditing(2, 3));
}

// One typing case: the text and caret before, the characters fed one at a time, and the text
// wanted afterwards. The 99 decimals belong to the modes other than INPLACE_DECIMAL.
struct CharCase {
    unsigned mode;
    int decimals;
    bool negative;
    const char* text;
    int cursor; // -1: select all
    const char* typed;
    const char* expected;
};

TEST_F(GridInput, EditorInputModes)
{
    // At the end of "1.25" a 7 would be a third decimal and is refused, but after the 1 it makes
    // "17.25". A second point or minus is refused too, unless the selected text is being replaced.
    // In quantity mode K multiplies by a thousand and h by a hundred, so zero or empty text stays
    // as it is, while F puts 500 in place of whatever was there.
    const CharCase cases[] = {
        {INPLACE_DECIMAL, 2, false, "1.25", 4, "7", "1.25"},
        {INPLACE_DECIMAL, 2, false, "1.25", 1, "7", "17.25"},
        {INPLACE_DECIMAL, 2, false, "1.25", 4, ".", "1.25"},
        {INPLACE_DECIMAL, 2, false, "12", 2, ".5", "12.5"},
        {INPLACE_DECIMAL, 2, false, "5", 0, "-", "5"},
        {INPLACE_DECIMAL, 2, true, "5", 0, "-", "-5"},
        {INPLACE_DECIMAL, 2, true, "-5", 0, "-", "-5"},
        {INPLACE_DECIMAL, 2, true, "-5", -1, "-", "-"},
        {INPLACE_INTEGER, 99, false, "12", 2, "3a.", "123"},
        {INPLACE_QTY, 99, false, "5", 1, "K", "5000"},
        {INPLACE_QTY, 99, false, "0", 1, "K", "0"},
        {INPLACE_QTY, 99, false, "", 0, "K", ""},
        {INPLACE_QTY, 99, false, "77", 2, "F", "500"},
        {INPLACE_QTY, 99, false, "3", 1, "h", "300"},
        {0, 99, false, "ab", 2, "c~", "abc"},
    };
    for (const CharCase& cc : cases) {
        SCOPED_TRACE(std::string(cc.text) + " + " + cc.typed);
        // Built directly and not through a cell, so that the mode, decimals and sign rule can be
        // chosen per case.
        auto* edit = new CInPlaceEdit(&grid, QRect(50, 20, 50, 20), ES_RIGHT, IDC_INPLACE_CONTROL, 1, 1, cc.text, VK_LBUTTON, cc.mode);
        edit->SetDecimals(cc.decimals);
        edit->SetNegative(cc.negative);
        // For -1 the caret is left alone, which keeps the initial selection of the whole text.
        if (cc.cursor >= 0)
            edit->setCursorPosition(cc.cursor);
        for (const char* p = cc.typed; *p; ++p)
            edit->HandleChar(*p);
        EXPECT_EQ(edit->text().toStdString(), cc.expected);
        // After a shortcut has changed the quantity, the new text is selected, so the next key
        // would replace it.
        if (cc.mode == INPLACE_QTY && std::string(cc.expected) != cc.text) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
        delete edit;
    }
}

TEST_F(GridInput, CheckCellTogglesOnlyInTheBoxOfAnEditableCell)
{
    grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellCheck));
    auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(2, 2));
    ASSERT_NE(check, nullptr);
    QImage img(grid.viewport()->size(), QImage::Format_RGB32);
    {
        QPainter p(&img);
        grid.OnDraw(&p); // the box is placed where the cell was drawn
    }
    // The placement is in viewport coordinates and OnClick takes a point within the cell, whose
    // corner is at (100, 40).
    const QPoint centre = check->GetCheckPlacement().center() - QPoint(100, 40);
    check->OnClick(centre);
    EXPECT_EQ(check->GetCheck(), 1);
    check->OnClick(QPoint(1, 1)); // beside the box
    EXPECT_EQ(check->GetCheck(), 1);
    grid.SetItemEnable(2, 2, false);
    // The same point that toggled the box before now leaves it at 1, because the cell is disabled.
    check->OnClick(centre);
    EXPECT_EQ(check->GetCheck(), 1);
}

TEST_F(GridInput, CopyTextFormat)
{
    grid.SetSelectedRange(2, 1, 3, 3);
    grid.SetItemState(3, 2, grid.GetItemState(3, 2) & ~unsigned(GVIS_SELECTED)); // a hole
    std::unique_ptr<QMimeData> data(grid.CopyTextFromGrid());
    ASSERT_TRUE(data);
    // The hole leaves an empty field between its tabs, so the columns after it keep their places.
    EXPECT_EQ(data->text().toStdString(), "r2c1\tr2c2\tr2c3\r\nr3c1\t\tr3c3");
    grid.SetFocusCell(2, 2);
    QPoint hot;
    EXPECT_EQ(grid.CreateDragImage(&hot).size(), QSize(50, 20));
    // The hot spot is the far corner of the one-cell image.
    EXPECT_EQ(hot, QPoint(50, 20));
    // A hidden column is left out together with its tab, unlike the hole above.
    grid.SetColumnWidth(2, 0);
    // The caller owns the returned data; reset frees the earlier copy.
    data.reset(grid.CopyTextFromGrid());
    EXPECT_EQ(data->text().toStdString(), "r2c1\tr2c3\r\nr3c1\tr3c3");
    grid.ResetSelectedRange();
    EXPECT_EQ(grid.CopyTextFromGrid(), nullptr);
}

TEST_F(GridInput, PasteSkipsHiddenRowsAndSplitsAtTabsOnly)
{
    grid.SetRowHeight(3, 0);
    QMimeData data;
    // The blanks around "b" are trimmed, and the final line feed does not start a third row.
    data.setText("a\t b \n1,5\tx\n");
    ASSERT_TRUE(grid.PasteTextToGrid(CCellID(2, 4), &data, true));
    EXPECT_EQ(grid.GetItemText(2, 4), "a");
    EXPECT_EQ(grid.GetItemText(2, 5), "b");
    EXPECT_EQ(grid.GetItemText(3, 4), "r3c4"); // hidden row untouched
    EXPECT_EQ(grid.GetItemText(4, 4), "1,5");  // a comma stays in its field
    EXPECT_EQ(grid.GetItemText(4, 5), "x");
    // The block reaches from the first to the last pasted cell and so spans the hidden row 3.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 4, 4, 5));

    grid.SetItemEnable(6, 1, false);
    data.setText("ignored");
    // False, since the one target cell is disabled and nothing could be pasted.
    EXPECT_FALSE(grid.PasteTextToGrid(CCellID(6, 1), &data, true));
    EXPECT_EQ(grid.GetItemText(6, 1), "r6c1");
}

TEST_F(GridInput, ClipboardRoundTripAndPasteIntoOpenEditor)
{
    grid.SetSelectedRange(1, 1, 1, 2);
    grid.SetFocusCell(1, 1);
    grid.OnKeyDown('C', Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "r1c1\tr1c2");
    grid.ResetSelectedRange();
    grid.SetFocusCell(5, 3);
    // Pasting starts at the focus cell and fills to the right, one cell per tab-separated field.
    grid.OnKeyDown('V', Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(5, 3), "r1c1");
    EXPECT_EQ(grid.GetItemText(5, 4), "r1c2");

    grid.SetFocusCell(7, 1);
    grid.ResetSelectedRange();
    grid.SetFocusCell(7, 1);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    ASSERT_NE(Editor(), nullptr);
    // The clipboard still holds two fields; with an editor open the text goes there and is not
    // spread over cells.
    grid.OnEditPaste();
    EXPECT_TRUE(Editor()->text().startsWith("r1c1"));
    EXPECT_EQ(grid.GetItemText(7, 2), "r7c2"); // only the editor took it
    grid.EndEditing();
}

TEST_F(GridInput, DeleteCutsTheSelection)
{
    grid.SetSelectedRange(2, 2, 2, 3);
    grid.SetFocusCell(2, 2);
    grid.OnKeyDown(VK_DELETE, Qt::NoModifier);
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    EXPECT_EQ(grid.GetItemText(2, 3), "");
    // Not in the selection, so its text stays although it is next to a cleared cell.
    EXPECT_EQ(grid.GetItemText(2, 4), "r2c4");
}

} // namespace

namespace {

// A parent widget that accepts drops: it counts the calls and reports each one as handled.
class DropView : public QWidget, public IGridDropView {
public:
    int drops = 0;
    bool OnDrop(const QMimeData*, int, QPoint) override { return ++drops > 0; }
};

TEST(GridDrop, RowDragHandsTheDropToTheViewAndHighlightClears)
{
    DropView view;
    // The view is given only as the parent, so the grid has to find the drop interface through it.
    auto* grid = new CGridCtrl(0, 0, 0, 0, &view);
    SetUpGrid(*grid, 6, 3, 1, 1);
    grid->EnableTvlDragAndDrop(true);
    QMimeData data;
    data.setText("1=IBM~");
    EXPECT_EQ(grid->OnDragEnter(&data, Qt::NoModifier, QPoint(75, 50)), DROPEFFECT_MOVE);
    // False although the view took the drop: the grid did not paste it, and the cell under the
    // pointer stays empty.
    EXPECT_FALSE(grid->OnDrop(&data, DROPEFFECT_MOVE, QPoint(75, 50)));
    EXPECT_EQ(view.drops, 1);
    EXPECT_EQ(grid->GetItemText(2, 1), "");

    grid->EnableHighlightDropRow(true);
    // The point is in row 3, column 1, yet column 2 is checked next: the highlight covers the row,
    // not just the cell.
    EXPECT_EQ(grid->OnDragOver(&data, Qt::NoModifier, QPoint(75, 70)), DROPEFFECT_MOVE);
    EXPECT_TRUE(grid->IsCellSelected(3, 2)); // the row under the pointer shows selected
    EXPECT_FALSE(grid->IsCellSelected(2, 2));
    grid->OnDragLeave();
    // The highlight borrows the selection's look and must leave nothing selected behind.
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

TEST_F(GridInput, ComboCellsOpenOnlyOnClickAndPricesStep)
{
    grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellComboPrice));
    auto* cell = dynamic_cast<CGridCellComboPrice*>(grid.GetCell(2, 2));
    cell->SetOptions({"(Bid)", "(Ask)", "MKT"});
    grid.SetItemText(2, 2, "10.25");
    // True means the call was handled, not that an editor opened.
    EXPECT_TRUE(cell->Edit(2, 2, QRect(100, 40, 50, 20), QPoint(), IDC_INPLACE_CONTROL, 'a'));
    EXPECT_FALSE(cell->IsEditing()); // a typed character opens nothing

    grid.SetFocusCell(2, 2);
    grid.OnKeyDown(VK_RETURN, Qt::NoModifier);
    ASSERT_TRUE(cell->IsEditing());
    auto* edit = qobject_cast<CComboEdit*>(cell->GetEditWnd());
    ASSERT_NE(edit, nullptr);
    // One step is 0.01.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text().toStdString(), "10.26");
    QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier); // shift step 0: nothing
    EXPECT_EQ(edit->text().toStdString(), "10.26");
    edit->setText("(Bid) + .05");
    // On a relative price the step changes the offset and leaves the base alone.
    edit->IncrementPrice(1, true, false);
    EXPECT_EQ(edit->text().toStdString(), "(Bid) + .06");
    edit->setText("12");
    // The caret goes to the end so that the fraction is added after the 12.
    edit->setCursorPosition(2);
    for (char ch : std::string(" 3/8/"))
        edit->HandleChar(ch);
    EXPECT_EQ(edit->text().toStdString(), "12 3/8"); // a second "/" is refused

    owner.Clear();
    QTest::keyClick(edit, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cell->IsEditing());
    // The stepped and replaced texts are dropped, back to the value from before the editor opened.
    EXPECT_EQ(grid.GetItemText(2, 2), "10.25"); // Escape restored the first text
}

} // namespace

// The key mapping every in-place editor (text, list, date) ends editing by.
TEST(InPlaceKeys, EndKeysAndNavigationOnlyWithCtrlOrExitOnArrows)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool exitOnArrows;
        // 0 means the key does not end the edit and is left to the editor.
        int want;
    };
    // Escape, Return and Tab end the edit by themselves; arrows and page keys need Ctrl or the
    // exit-on-arrows flag, and Home does not end it even with both. Backtab maps to plain VK_TAB,
    // so the direction has to come from the Shift state.
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, false, VK_ESCAPE},
        {Qt::Key_Return, Qt::NoModifier, false, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, false, VK_RETURN},
        {Qt::Key_Tab, Qt::NoModifier, false, VK_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, VK_TAB},
        {Qt::Key_Down, Qt::NoModifier, false, 0},
        {Qt::Key_Down, Qt::ControlModifier, false, VK_DOWN},
        {Qt::Key_Left, Qt::NoModifier, true, VK_LEFT},
        {Qt::Key_PageUp, Qt::ControlModifier, false, VK_PRIOR},
        {Qt::Key_PageDown, Qt::NoModifier, true, VK_NEXT},
        {Qt::Key_Home, Qt::ControlModifier, true, 0},
        {Qt::Key_A, Qt::NoModifier, true, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(InPlaceEndKey(e, c.exitOnArrows), c.want) << c.key;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent tabUp(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Returns the event itself for a press of Tab, and null for its release or for another key.
    EXPECT_EQ(InPlaceTabPress(&tab), &tab);
    EXPECT_EQ(InPlaceTabPress(&tabUp), nullptr);
    EXPECT_EQ(InPlaceTabPress(&enter), nullptr);
}
