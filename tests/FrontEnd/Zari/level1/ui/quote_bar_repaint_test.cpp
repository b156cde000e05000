// The Level 1 quote bar draws again what changed: a new price its cell, a new trade its tick strips,
// a frame the whole row; a cell whose text and colours stayed is left as it was drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QPaintEvent>
#include <QRegion>

#include <functional>
#include <map>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

namespace {

// Everything the bar's viewport was asked to paint since the last Take.
struct PaintedRegion : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion Take()
    {
        QApplication::processEvents();
        QRegion r = painted;
        painted = QRegion();
        return r;
    }
};

struct QuoteBarRepaintFixture : ::testing::Test {
    CL1QuoteBar quoteBar;
    CL1QuoteTable& bar = *quoteBar.Table();  // the table, as the trader's first reach builds it
    CQuoteInfo quote;
    CSwRow row;
    CL1QuoteFormat fmt;
    PaintedRegion probe;

    void SetUp() override
    {
        quote.LastPrice = 10.50;
        quote.BidPrice = 10.49;
        quote.AskPrice = 10.51;
        quote.CumVolume = 1000;
        row.Symbol = row.SymbolKey = "IBM";
        row.Quote = &quote;
        quoteBar.resize(2000, quoteBar.height());
        for (int c = 0; c < kL1QuoteColumns; ++c)
            bar.setColumnWidth(c, 60);
        quoteBar.show();
        quoteBar.Repaint(row, fmt);
        bar.viewport()->installEventFilter(&probe);
        probe.Take();
    }
    QRect Cell(int column) const { return bar.visualRect(bar.model()->index(0, column)); }
};

TEST_F(QuoteBarRepaintFixture, OnlyTheCellsWhoseDrawingChangedArePaintedAgain)
{
    quoteBar.Repaint(row, fmt);
    EXPECT_TRUE(probe.Take().isEmpty()) << "nothing changed, nothing is drawn";

    quote.BidPrice = 10.48;  // the bid's text alone
    quoteBar.Repaint(row, fmt);
    QRegion r = probe.Take();
    EXPECT_TRUE(r.contains(Cell(3)));
    for (int c : {0, 1, 4, 14, 15})
        EXPECT_FALSE(r.intersects(Cell(c))) << "column " << c;
    EXPECT_EQ(bar.item(0, 3)->text().toStdString(), "10.48");

    row.PushLastTick('U');  // a trade's direction: the tick strips, drawn from the bar itself
    quoteBar.Repaint(row, fmt);
    r = probe.Take();
    EXPECT_TRUE(r.contains(Cell(14)));
    EXPECT_TRUE(r.contains(Cell(15)));
    EXPECT_FALSE(r.intersects(Cell(3)));
    EXPECT_EQ(quoteBar.Ticks[0], row.LastTicks[0]);

    row.News = true;  // an icon
    quoteBar.Repaint(row, fmt);
    r = probe.Take();
    EXPECT_TRUE(r.contains(Cell(12)));
    EXPECT_FALSE(r.intersects(Cell(14)));

    // A frame around the whole row: every cell.
    quoteBar.Hilite.Hilite = 1;
    quoteBar.Hilite.HiliteType = 2;
    quoteBar.Hilite.HiliteHiLow = true;
    row.Marks[CSwRow::kHigh] = 3;
    quoteBar.Repaint(row, fmt);
    ASSERT_FALSE(quoteBar.Frames.empty());
    r = probe.Take();
    for (int c : {0, 1, 3, 12, 14, 25})
        EXPECT_TRUE(r.contains(Cell(c))) << "column " << c;
    // and off again
    row.Marks[CSwRow::kHigh] = 0;
    quoteBar.Repaint(row, fmt);
    EXPECT_TRUE(quoteBar.Frames.empty());
    EXPECT_TRUE(probe.Take().contains(Cell(1)));
}

