// Tests of grid printing (page counts, WYSIWYG pages across, a PDF job) and screenshots of a grid
// showing every cell type, for a reviewer to look at.
#include <filesystem>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include "gui/grid/GridCellDrawn.h"
#include "gui/grid/GridCellTypes.h"
#include "tests/gui/grid/GridTestSupport.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestOutput.h"

namespace {

int PageCount(CGridCtrl& grid, QPrinter& printer)
{
    QPainter painter(&printer);
    CPrintInfo info;
    grid.OnBeginPrinting(&painter, &info);
    grid.OnEndPrinting(&painter, &info);
    painter.end();
    return info.GetMaxPage();
}

std::unique_ptr<QPrinter> PdfPrinter(const std::string& name)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(QString::fromStdString((tvltest::TestOutputDir() / name).string()));
    return printer;
}

TEST(GridPrint, PageCountFollowsTheRows)
{
    CGridCtrl grid;
    SetUpGrid(grid, 11, 4, 1, 1);
    auto printer = PdfPrinter("count.pdf");
    EXPECT_EQ(PageCount(grid, *printer), 1);
    grid.SetRowCount(1001);
    const int many = PageCount(grid, *printer);
    EXPECT_GT(many, 5);
    grid.SetRowCount(2001);
    const int twice = PageCount(grid, *printer);
    EXPECT_GE(twice, 2 * many - 1);
    EXPECT_LE(twice, 2 * many + 1);
    // Without WYSIWYG the page is scaled to the grid's width: a wider grid fits more rows a page.
    grid.SetColumnCount(40);
    EXPECT_LT(PageCount(grid, *printer), twice);
}

TEST(GridPrint, WysiwygContinuesAcrossPages)
{
    CGridCtrl narrow;
    SetUpGrid(narrow, 301, 3, 1, 1);
    narrow.EnableWysiwygPrinting(true);
    auto printer = PdfPrinter("wysiwyg.pdf");
    const int bands = PageCount(narrow, *printer);
    CGridCtrl wide;
    SetUpGrid(wide, 301, 40, 1, 1);
    wide.EnableWysiwygPrinting(true);
    const int pages = PageCount(wide, *printer);
    EXPECT_GT(pages, bands);
    EXPECT_EQ(pages % bands, 0); // every band of rows needs the same pages across
}

TEST(GridPrint, PrintsAPdf)
{
    CGridCtrl grid;
    SetUpGrid(grid, 120, 5, 1, 1);
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetItemText(r, c, r == 0 ? "Head" + std::to_string(c) : std::to_string(r * 10 + c));
    auto printer = PdfPrinter("grid.pdf");
    grid.Print(printer.get());
    const auto path = tvltest::TestOutputDir() / "grid.pdf";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // The first page drawn on an A4-sized picture, for a reviewer.
    QImage page(827, 1169, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    QPainter painter(&page);
    CPrintInfo info;
    grid.OnBeginPrinting(&painter, &info);
    EXPECT_GT(info.GetMaxPage(), 1);
    info.m_nCurPage = 1;
    grid.OnPrint(&painter, &info);
    grid.OnEndPrinting(&painter, &info);
    painter.end();
    EXPECT_TRUE(page.save(QString::fromStdString((tvltest::TestOutputDir() / "grid_print_page1.png").string())));
}

TEST(GridScreenshot, EveryCellType)
{
    CGridCtrl grid;
    SetUpGrid(grid, 12, 6, 1, 1, 90, 24, QSize(560, 300));
    const char* heads[] = {"", "Editors", "Values", "Drawn", "Graph", "Plain"};
    for (int c = 0; c < 6; ++c)
        grid.SetItemText(0, c, heads[c]);
    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 0, std::to_string(r));
    grid.SetFiltered(5, true);
    grid.SetSortColumn(2);

    grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck));
    dynamic_cast<CGridCellCheck*>(grid.GetCell(1, 1))->SetCheck(1);

    grid.SetCellType(2, 1, RUNTIME_CLASS(CGridCellCheck));
    grid.SetCellType(3, 1, RUNTIME_CLASS(CGridCellCombo));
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

    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 2, std::to_string(100 + r * 7) + ".5");
    grid.SetItemText(11, 2, "a right-aligned text wider than its cell");
    grid.SetItemFormat(11, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    grid.SetSelectedRange(9, 2, 10, 2);

    grid.SetCellType(1, 3, RUNTIME_CLASS(CGridCellNode));
    auto* open = dynamic_cast<CGridCellNode*>(grid.GetCell(1, 3));
    open->m_bIsNode = open->m_bExpanded = true;
    grid.SetCellType(2, 3, RUNTIME_CLASS(CGridCellNode));
    dynamic_cast<CGridCellNode*>(grid.GetCell(2, 3))->m_bIsNode = true;
    grid.SetCellType(3, 3, RUNTIME_CLASS(CGridCellButton));
    dynamic_cast<CGridCellButton*>(grid.GetCell(3, 3))->m_strCaption = "Send";
    grid.SetCellType(4, 3, RUNTIME_CLASS(CGridCellFiller));
    grid.SetItemText(4, 3, "never shown");

    grid.SetPostDrawCells(true);
    const int strategies[] = {40911, 40922, 40912, 40908, 40905};
    for (int i = 0; i < 5; ++i) {
        const int row = 2 + 2 * i;
        grid.SetCellType(row, 4, RUNTIME_CLASS(CGridCellPnlGraph));
        dynamic_cast<CGridCellPnlGraph*>(grid.GetCell(row, 4))->m_nSpreadType = strategies[i];
    }
    for (int r = 1; r < 12; ++r)
        grid.SetItemText(r, 5, "plain " + std::to_string(r));
    grid.SetItemBkColour(2, 5, RGB(60, 30, 30));
    grid.SetItemFgColour(2, 5, RGB(255, 200, 0));

    const auto path = tvltest::SaveScreenshot(&grid, "grid_cell_types");
    EXPECT_FALSE(path.empty());
    EXPECT_GT(grid.GetPaintedCellCount(), 0);
}

} // namespace
