// The book grids after a book change repaint only the rows whose look changed (a line in the
// middle, the rows a new inside moves down, nothing for an unchanged line), and what the window's
// backing store then holds is what a full repaint of both grids draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <functional>

#include "FrontEnd/Zari/level2/ui/L2Cells.h"
#include "gui/grid/GridCtrl.h"
#include "tests/support/GridOnGround.h"
#include "tests/FrontEnd/Zari/level2/ui/L2FrameFixture.h"
#include "tests/support/TestOutput.h"

namespace {

struct RepaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

std::unique_ptr<CBookUpdateMsg> BookLine(char side, const char* maker, double price, int size, char action = 'A',
                                         const char* time = "093000") {
    auto m = std::make_unique<CBookUpdateMsg>();
    m->Sym = "IBM";
    m->Side = side;
    m->MarketMakerId = maker;
    m->Price = price;
    m->Size = size;
    m->Action = action;
    m->Time = time;
    m->EntryId = "1";
    return m;
}

using GridRepaintFixture = l2uitest::FrameFixture;

TEST_F(GridRepaintFixture, ABookChangeRepaintsItsRowsAndTheScreenIsTheFullRepaints) {
    auto f = Open();
    f->View()->Settings().GridLines = true;
    f->View()->ApplyColors();
    for (auto [side, maker, price, size] :
         {std::tuple{'B', "EDGA", 10.02, 600}, std::tuple{'B', "BATS", 10.01, 700}, std::tuple{'B', "IEXG", 10.00, 800},
          std::tuple{'S', "EDGX", 10.09, 100}, std::tuple{'S', "BATS", 10.10, 900}})
        f->OnSubscribedData(BookLine(side, maker, price, size).get(), nullptr);
    f->OnFastTick();
    QApplication::processEvents();

    CGridCtrl* bids = f->View()->Grid(tvl::level2::Side::Bid);
    CGridCtrl* asks = f->View()->Grid(tvl::level2::Side::Ask);
    RepaintRecorder bidPaint, askPaint;
    bids->viewport()->installEventFilter(&bidPaint);
    asks->viewport()->installEventFilter(&askPaint);
    // The grid's viewport as the window's backing store holds it.
    auto shown = [&](CGridCtrl* g) {
        const QImage window = f->screen()->grabWindow(f->winId()).toImage();
        return window.copy(QRect(g->viewport()->mapTo(f.get(), QPoint(0, 0)), g->viewport()->size()));
    };
    auto rowCentre = [](CGridCtrl* g, int line) {
        QRect cell;
        EXPECT_TRUE(g->GetCellRect(g->GetFixedRowCount() + line, 1, &cell));
        return cell.center();
    };

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<int> bidRows, bidKept;  // lines of the bid grid repainted, and left alone
        bool asksPainted;
    };
    // A book line that changes nothing, so the tick looks at every row again.
    auto sameAsk = [&] { f->OnSubscribedData(BookLine('S', "BATS", 10.10, 900, 'C', "093105").get(), nullptr); };
    const std::vector<Step> steps = {
        {"a middle line's size", [&] { f->OnSubscribedData(BookLine('B', "BATS", 10.01, 750, 'C').get(), nullptr); },
         {4}, {0, 1, 2, 3, 5, 6, 10}, false},
        {"a new inside moves every line down",
         [&] { f->OnSubscribedData(BookLine('B', "MEMX", 10.06, 100).get(), nullptr); }, {0, 3, 6}, {7, 12}, false},
        {"the same line again", [&] { f->OnSubscribedData(BookLine('B', "MEMX", 10.06, 100, 'C').get(), nullptr); },
         {}, {0, 3, 6}, false},
        {"a line deleted moves the lines below it up",
         [&] { f->OnSubscribedData(BookLine('B', "NSDQ", 10.04, 500, 'D').get(), nullptr); }, {2, 4, 6}, {0, 1, 12},
         false},
        {"an ask's new time", [&] { f->OnSubscribedData(BookLine('S', "BATS", 10.10, 900, 'C', "093105").get(), nullptr); },
         {}, {0, 3}, true},
        {"more price decimals change every line",
         [&] {
             f->View()->Settings().PriceDecimals = 4;
             f->OnSubscribedData(BookLine('S', "BATS", 10.10, 900, 'C', "093105").get(), nullptr);
         },
         {0, 2, 5}, {12}, true},
        {"seconds shown change every line's time", [&] { f->View()->Settings().ShowSeconds = true; sameAsk(); },
         {0, 2, 5}, {12}, true},
        {"round lots change every line's size", [&] { f->View()->CellContext().roundLots = true; sameAsk(); },
         {0, 2, 5}, {12}, true},
        {"an own order's account shown for its time changes no other line",
         [&] { f->View()->Settings().DisplayOrderAcct = true; sameAsk(); }, {}, {0, 2, 5}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        bidPaint.painted = askPaint.painted = QRegion();
        step.change();
        f->OnFastTick();
        QApplication::processEvents();
        for (int line : step.bidRows)
            EXPECT_TRUE(bidPaint.painted.contains(rowCentre(bids, line))) << "bid line " << line << " not repainted";
        for (int line : step.bidKept)
            EXPECT_FALSE(bidPaint.painted.contains(rowCentre(bids, line))) << "bid line " << line << " repainted";
        EXPECT_EQ(!askPaint.painted.isEmpty(), step.asksPainted);
        // A cell makes its text again only when what it is made from changed: every shown text is
        // still the one the rules give for its line now.
        const auto& view = *f->View();
        const auto& st = f->View()->Settings();
        for (const CL2Row& link : view.Links(tvl::level2::Side::Bid)) {
            if (link.m_pRow == nullptr)
                continue;
            const int row = bids->GetFixedRowCount() + static_cast<int>(&link - view.Links(tvl::level2::Side::Bid).data());
            const CBidAskRow& line = *link.m_pRow;
            const auto& ctx = view.CellContext();
            using namespace tvl::level2;
            EXPECT_EQ(bids->GetItemText(row, view.BidColumnIndex(CLevelTwoView::kMaker)), MakerText(line, ctx));
            EXPECT_EQ(bids->GetItemText(row, view.BidColumnIndex(CLevelTwoView::kPrice)), PriceText(line, st.PriceDecimals, ctx));
            EXPECT_EQ(bids->GetItemText(row, view.BidColumnIndex(CLevelTwoView::kSize)), SizeText(line.m_nSize, ctx.roundLots, ctx.roundDown));
            EXPECT_EQ(bids->GetItemText(row, view.BidColumnIndex(CLevelTwoView::kTime)), TimeText(line, st.ShowSeconds, st.DisplayOrderAcct));
        }
        for (CGridCtrl* g : {bids, asks}) {
            const QImage partial = shown(g);
            g->viewport()->repaint();
            const QImage full = shown(g);
            ASSERT_FALSE(full.isNull());
            EXPECT_TRUE(partial == full) << (g == bids ? "bids" : "asks") << " differ from a full repaint";
            if (g == bids && partial != full) {
                partial.save(QString::fromStdString((tvltest::TestOutputDir() / "l2_rows_partial.png").string()));
                full.save(QString::fromStdString((tvltest::TestOutputDir() / "l2_rows_full.png").string()));
            }
        }
    }
}

// The grid leaves the erase of its cells' area to cells that paint their own ground: every pixel a
// paint of the grids draws is the same whatever lay beneath it, for whole and clipped paints, with
// and without grid lines, ECN marks, an own order and the blank rows below the book.
TEST_F(GridRepaintFixture, TheGridsDrawEveryPixelWhateverLayBeneath) {
    auto f = Open();
    auto order = std::make_unique<COrderUpdateMsg>();
    order->Sym = "IBM";
    order->Side = 'B';
    order->RecordId = 7;
    order->LmtPrice = 10.02;
    order->LvsQty = 100;
    order->Dest = "ARCA";
    order->Action = 'A';
    order->OrderTime = "093500";
    const auto paint = tvltest::PaintGridOn;
    struct Case {
        const char* what;
        bool gridLines;
        int ecn;
        bool ownOrder, orderUnknown;
    };
    const auto findOrder = f->View()->CellContext().findOrder;
    for (const Case& c : {Case{"plain", false, 0, false, false}, Case{"grid lines", true, 0, false, false},
                          Case{"ECN marks", false, 2, false, false}, Case{"ECN marks over grid lines", true, 2, false, false},
                          Case{"an own order", false, 0, true, false},
                          Case{"an own order not yet in the order list", true, 0, true, true}}) {
        SCOPED_TRACE(c.what);
        f->View()->Settings().GridLines = c.gridLines;
        f->View()->Settings().EcnHilite = c.ecn;
        f->View()->ApplyColors();
        if (c.ownOrder)
            f->OnSubscribedData(order.get(), nullptr);
        // An own order's line whose order the list does not give draws nothing over its ground.
        f->View()->CellContext().findOrder = c.orderUnknown ? nullptr : findOrder;
        f->OnFastTick();
        QApplication::processEvents();
        for (CGridCtrl* g : {f->View()->Grid(tvl::level2::Side::Bid), f->View()->Grid(tvl::level2::Side::Ask)}) {
            QRect second, fourth, last;
            ASSERT_TRUE(g->GetCellRect(g->GetFixedRowCount() + 1, 0, &second));
            ASSERT_TRUE(g->GetCellRect(g->GetFixedRowCount() + 3, 0, &fourth));
            ASSERT_TRUE(g->GetCellRect(g->GetFixedRowCount() + 1, g->GetColumnCount() - 1, &last));
            const QRect whole = g->viewport()->rect();
            ASSERT_LT(last.right() + 2, whole.right()) << "the columns fill the grid";
            // A band of rows, and the pixels past the last column, where the grid's own ground begins.
            for (const QRect& clip : {whole, QRect(0, second.top(), whole.width(), fourth.bottom() - second.top()),
                                      QRect(last.right() + 1, 0, 3, whole.height())}) {
                const QImage onMagenta = paint(g, Qt::magenta, clip), onGreen = paint(g, Qt::green, clip);
                EXPECT_TRUE(onMagenta == onGreen) << "a pixel of " << clip.y() << "+" << clip.height() << " shows what lay beneath";
            }
        }
    }
}

} // namespace