// A cell whose text and colours all change is told to the view once: the first repaint of a new bar
// sets every cell whole.
TEST_F(QuoteBarRepaintFixture, ACellsTextAndColoursAreToldToTheViewOnce)
{
    CL1QuoteBar freshBar;
    CL1QuoteTable& fresh = *freshBar.Table();
    std::map<int, int> told;
    QObject::connect(fresh.model(), &QAbstractItemModel::dataChanged, &fresh,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         for (int c = from.column(); c <= to.column(); ++c)
                             ++told[c];
                     });
    freshBar.Repaint(row, fmt);
    ASSERT_FALSE(told.empty());
    for (const auto& [column, times] : told)
        EXPECT_EQ(times, 1) << "column " << column;
    EXPECT_EQ(fresh.item(0, 1)->text().toStdString(), "10.50");
    EXPECT_TRUE(fresh.item(0, 1)->foreground().color().isValid());
    // What another hand sets through the item is kept and told.
    told.clear();
    fresh.item(0, 3)->setText("x");
    EXPECT_EQ(told[3], 1);
    EXPECT_EQ(fresh.item(0, 3)->text().toStdString(), "x");
    freshBar.Repaint(row, fmt);
    EXPECT_EQ(fresh.item(0, 3)->text().toStdString(), "10.49") << "the next repaint sets the cell again";
}

// A repaint sets only the cells that changed: after each step every cell holds the text and colours
// its rules give the row, when a figure changes, comes back, and when the highlight settings change.
TEST_F(QuoteBarRepaintFixture, EveryCellHoldsItsRowsTextAndColoursAfterEachRepaint)
{
    auto check = [&](const char* what) {
        for (int c = 0; c < kL1ListColumns; ++c) {
            const QTableWidgetItem* it = bar.item(0, c);
            if (c < kL1QuoteColumns)
                EXPECT_EQ(it->text().toStdString(), L1QuoteCellText(row, c, fmt)) << what << ", column " << c;
            const CL1CellColours colours = L1QuoteCellColours(row, c, quoteBar.Hilite);
            EXPECT_EQ(it->foreground().color(), QColor(colours.Text.r, colours.Text.g, colours.Text.b)) << what << ", column " << c;
            EXPECT_EQ(it->background().color(), QColor(colours.Back.r, colours.Back.g, colours.Back.b)) << what << ", column " << c;
        }
    };
    struct Step {
        const char* what;
        double bid, last;
        char changeDir, bidTick;
        int bidMark, hiliteType;
    };
    const Step steps[] = {
        {"unchanged", 10.49, 10.50, '?', '?', 0, 3},      {"a lower bid", 10.48, 10.50, '?', '?', 0, 3},
        {"the bid back", 10.49, 10.50, '?', '?', 0, 3},   {"the change up", 10.49, 10.52, 'U', '?', 0, 3},
        {"the change down", 10.49, 10.47, 'D', '?', 0, 3}, {"the bid marked up", 10.50, 10.47, 'D', 'U', 2, 3},
        {"the bid marked down", 10.49, 10.47, 'D', 'D', 2, 3}, {"the row's rule", 10.49, 10.47, 'D', 'D', 2, 2},
        {"the cells' rule", 10.49, 10.47, 'D', 'D', 2, 3}, {"no mark, no last", 10.49, 0.0, '?', '?', 0, 3},
    };
    int changes = 0;
    CL1CellColours bidBefore = L1QuoteCellColours(row, 3, quoteBar.Hilite), changeBefore = L1QuoteCellColours(row, 2, quoteBar.Hilite);
    for (const Step& s : steps) {
        quote.BidPrice = s.bid;
        quote.LastPrice = s.last;
        row.ChangeDir = s.changeDir;
        quote.BidTick = s.bidTick;
        row.Marks[CSwRow::kBid] = s.bidMark;
        quoteBar.Hilite.HiliteType = s.hiliteType;
        const CL1CellColours bid = L1QuoteCellColours(row, 3, quoteBar.Hilite), change = L1QuoteCellColours(row, 2, quoteBar.Hilite);
        changes += !(bid == bidBefore) + !(change == changeBefore);
        bidBefore = bid, changeBefore = change;
        quoteBar.Repaint(row, fmt);
        check(s.what);
    }
    EXPECT_GE(changes, 3) << "the steps change the cells' colours";
}

