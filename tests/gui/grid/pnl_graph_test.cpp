// Tests of the strategy payoff picture: its curves as coordinates (mirroring, put forms, flat
// frames) and the cell painted into an image (background-only ids, the raised top, no editor).
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "gui/grid/GridCellDrawn.h"
#include "gui/grid/PnlGraphShape.h"
#include "tests/gui/grid/GridTestSupport.h"
#include "tests/support/TestOutput.h"

using namespace tvl::pnl;

namespace {

// Heights of the points in drawing order. As in an image y grows downwards, so the profit level
// has a smaller y than the loss level.
std::vector<int> Levels(const Curve& c)
{
    std::vector<int> ys;
    for (const Pt& p : c.pts)
        ys.push_back(p.y);
    return ys;
}

std::vector<int> Xs(const Curve& c)
{
    std::vector<int> xs;
    for (const Pt& p : c.pts)
        xs.push_back(p.x);
    return xs;
}

// The profit and loss levels lie one amplitude A either side of the zero line Z: 20 - 15 = 5 and
// 20 + 15 = 35. L and R come out as the same fraction in from opposite edges: 3/8 of the width
// 100, cut to 37, gives 10 + 37 = 47 and 110 - 37 = 73, both 13 away from X.
TEST(PnlGraphShape, FrameLevels)
{
    const Frame f(10, 0, 110, 42);
    EXPECT_EQ(f.X, 60);
    EXPECT_EQ(f.Z, 20);
    EXPECT_EQ(f.A, 15);
    EXPECT_EQ(f.P, 5);
    EXPECT_EQ(f.N, 35);
    EXPECT_EQ(f.L(3, 8), 47);
    EXPECT_EQ(f.R(3, 8), 73);
}

TEST(PnlGraphShape, StraddlePoints)
{
    const Frame f(0, 0, 80, 42);
    const Curve straddle = CurveFor(kStraddleBuy, false, f);
    // Profit at both edges and loss in the middle, a V on the screen: (0,5), (40,35), (80,5).
    EXPECT_EQ(straddle.pts, (std::vector<Pt>{{0, f.P}, {40, f.N}, {80, f.P}}));
}

// The butterfly and the condor peak at the profit level between wings on the loss level; their
// sell pictures are the mirror images, the iron condor's the condor's.
TEST(PnlGraphShape, ButterflyAndCondorPoints)
{
    const Frame f(0, 0, 80, 42);
    const int P = f.P, N = f.N;
    EXPECT_EQ(CurveFor(kButterflyBuy, false, f).pts, (std::vector<Pt>{{0, N}, {20, N}, {40, P}, {60, N}, {80, N}}));
    EXPECT_EQ(CurveFor(kButterflySell, false, f).pts, (std::vector<Pt>{{0, P}, {20, P}, {40, N}, {60, P}, {80, P}}));
    const std::vector<Pt> condorBuy{{0, N}, {16, N}, {32, P}, {48, P}, {64, N}, {80, N}};
    const std::vector<Pt> condorSell{{0, P}, {16, P}, {32, N}, {48, N}, {64, P}, {80, P}};
    // The put flag must make no difference to these four ids.
    for (bool put : {false, true}) {
        EXPECT_EQ(CurveFor(kCondorBuy, put, f).pts, condorBuy);
        EXPECT_EQ(CurveFor(kIronCondorBuy, put, f).pts, condorBuy);
        EXPECT_EQ(CurveFor(kCondorSell, put, f).pts, condorSell);
        EXPECT_EQ(CurveFor(kIronCondorSell, put, f).pts, condorSell);
    }
}

// Each sell id draws its buy picture mirrored about the zero line, at the same x positions.
TEST(PnlGraphShape, SellMirrorsBuy)
{
    const Frame f(3, 7, 153, 67);
    const std::pair<int, int> pairs[] = {
        {kStraddleBuy, kStraddleSell}, {kStrangleBuy, kStrangleSell}, {kCoveredCallBuy, kCoveredCallSell},
        {kButterflyBuy, kButterflySell}, {kCondorBuy, kCondorSell}, {kIronCondorBuy, kIronCondorSell},
        {kVerticalBuy, kVerticalSell}, {kCollarBuy, kCollarSell}, {kBackspreadBuy, kBackspreadSell},
        {kCalendarBuy, kCalendarSell}, {kDiagonalBuy, kDiagonalSell}};
    for (bool put : {false, true}) {
        for (auto [buy, sell] : pairs) {
            SCOPED_TRACE(std::to_string(buy) + (put ? " put" : " call"));
            const Curve b = CurveFor(buy, put, f), s = CurveFor(sell, put, f);
            // Two empty curves would pass the comparisons below, and the loop indexes s by b's
            // size, so these checks end the test instead of only recording a failure.
            ASSERT_FALSE(b.pts.empty());
            ASSERT_EQ(b.pts.size(), s.pts.size());
            EXPECT_EQ(Xs(b), Xs(s));
            // Offsets from the zero line cancel in a mirrored pair: -15 and +15 add up to 0. The
            // one pixel of slack allows for integer rounding.
            for (size_t i = 0; i < b.pts.size(); ++i)
                EXPECT_LE(std::abs((b.pts[i].y - f.Z) + (s.pts[i].y - f.Z)), 1) << "point " << i;
        }
    }
}

TEST(PnlGraphShape, PutFlagForms)
{
    const Frame f(0, 0, 80, 42);
    // Rising means that the curve ends higher on the screen than it starts, so its first y is the
    // greater one. The vertical turns round with the put flag, while the collar keeps its
    // direction.
    struct Case { int id; bool put; bool rising; } cases[] = {
        {kVerticalBuy, false, true}, {kVerticalBuy, true, false}, {kVerticalSell, true, true},
        {kCollarBuy, false, true}, {kCollarBuy, true, true}, {kCollarSell, true, false},
    };
    for (const auto& c : cases) {
        const Curve curve = CurveFor(c.id, c.put, f);
        EXPECT_EQ(curve.pts.front().y > curve.pts.back().y, c.rising) << c.id << " put " << c.put;
    }
    // The put diagonal is the call diagonal mirrored left to right.
    const Curve call = CurveFor(kDiagonalBuy, false, f), put = CurveFor(kDiagonalBuy, true, f);
    // Only the heights are compared, read from right to left for the put; the x positions are not
    // part of this check.
    std::vector<int> reversed = Levels(put);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Levels(call), reversed);
    EXPECT_EQ(CurveFor(kCondorSell, false, f).pts, CurveFor(kIronCondorSell, true, f).pts);
}

