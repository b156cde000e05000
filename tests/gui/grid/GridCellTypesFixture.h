// A grid showing one cell of every type (editors, values, drawn cells, graphs, plain texts with
// colours, a selection, a focused combo, a sorted and a filtered heading), shared by the paint tests.
#pragma once
#include "gui/grid/GridCellDrawn.h"
#include "gui/grid/GridCellTypes.h"
#include "tests/gui/grid/GridTestSupport.h"

// Builds the grid in a fixed order: size and headings first, then one column per group of cells,
// with the focus and the selection set along the way. For each typed cell the type is set before
// the text, format or members, because the casts rely on the new cell class being in place.
// Nothing is checked here; the function leaves a grid whose contents are the same on every call,
// ready to be painted.
inline void FillEveryCellType(CGridCtrl& grid)
{
    // Six columns of 90 and twelve rows of 24 take 540 x 288 pixels, so the whole grid fits the
    // 560 x 300 client without scrolling.
    SetUpGrid(grid, 12, 6, 1, 1, 90, 24, QSize(560, 300));
    const char* heads[] = {"", "Editors", "Values", "Drawn", "Graph", "Plain"};
    for (int c = 0; c < 6; ++c)
        grid.SetItemText(0, c, heads[c]);
    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 0, std::to_string(r));
    grid.SetFiltered(5, true);
    grid.SetSortColumn(2);

    grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck));
    // The cell is fetched after SetCellType, as the cast needs a check cell at this place. Row 2
    // gets the same type with no SetCheck call, for comparison.
    dynamic_cast<CGridCellCheck*>(grid.GetCell(1, 1))->SetCheck(1);

    grid.SetCellType(2, 1, RUNTIME_CLASS(CGridCellCheck));
    grid.SetCellType(3, 1, RUNTIME_CLASS(CGridCellCombo));
    // The text set next is one of these options.
    dynamic_cast<CGridCellCombo*>(grid.GetCell(3, 1))->SetOptions({"DAY", "GTC", "IOC"});
    grid.SetItemText(3, 1, "DAY");
    grid.SetCellType(4, 1, RUNTIME_CLASS(CGridCellComboPrice));
    grid.SetItemText(4, 1, "(Bid) + .05");
    grid.SetCellType(5, 1, RUNTIME_CLASS(CGridCellComboQty));
    grid.SetItemText(5, 1, "500");
    grid.SetCellType(6, 1, RUNTIME_CLASS(CGridCellDateTime));
    grid.SetItemText(6, 1, "09:30:00");
    grid.SetCellType(7, 1, RUNTIME_CLASS(CGridCellNumeric));
    grid.SetItemText(7, 1, "-42");
    grid.SetCellType(8, 1, RUNTIME_CLASS(CGridCellDouble));
    grid.SetItemText(8, 1, "10.25");
    grid.SetItemFormat(8, 1, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    grid.SetCellType(9, 1, RUNTIME_CLASS(CGridCellQty));
    grid.SetItemText(9, 1, "1000");
    grid.SetCellType(10, 1, RUNTIME_CLASS(CGridCellUpper));
    grid.SetItemText(10, 1, "IBM");
    grid.SetFocusCell(3, 1); // the combo shows its button

    // Row 1 gets "107.5" and row 10 "170.5"; the value of row 11 is replaced just below.
    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 2, std::to_string(100 + r * 7) + ".5");
    grid.SetItemText(11, 2, "a right-aligned text wider than its cell");
    grid.SetItemFormat(11, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // Two plain value cells, away from the focused combo, so focus and selection can be told apart
    // in the picture.
    grid.SetSelectedRange(9, 2, 10, 2);

    grid.SetCellType(1, 3, RUNTIME_CLASS(CGridCellNode));
    auto* open = dynamic_cast<CGridCellNode*>(grid.GetCell(1, 3));
    // This node has both flags set; the one below it sets m_bIsNode alone.
    open->m_bIsNode = open->m_bExpanded = true;
    grid.SetCellType(2, 3, RUNTIME_CLASS(CGridCellNode));
    dynamic_cast<CGridCellNode*>(grid.GetCell(2, 3))->m_bIsNode = true;
    grid.SetCellType(3, 3, RUNTIME_CLASS(CGridCellButton));
    dynamic_cast<CGridCellButton*>(grid.GetCell(3, 3))->m_strCaption = "Send";
    grid.SetCellType(4, 3, RUNTIME_CLASS(CGridCellFiller));
    // The text is there to show that a filler cell does not paint it.
    grid.SetItemText(4, 3, "never shown");

    grid.SetPostDrawCells(true);
    const int strategies[] = {40911, 40922, 40912, 40908, 40905};
    for (int i = 0; i < 5; ++i) {
        // Rows 2, 4, 6, 8 and 10, which leaves an ordinary cell between two graphs and stays
        // inside the 12 rows.
        const int row = 2 + 2 * i;
        grid.SetCellType(row, 4, RUNTIME_CLASS(CGridCellPnlGraph));
        dynamic_cast<CGridCellPnlGraph*>(grid.GetCell(row, 4))->m_nSpreadType = strategies[i];
    }
    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 5, "plain " + std::to_string(r));
    // Both colours go to a single cell, so its neighbours in the column show the normal ones.
    grid.SetItemBkColour(2, 5, RGB(60, 30, 30));
    grid.SetItemFgColour(2, 5, RGB(255, 200, 0));
}