// The bar draws its text cells itself; what it draws must be what the item view's own drawing shows,
// pixel for pixel, for texts that fit, texts the view wraps or cuts, an empty cell and the focused one.
TEST_F(QuoteBarRepaintFixture, TextCellsLookAsTheItemViewDrawsThem)
{
    struct Case {
        const char* what;
        double last;
        double volume;
        int volumeWidth;
        bool focus;
        int pointSizeUp = 0;  // the same texts again in a larger font
    };
    const Case cases[] = {
        {"texts that fit", 10.50, 1000, 60, false},
        {"a volume too wide for its cell", 10.50, 1234567, 30, false},
        {"an empty last", 0.0, 1000, 60, false},
        {"the focused cell", 10.50, 1000, 60, true},
        {"texts that fit", 10.50, 1000, 60, false},
        {"the same texts in a larger font", 10.50, 1000, 60, false, 3},
    };
    const QFont font = bar.font();
    QAbstractItemDelegate* own = bar.itemDelegate();
    auto* plain = new QStyledItemDelegate(&bar);
    for (const Case& c : cases) {
        quote.LastPrice = c.last;
        quote.CumVolume = c.volume;
        bar.setColumnWidth(8, c.volumeWidth);
        QFont f = font;
        f.setPointSize(font.pointSize() + c.pointSizeUp);
        bar.setFont(f);
        if (c.focus) {
            bar.setFocus();
            bar.setCurrentCell(0, 1);
        } else {
            bar.clearFocus();
        }
        quoteBar.Repaint(row, fmt);
        QApplication::processEvents();
        bar.setItemDelegate(own);
        const QImage drawn = bar.grab().toImage();
        bar.setItemDelegate(plain);
        const QImage viewDrawn = bar.grab().toImage();
        bar.setItemDelegate(own);
        ASSERT_EQ(drawn.size(), viewDrawn.size());
        for (int col = 0; col < kL1QuoteColumns; ++col) {
            if (col == 12 || col == 14 || col == 15)
                continue;  // icons and tick strips are the bar's own drawing
            const QRect cell = Cell(col).translated(bar.viewport()->pos());
            int differing = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    differing += drawn.pixel(x, y) != viewDrawn.pixel(x, y);
            EXPECT_EQ(differing, 0) << c.what << ", column " << col;
        }
    }
}