TEST(PnlGraphShape, BackgroundOnlyAndFlatFrames)
{
    const Frame f(0, 0, 80, 42);
    for (int id : std::initializer_list<int>{0, 40903, kCustomBuy, kCustomSell, 12345})
        EXPECT_TRUE(CurveFor(id, false, f).pts.empty()) << id;
    // Z - top of 1 or less: no amplitude, every level lies on the zero line.
    for (int height : {2, 3, 4}) {
        // The check on Z confirms that these heights really give the flat case, so the loop below
        // tests what it is meant to.
        const Frame flat(0, 0, 80, height);
        EXPECT_LE(flat.Z - flat.top, 1);
        for (int y : Levels(CurveFor(kStraddleBuy, false, flat)))
            EXPECT_EQ(y, flat.Z) << "height " << height;
    }
}

// A one-column grid whose last row holds the payoff cell, and a canvas to draw it on. The cell is
// fetched from the grid, so the pointer must not be used after the grid is gone.
struct PaintedCell {
    CGridCtrl grid;
    QImage image{200, 120, QImage::Format_RGB32};
    CGridCellPnlGraph* cell = nullptr;
    explicit PaintedCell(int rows)
    {
        grid.SetRowCount(rows);
        grid.SetColumnCount(1);
        for (int r = 0; r < rows; ++r)
            grid.SetRowHeight(r, 20);
        // The type is set before the cell is fetched, since the cast yields null for a cell of
        // another class.
        grid.SetCellType(rows - 1, 0, RUNTIME_CLASS(CGridCellPnlGraph));
        cell = dynamic_cast<CGridCellPnlGraph*>(grid.GetCell(rows - 1, 0));
    }
    // Paints the cell at rows 60..100 of a white image.
    void Paint()
    {
        // Each paint starts from white, so pixels left by an earlier id can't be counted and the
        // area the cell leaves alone stays recognisable.
        image.fill(Qt::white);
        QPainter p(&image);
        EXPECT_TRUE(cell->Draw(&p, 0, 0, QRect(20, 60, 160, 40)));
    }
    // Counts the distinct colours in rows top to bottom - 1 across the cell's width, x 20 to 179.
    // A result of 1 means a plain background with no curve, line or text on it.
    int ColoursIn(int top, int bottom) const
    {
        std::set<QRgb> seen;
        for (int y = top; y < bottom; ++y)
            for (int x = 20; x < 180; ++x)
                seen.insert(image.pixel(x, y));
        return int(seen.size());
    }
};

