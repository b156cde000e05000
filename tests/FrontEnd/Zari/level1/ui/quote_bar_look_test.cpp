// The Level 1 quote bar before its table is built looks as the table does, pixel for pixel, skinned
// and not, at several widths, with icons, frames, ticks, moved and hidden columns; a reach builds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <string>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/PixelDiff.h"

namespace {

// Two bars in one window, fed alike: one draws itself, the other has built its table.
struct TwoBars {
    QWidget window;
    CL1QuoteBar* own;
    CL1QuoteBar* table;
    explicit TwoBars(int width)
    {
        window.setObjectName("l1window");
        auto* v = new QVBoxLayout(&window);
        v->setContentsMargins(0, 0, 0, 0);
        auto* symbol = new QLineEdit(&window);  // the focus stays in it, as in the window's symbol box
        own = new CL1QuoteBar(&window);
        table = new CL1QuoteBar(&window);
        table->Table();
        v->addWidget(symbol);
        v->addWidget(own);
        v->addWidget(table);
        symbol->setFocus();
        v->addStretch();
        window.resize(width, 200);
    }
    template <typename F>
    void Both(F&& f)
    {
        f(*own);
        f(*table);
    }
};

QImage Drawn(QWidget& w, const QRegion& region = QRegion())
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 255));
    const QRegion what = region.isEmpty() ? QRegion(w.rect()) : region;
    w.render(&image, what.boundingRect().topLeft(), what, QWidget::DrawChildren);
    return image;
}

struct QuoteBarLook : ::testing::TestWithParam<bool> {
    void SetUp() override
    {
        if (GetParam()) {
            SetSkinned(true);
            qApp->setStyleSheet(TvlGrayStyleSheet());
        }
        quote.LastPrice = 10.50;
        quote.BidPrice = 10.49;
        quote.AskPrice = 10.51;
        quote.HighPrice = 10.75;
        quote.LowPrice = 10.25;
        quote.CumVolume = 123400;
        row.Symbol = row.SymbolKey = "IBM";
        row.Quote = &quote;
    }
    void TearDown() override
    {
        if (GetParam()) {
            qApp->setStyleSheet(QString());
            SetSkinned(false);
        }
    }
    CQuoteInfo quote;
    CSwRow row;
    CL1QuoteFormat fmt;
};