// The bar paints its cells itself; its paint must be the view's own paint of the same cells (with the
// bar's cell drawing) pixel for pixel, grid lines and ground included, for the whole bar and for one
// cell's repaint, in the states a quote brings; where it cannot (a text the view cuts, the focused
// cell, a selection, a cell set by another hand) it leaves the paint to the view.
TEST_F(QuoteBarRepaintFixture, TheBarsOwnPaintLooksAsTheViewsPaint)
{
    auto render = [&](bool own, const QRegion& region) {
        bar.OwnPaint = own;
        QImage image(bar.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(255, 0, 255));
        bar.viewport()->render(&image, QPoint(), region);
        bar.OwnPaint = true;
        return image;
    };
    auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        bool ownPaint;  // whether the bar's own paint is taken
    };
    const CSwRow plain = row;
    bar.setColumnWidth(17, 100);  // the last trade's age and price fit
    const Case cases[] = {
        {"a quote", [] {}, true},
        {"ticks up", [&] { row.PushLastTick('U'), row.PushBidTick('U'), quote.LastPrice = 10.52, row.ChangeDir = 'U'; }, true},
        {"ticks down and an icon", [&] { row.PushLastTick('D'), row.PushLastTick('D'), row.News = true, row.ChangeDir = 'D'; }, true},
        {"a frame around the row",
         [&] { quoteBar.Hilite.Hilite = 1, quoteBar.Hilite.HiliteType = 2, quoteBar.Hilite.HiliteHiLow = true, row.Marks[CSwRow::kHigh] = 3; }, true},
        {"a moved, a hidden and a narrow column", [&] {
             bar.horizontalHeader()->moveSection(bar.horizontalHeader()->visualIndex(3), 0);
             bar.setColumnHidden(2, true);
             bar.setColumnWidth(1, 45);
         }, true},
        {"empty cells", [&] { row = CSwRow(); }, true},
        {"a volume too wide for its cell", [&] { quote.CumVolume = 123456789, bar.setColumnWidth(8, 30); }, false},
        {"the focused cell", [&] { bar.setFocus(), bar.setCurrentCell(0, 1); }, false},
        {"a selected cell", [&] {
             bar.setSelectionMode(QAbstractItemView::SingleSelection);
             bar.setCurrentCell(0, 4);
         }, false},
    };
    for (const Case& c : cases) {
        row = plain;
        bar.clearFocus();
        c.set();
        quoteBar.Repaint(row, fmt);
        QApplication::processEvents();
        const QRegion whole(bar.viewport()->rect());
        const QImage own = render(true, whole);
        EXPECT_EQ(bar.LastPaintOwn, c.ownPaint) << c.what;
        EXPECT_EQ(differing(own, render(false, whole)), 0) << c.what << ", the whole bar";
        EXPECT_FALSE(bar.LastPaintOwn) << "the view's paint";
        const QRegion cells = QRegion(Cell(3)) + QRect(Cell(14).left() + 5, 0, 3, 4);
        EXPECT_EQ(differing(render(true, cells), render(false, cells)), 0) << c.what << ", a bid and a strip of the ticks";
    }

    // A cell set by another hand is drawn by the view until the repaint sets it again.
    bar.setSelectionMode(QAbstractItemView::NoSelection);
    bar.clearSelection();
    row = plain;
    quoteBar.Repaint(row, fmt);
    ASSERT_TRUE(bar.PaintsItself());
    bar.item(0, 3)->setText("9.99");
    EXPECT_FALSE(bar.PaintsItself());
    const QRegion whole(bar.viewport()->rect());
    const QImage own = render(true, whole);
    EXPECT_FALSE(bar.LastPaintOwn);
    EXPECT_EQ(differing(own, render(false, whole)), 0) << "the other hand's text";
    quoteBar.Repaint(row, fmt);
    EXPECT_TRUE(bar.PaintsItself());
    EXPECT_EQ(bar.item(0, 3)->text().toStdString(), L1QuoteCellText(row, 3, fmt)) << "the repaint set the cell again";
}

// The texts' kept layouts are started again past a bound, which a walk of new prices crosses in the
// middle of a paint: the cells measured before it are still drawn from their own layouts.
TEST_F(QuoteBarRepaintFixture, NewPricesPastTheKeptLayoutsBoundAreDrawn)
{
    bar.clearFocus();
    bar.setColumnWidth(17, 100);
    for (int i = 0; i < 700; ++i) {
        quote.LastPrice = 10.0 + i * 0.01;
        quote.BidPrice = quote.LastPrice - 0.01;
        quote.AskPrice = quote.LastPrice + 0.01;
        quote.CumVolume = 1000 + i;
        quoteBar.Repaint(row, fmt);
        bar.viewport()->repaint();
        ASSERT_TRUE(bar.LastPaintOwn) << i;
    }
    const QImage own = bar.viewport()->grab().toImage();
    bar.OwnPaint = false;
    EXPECT_EQ(own, bar.viewport()->grab().toImage());
}

// The list draws all of its viewport itself: past the last column and below the row it shows its own
// ground, and nothing is drawn under the cells (the window and the bar leave it to the list).
TEST_F(QuoteBarRepaintFixture, TheListDrawsItsWholeViewport)
{
    QApplication::processEvents();
    EXPECT_TRUE(bar.viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) << "shown and polished";
    const int right = bar.horizontalHeader()->length();
    ASSERT_LT(right + 10, bar.viewport()->width()) << "the fixture leaves room past the last column";
    bar.viewport()->repaint();
    const QImage shown = bar.viewport()->grab().toImage();
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = right + 1; x < shown.width(); ++x)
            wrong += shown.pixelColor(x, y) != QColor(24, 24, 24);
    EXPECT_EQ(wrong, 0) << "past the last column";
    const int below = bar.verticalHeader()->length();
    for (int y = below + 1; y < shown.height(); ++y)
        for (int x = 0; x < right; ++x)
            wrong += shown.pixelColor(x, y) != QColor(24, 24, 24);
    EXPECT_EQ(wrong, 0) << "below the row";
}

} // namespace
