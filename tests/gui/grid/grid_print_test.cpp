// Tests of grid printing (page counts, WYSIWYG pages across, a PDF job) and screenshots of a grid
// showing every cell type, for a reviewer to look at.
#include <filesystem>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include "tests/gui/grid/GridCellTypesFixture.h"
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
    FillEveryCellType(grid);
    const auto path = tvltest::SaveScreenshot(&grid, "grid_cell_types");
    EXPECT_FALSE(path.empty());
    EXPECT_GT(grid.GetPaintedCellCount(), 0);
}

} // namespace