TEST_P(QuoteBarLook, TheBarDrawsItselfAsItsTableDraws)
{
    CL1WindowSettings saved;  // a saved layout: a moved column, hidden ones, narrow ones
    for (int c = 0; c < kL1ListColumns; ++c)
        saved.Columns[static_cast<std::size_t>(c)] = c;
    std::swap(saved.Columns[0], saved.Columns[3]);
    for (int c = 0; c < kL1QuoteColumns; ++c)
        saved.ColWidths[static_cast<std::size_t>(c)] = c == 2 || c == 7 ? 0 : 40 + (c * 7) % 30;
    saved.ColWidths[8] = 28;  // the volume does not fit: the style draws it
    saved.ColWidths[9] = 12;  // narrower than the header lets a section be
    saved.WindowPosSaved = true;
    struct Case {
        const char* what;
        int width;
        bool savedLayout;
        std::function<void(CL1QuoteBar&)> set;  // on each bar
        std::function<void()> setRow = [] {};
    };
    const Case cases[] = {
        {"a new window's shared widths", 420, false, [](CL1QuoteBar&) {}},
        {"a wide new window", 1000, false, [](CL1QuoteBar&) {}},
        {"a narrow new window", 260, false, [](CL1QuoteBar&) {}},
        {"a saved layout", 1900, true, [](CL1QuoteBar&) {}},
        {"ticks and icons", 1900, true, [](CL1QuoteBar&) {}, [&] {
             row.PushLastTick('U'), row.PushLastTick('D'), row.PushBidTick('U'), row.News = true, row.ChangeDir = 'U';
         }},
        {"a frame around the row", 1000, false,
         [&](CL1QuoteBar& b) { b.Hilite.Hilite = 1, b.Hilite.HiliteType = 2, b.Hilite.HiliteHiLow = true; },
         [&] { row.Marks[CSwRow::kHigh] = 3; }},
        {"reset widths", 700, true, [](CL1QuoteBar& b) { b.ResetColumnWidths(); }},
    };
    const CSwRow plain = row;
    for (const Case& c : cases) {
        for (bool active : {false, true}) {
            row = plain;
            TwoBars bars(c.width);
            CL1WindowSettings s;
            if (c.savedLayout)
                s = saved;
            else
                for (int i = 0; i < kL1ListColumns; ++i)
                    s.Columns[static_cast<std::size_t>(i)] = i, s.ColWidths[static_cast<std::size_t>(i)] = i < 9 ? 50 : 0;
            bars.Both([&](CL1QuoteBar& b) { b.SetupColumns(s); });
            bars.window.show();
            if (active) {
                bars.window.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&bars.window)) << c.what;
            }
            QApplication::processEvents();
            c.setRow();
            bars.Both([&](CL1QuoteBar& b) { c.set(b), b.Repaint(row, fmt); });
            QApplication::processEvents();
            ASSERT_EQ(bars.own->TableIfBuilt(), nullptr) << c.what << ": nothing reached the bar";
            const QImage own = Drawn(*bars.own), table = Drawn(*bars.table);
            if (c.savedLayout && std::string(c.what) != "reset widths")
                EXPECT_FALSE(bars.own->LastPaintOwn) << c.what << ": the cut volume is drawn through the style";
            EXPECT_EQ(tvltest::DifferingPixels(own, table), 0) << c.what << (active ? ", active" : ", inactive");
            int holes = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    holes += own.pixelColor(x, y) == QColor(255, 0, 255);
            EXPECT_EQ(holes, 0) << c.what << ": the bar leaves pixels undrawn";
            // A part of the frame and the header alone, as an uncovered corner asks it.
            const QRegion corner = QRegion(bars.own->width() - 90, 0, 90, 10) + QRect(0, bars.own->height() - 3, 40, 3);
            EXPECT_EQ(tvltest::DifferingPixels(Drawn(*bars.own, corner), Drawn(*bars.table, corner)), 0) << c.what << ", a corner";
            EXPECT_EQ(bars.own->sizeHint(), bars.table->sizeHint()) << c.what;
            EXPECT_EQ(bars.own->minimumSizeHint(), bars.table->minimumSizeHint()) << c.what;
            CL1WindowSettings a, b;
            bars.own->SaveColumnState(a);
            bars.table->SaveColumnState(b);
            EXPECT_EQ(a.Columns, b.Columns) << c.what;
            EXPECT_EQ(a.ColWidths, b.ColWidths) << c.what;
            // One cell's repaint, as a quote makes it: the bid.
            quote.BidPrice = 10.47;
            bars.Both([&](CL1QuoteBar& b) { b.Repaint(row, fmt); });
            QApplication::processEvents();
            EXPECT_EQ(tvltest::DifferingPixels(bars.own->grab().toImage(), bars.table->grab().toImage()), 0) << c.what << ", a new bid";
            const QRegion cells = QRegion(bars.own->CellRect(3)) + bars.own->CellRect(14) + bars.own->CellRect(25);
            EXPECT_EQ(tvltest::DifferingPixels(Drawn(*bars.own, cells), Drawn(*bars.table, cells)), 0) << c.what << ", the bid's cell alone";
            quote.BidPrice = 10.49;
        }
    }
}

// The bar's first reach builds the table with what the bar held: the press goes on to the cell it
// fell on, the focus to the table, and the table keeps the bar's order, widths and texts.
TEST_P(QuoteBarLook, TheFirstReachBuildsTheTableWithWhatTheBarHeld)
{
    TwoBars bars(1000);
    CL1WindowSettings s;
    for (int i = 0; i < kL1ListColumns; ++i)
        s.Columns[static_cast<std::size_t>(i)] = i, s.ColWidths[static_cast<std::size_t>(i)] = i < 9 ? 50 : 0;
    std::swap(s.Columns[1], s.Columns[4]);
    bars.Both([&](CL1QuoteBar& b) { b.SetupColumns(s), b.Repaint(row, fmt); });
    bars.window.show();
    QApplication::processEvents();
    int picked = -1;
    QObject::connect(bars.own, &CL1QuoteBar::cellPicked, [&](int c) { picked = c; });
    // The ask's cell, where the table of the other bar has it.
    CL1QuoteTable* ref = bars.table->TableIfBuilt();
    const QRect ask = ref->visualRect(ref->model()->index(0, 4)).translated(ref->viewport()->pos());
    QTest::mouseClick(bars.own, Qt::LeftButton, {}, ask.center());
    CL1QuoteTable* t = bars.own->TableIfBuilt();
    ASSERT_NE(t, nullptr) << "the click built no table";
    EXPECT_EQ(picked, 4) << "the click reached the ask's cell";
    EXPECT_EQ(t->item(0, 4)->text().toStdString(), L1QuoteCellText(row, 4, fmt));
    EXPECT_EQ(t->horizontalHeader()->logicalIndex(1), 4);
    EXPECT_EQ(t->columnWidth(4), ref->columnWidth(4));
    EXPECT_EQ(t->geometry(), bars.own->rect());
}

INSTANTIATE_TEST_SUITE_P(Skins, QuoteBarLook, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skinned" : "Unskinned"; });

} // namespace