TEST(PnlGraphCell, BackgroundOnlyIdsOverRaisedRectangle)
{
    PaintedCell pc(3);
    // The cell's rectangle starts at y 60 but the picture starts one row height of 20 above it:
    // row 40 is the first background row and row 39 is still white.
    for (int id : std::initializer_list<int>{0, 40903, kCustomBuy, kCustomSell}) {
        pc.cell->m_nSpreadType = id;
        pc.Paint();
        EXPECT_EQ(pc.ColoursIn(40, 100), 1) << id;
        EXPECT_EQ(pc.image.pixel(100, 40), qRgb(12, 12, 12)) << id;
        EXPECT_EQ(pc.image.pixel(100, 39), qRgb(255, 255, 255)) << id;
    }
    // Both fields get values other than their defaults first, so the checks after Clear can fail
    // if it leaves one of them alone.
    pc.cell->m_nSpreadType = kStraddleBuy;
    pc.cell->m_bPut = true;
    pc.cell->Clear();
    EXPECT_EQ(pc.cell->m_nSpreadType, 0);
    EXPECT_FALSE(pc.cell->m_bPut);
}

TEST(PnlGraphCell, WithoutRowOneStartsOnePixelLower)
{
    // With a single row there is no row 1 to raise the picture by, so it starts at 61 instead of
    // 40.
    PaintedCell pc(1);
    pc.Paint();
    EXPECT_EQ(pc.image.pixel(100, 60), qRgb(255, 255, 255));
    EXPECT_EQ(pc.image.pixel(100, 61), qRgb(12, 12, 12));
}

TEST(PnlGraphCell, StrategyPaintsProfitAndLoss)
{
    PaintedCell pc(3);
    pc.cell->m_nSpreadType = kStraddleBuy;
    pc.Paint();
    // Near the left edge the buy straddle is in profit (green), at the middle in loss (red).
    const Frame f(20, 40, 180, 100);
    const QColor profit = pc.image.pixelColor(24, f.Z - 3), loss = pc.image.pixelColor(100, f.Z + 5);
    EXPECT_GT(profit.green(), profit.red());
    EXPECT_GT(loss.red(), loss.green());
    // Edit reports success although no editor opens.
    EXPECT_TRUE(pc.cell->Edit(0, 0, QRect(), QPoint(), 0, 'a'));
    EXPECT_FALSE(pc.cell->IsEditing());
}

TEST(PnlGraphCell, ScreenshotOfEveryStrategy)
{
    const int ids[] = {40902, 40916, 40904, 40914, 40905, 40915, 40906, 40917, 40907, 40918, 40908, 40919,
                       40909, 40920, 40910, 40921, 40911, 40922, 40912, 40923, 40913, 40924, 40936, 40937};
    QImage sheet(4 * 130, 12 * 50, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    CGridCtrl grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(1);
    grid.SetRowHeight(1, 15);
    CGridCellPnlGraph cell;
    // This cell stands in no grid row, so it is given a grid by hand; the height of row 1, 15
    // here, sets how far the picture rises above its rectangle.
    cell.SetGrid(&grid);
    QPainter p(&sheet);
    int i = 0;
    for (bool put : {false, true}) {
        for (int id : ids) {
            cell.m_nSpreadType = id;
            cell.m_bPut = put;
            // Calls fill columns 0 and 1, puts columns 2 and 3, two ids to a row. The put at i = 5
            // goes to column 3, row 2, so its rectangle starts at (394, 119) and its picture at y
            // 104, inside the tile that begins at y 100.
            const int col = (i % 2) + (put ? 2 : 0), row = i / 2;
            cell.Draw(&p, 0, 0, QRect(col * 130 + 4, row * 50 + 19, 122, 28));
            ++i;
        }
        i = 0;
    }
    p.end();
    EXPECT_TRUE(sheet.save(QString::fromStdString((tvltest::TestOutputDir() / "pnl_graph_strategies.png").string())));
}

} // namespace
