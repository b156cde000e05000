// The book grids after a book change repaint only the rows whose look changed (a line in the
// middle, the rows a new inside moves down, nothing for an unchanged line), and what the window's
// backing store then holds is what a full repaint of both grids draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>

#include <functional>

#include "gui/grid/GridCtrl.h"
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

} // namespace
