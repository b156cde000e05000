// Tests of the grid's repaint: texts copied from the text cache give the pixels that drawing them
// again gives (every cell type, both opaque image formats, a translated painter, clipped paints),
// and a repaint of only the changed cells' rectangles gives the image of a full repaint.
#include <gtest/gtest.h>

#include <QImage>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include "gui/grid/GridTextCache.h"
#include "tests/gui/grid/GridCellTypesFixture.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/TestOutput.h"

namespace {

QImage Paint(CGridCtrl& grid, QImage::Format format, const QRegion& clip = {}, QImage base = {})
{
    QImage img = base.isNull() ? QImage(grid.viewport()->size(), format) : base;
    if (base.isNull())
        img.fill(Qt::magenta);
    QPainter p(&img);
    if (!clip.isEmpty())
        p.setClipRegion(clip);
    grid.OnDraw(&p);
    return img;
}

QImage PaintBoth(CGridCtrl& grid, QImage::Format format, QImage* uncached, const QRegion& clip = {})
{
    grid.SetTextCacheEnabled(false);
    *uncached = Paint(grid, format, clip);
    grid.SetTextCacheEnabled(true);
    Paint(grid, format, clip); // fills the cache
    return Paint(grid, format, clip);
}

// Numbers, headings, colours, fonts, alignments, a selection and texts that need clipping or do
// not fit, as a quote window shows them.
void FillQuotes(CGridCtrl& grid)
{
    SetUpGrid(grid, 30, 8, 1, 1, 70, 18, QSize(520, 400));
    QFont bold = grid.GetGridFont();
    bold.setBold(true);
    QFont italic = grid.GetGridFont();
    italic.setItalic(true);
    italic.setPointSize(italic.pointSize() + 6);
    for (int c = 0; c < 8; ++c)
        grid.SetItemText(0, c, c == 0 ? "" : "Col " + std::to_string(c));
    for (int r = 1; r < 30; ++r) {
        grid.SetItemText(r, 0, std::to_string(r));
        for (int c = 1; c < 8; ++c)
            grid.SetItemText(r, c, std::to_string(100 + r * 13 + c) + "." + std::to_string(c * 7 % 100));
        grid.SetItemFormat(r, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        grid.SetItemFormat(r, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    grid.SetItemFont(2, 1, &bold);
    grid.SetItemFont(3, 4, &italic);
    grid.SetItemText(3, 4, "ffjW");
    grid.SetItemText(4, 5, "a text much wider than the cell it stands in");
    grid.SetItemText(5, 5, "ÄÖÜ € 日本");
    grid.SetItemText(5, 6, "   ");
    grid.SetItemBkColour(6, 2, RGB(0, 80, 0));
    grid.SetItemFgColour(6, 2, RGB(255, 255, 255));
    grid.SetItemFgColour(7, 3, RGB(200, 30, 30));
    grid.SetSelectedRange(8, 1, 9, 3);
    grid.SetFocusCell(10, 2);
    grid.SetSortColumn(3);
}

TEST(GridTextCache, CopiesGiveThePixelsOfDrawing)
{
    CGridCtrl types, quotes;
    FillEveryCellType(types);
    FillQuotes(quotes);
    for (CGridCtrl* grid : {&types, &quotes}) {
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            CGridTextCache::Instance().Clear();
            QImage uncached;
            const QImage cached = PaintBoth(*grid, format, &uncached);
            EXPECT_GT(CGridTextCache::Instance().EntryCount(), 10);
            EXPECT_TRUE(cached == uncached) << "format " << int(format);
            if (grid == &quotes && format == QImage::Format_RGB32)
                cached.save(QString::fromStdString((tvltest::TestOutputDir() / "grid_quotes_cached.png").string()));
        }
    }
}

// New texts are drawn on one kept canvas: it follows the target's format from paint to paint, with
// nothing cleared between them, and grows for a larger text after smaller ones.
TEST(GridTextCache, NewTextsFollowTheTargetsFormat)
{
    CGridCtrl small, quotes;
    SetUpGrid(small, 4, 3, 1, 1, 70, 18, QSize(260, 100));
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            small.SetItemText(r, c, std::to_string(r * c));
    FillQuotes(quotes);
    CGridTextCache::Instance().Clear();
    struct Target {
        CGridCtrl* grid;
        QImage::Format format;
    };
    for (const Target& t : {Target{&small, QImage::Format_RGB32}, Target{&quotes, QImage::Format_RGB32},
                            Target{&quotes, QImage::Format_ARGB32_Premultiplied}, Target{&small, QImage::Format_RGB32}}) {
        SCOPED_TRACE(int(t.format));
        t.grid->SetTextCacheEnabled(false);
        const QImage uncached = Paint(*t.grid, t.format);
        t.grid->SetTextCacheEnabled(true);
        EXPECT_TRUE(Paint(*t.grid, t.format) == uncached) << "the paint that made the texts";
        EXPECT_TRUE(Paint(*t.grid, t.format) == uncached) << "the paint that copied them";
    }
}

TEST(GridTextCache, ExactUnderATranslatedOrClippedPainter)
{
    CGridCtrl grid;
    FillQuotes(grid);
    QImage uncached;
    const QRegion clip = QRegion(QRect(30, 20, 200, 90)) + QRegion(QRect(250, 150, 120, 200));
    EXPECT_TRUE(PaintBoth(grid, QImage::Format_RGB32, &uncached, clip) == uncached);

    // The widget rendered at an offset, as a grab into a larger image does it.
    auto render = [&](bool cache) {
        grid.SetTextCacheEnabled(cache);
        QImage img(grid.size() + QSize(20, 10), QImage::Format_RGB32);
        img.fill(Qt::black);
        grid.render(&img, QPoint(13, 7));
        return img;
    };
    const QImage plain = render(false);
    render(true);
    EXPECT_TRUE(render(true) == plain);
}

// The widget painted by its own paint events into its window's backing store, as on screen.
TEST(GridTextCache, ExactInTheWindowsBackingStore)
{
    CGridCtrl grid;
    FillQuotes(grid);
    auto shown = [&](bool cache) {
        grid.SetTextCacheEnabled(cache);
        grid.viewport()->repaint();
        return grid.screen()->grabWindow(grid.winId()).toImage();
    };
    CGridTextCache::Instance().Clear();
    const QImage plain = shown(false);
    shown(true);
    const int entries = CGridTextCache::Instance().EntryCount();
    EXPECT_GT(entries, 10) << "the backing store's paint did not use the cache";
    const QImage cached = shown(true);
    ASSERT_FALSE(plain.isNull());
    EXPECT_TRUE(cached == plain);
}

TEST(GridTextCache, TheOutcomeOfOtherDevicesIsLeftToThePainter)
{
    CGridTextCache::Target t;
    QImage mono(20, 20, QImage::Format_Mono);
    QPainter pm(&mono);
    EXPECT_FALSE(CGridTextCache::TargetOf(&pm, &t));
    pm.end();
    QImage img(20, 20, QImage::Format_RGB32);
    QPainter p(&img);
    EXPECT_TRUE(CGridTextCache::TargetOf(&p, &t));
    p.setOpacity(0.5);
    EXPECT_FALSE(CGridTextCache::TargetOf(&p, &t));
    p.setOpacity(1);
    p.scale(2, 2);
    EXPECT_FALSE(CGridTextCache::TargetOf(&p, &t));
}

// An entry holds all of a text's ink, unclipped: its copy put at the pen's place gives what drawing
// the text there gives, for plain figures, an italic overhang and marks stacked far above a letter
// (ink more than a line's height off the text's path).
TEST(GridTextCache, EntriesHoldAllOfTheInk)
{
    CGridTextCache& cache = CGridTextCache::Instance();
    cache.Clear();
    QFont italic;
    italic.setItalic(true);
    italic.setPointSize(20);
    const QString marks = QStringLiteral("e") + QString(14, QChar(0x0301)) + QStringLiteral("x");
    const QRgb pen = qRgb(20, 20, 20), back = qRgb(250, 250, 240);
    for (const auto& [font, text] : {std::pair{QFont(), QStringLiteral("123.45")}, std::pair{italic, QStringLiteral("ffjW")},
                                     std::pair{QFont(), marks}}) {
        QImage drawn(400, 400, QImage::Format_RGB32), copied(400, 400, QImage::Format_RGB32);
        drawn.fill(back);
        copied.fill(back);
        const QPoint at(150, 250);
        {
            QPainter p(&drawn);
            p.setFont(font);
            p.setPen(QColor::fromRgb(pen));
            p.drawText(at, text);
        }
        QPainter p(&copied);
        CGridTextCache::Target t;
        ASSERT_TRUE(CGridTextCache::TargetOf(&p, &t));
        const CGridTextCache::Entry& e = cache.Get(cache.FontId(font, t), text, pen, back, t);
        p.drawImage(at + e.box.topLeft(), e.pixels);
        p.end();
        EXPECT_TRUE(copied == drawn) << text.toStdString();
    }
    cache.Clear();
}

// Past its bound the cache drops what was not drawn for a generation: a text drawn all along keeps
// its copy, the entries stay within the bound, and a dropped text drawn again gives the same pixels.
TEST(GridTextCache, TextsDrawnAllAlongOutliveTheBound)
{
    CGridTextCache& cache = CGridTextCache::Instance();
    cache.Clear();
    QImage img(20, 20, QImage::Format_RGB32);
    QPainter p(&img);
    p.setPen(Qt::black);
    CGridTextCache::Target t;
    ASSERT_TRUE(CGridTextCache::TargetOf(&p, &t));
    const int font = cache.FontId(p.font(), t);
    const QRgb pen = qRgb(0, 0, 0), back = qRgb(255, 255, 255);
    const qint64 hot = cache.Get(font, "123.45", pen, back, t).pixels.cacheKey();
    const QImage& cold = cache.Get(font, "0", pen, back, t).pixels;
    const qint64 coldKey = cold.cacheKey();
    const QImage first = cold.copy();
    for (int i = 1; i < 3 * CGridTextCache::kMaxEntries; ++i) {
        cache.Get(font, QString::number(i), pen, back, t);
        if (i % 500 == 0)
            EXPECT_EQ(cache.Get(font, "123.45", pen, back, t).pixels.cacheKey(), hot) << "drawn again after " << i;
        ASSERT_LE(cache.EntryCount(), CGridTextCache::kMaxEntries);
    }
    EXPECT_GT(cache.EntryCount(), CGridTextCache::kMaxEntries / 2);
    const CGridTextCache::Entry& again = cache.Get(font, "0", pen, back, t);
    EXPECT_NE(again.pixels.cacheKey(), coldKey) << "a text not drawn for a generation was kept";
    EXPECT_TRUE(again.pixels == first);
    cache.Clear();
}

// A text too wide for its cell is cut with an ellipsis as QFontMetrics::elidedText cuts it, drawn
// from the cache on repaints, and cut again when its text, font or column width changes: each state
// gives the image of a grid showing Qt's cut text itself, with the cache and without it.
TEST(GridTextCache, CutTextsFollowTheirTextFontAndWidth)
{
    CGridCtrl cut, shown;
    const unsigned fmt = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    for (CGridCtrl* g : {&cut, &shown}) {
        SetUpGrid(*g, 2, 2, 0, 0, 60, 20, QSize(220, 60));
        g->SetItemFormat(0, 0, fmt);
    }
    QFont bold = cut.GetGridFont();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    struct State {
        const char* text;
        bool bold;
        int width;
    };
    CGridTextCache::Instance().Clear();
    QImage last;
    for (const State& st : {State{"MM9999 and more", false, 60}, State{"XY1234 and more", false, 60}, State{"XY1234 and more", true, 60},
                            State{"XY1234 and more", true, 85}, State{"MM9999 and more", false, 85}}) {
        SCOPED_TRACE(std::string(st.text) + (st.bold ? " bold " : " plain ") + std::to_string(st.width));
        for (CGridCtrl* g : {&cut, &shown}) {
            g->SetItemFont(0, 0, st.bold ? &bold : nullptr);
            g->SetColumnWidth(0, st.width);
        }
        cut.SetItemText(0, 0, st.text);
        QRect cell;
        ASSERT_TRUE(cut.GetCellRect(0, 0, &cell));
        const QFont font = cut.GetCell(0, 0)->GetFontObject();
        const int room = cell.width() - 2 * int(cut.GetCell(0, 0)->GetMargin());
        const QString elided = QFontMetrics(font).elidedText(QString::fromUtf8(st.text), Qt::ElideRight, room);
        ASSERT_NE(elided, QString::fromUtf8(st.text)) << "the text fits its cell";
        ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
        shown.SetItemText(0, 0, elided.toStdString());
        shown.SetTextCacheEnabled(false);
        const QImage expected = Paint(shown, QImage::Format_RGB32);

        cut.SetTextCacheEnabled(false);
        EXPECT_TRUE(Paint(cut, QImage::Format_RGB32) == expected) << "drawn without the cache";
        cut.SetTextCacheEnabled(true);
        EXPECT_TRUE(Paint(cut, QImage::Format_RGB32) == expected) << "the paint that cut the text";
        const QImage again = Paint(cut, QImage::Format_RGB32);
        EXPECT_TRUE(again == expected) << "the paint from the cache";
        EXPECT_GT(CGridTextCache::Instance().ElidedCount(), 0);
        EXPECT_FALSE(again == last) << "the cell was not drawn again";
        last = again;
    }
    CGridTextCache::Instance().Clear();
}

TEST(GridRepaint, DirtyCellsAloneGiveTheFullImage)
{
    CGridCtrl grid;
    FillQuotes(grid);
    const QImage before = Paint(grid, QImage::Format_RGB32);

    QRegion dirty;
    auto update = [&](int r, int c, const std::string& text) {
        grid.SetItemText(r, c, text);
        QRect rect;
        ASSERT_TRUE(grid.GetCellRect(r, c, &rect));
        dirty += rect.adjusted(-1, -1, 1, 1); // what RedrawCell invalidates
    };
    update(2, 2, "99.75");
    update(2, 3, "1");
    update(12, 6, "a longer text than before, cut at the cell's end");
    update(15, 1, "");
    update(20, 7, "7.5");
    grid.SetItemBkColour(14, 4, RGB(90, 0, 0));
    grid.SetItemText(14, 4, "415.27");
    update(14, 4, "415.27");

    const QImage full = Paint(grid, QImage::Format_RGB32);
    EXPECT_TRUE(Paint(grid, QImage::Format_RGB32, dirty, before) == full);
    EXPECT_FALSE(before == full);
}

// What reaches the paint event: the few cells that changed, or after a burst of updates the view.
TEST(GridRepaint, AFewUpdatesRepaintTheirCellsABurstTheView)
{
    CGridCtrl grid;
    FillQuotes(grid);
    QCoreApplication::processEvents();
    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } rec;
    grid.viewport()->installEventFilter(&rec);
    auto paintAfter = [&](int updates) {
        rec.painted = QRegion();
        for (int i = 0; i < updates; ++i) {
            const int r = 1 + i % 20, c = 1 + (i / 20) % 7;
            grid.SetItemText(r, c, "x" + std::to_string(i));
            EXPECT_TRUE(grid.RedrawCell(r, c));
        }
        QCoreApplication::processEvents();
        return rec.painted;
    };
    const QRegion few = paintAfter(3);
    QRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
    EXPECT_TRUE(few.contains(cell.center()));
    EXPECT_FALSE(few.contains(grid.viewport()->rect().bottomRight() - QPoint(2, 2)));
    const QRegion burst = paintAfter(100);
    EXPECT_EQ(burst.boundingRect(), grid.viewport()->rect());
}

} // namespace

// The grid draws its own heading arrow: up while ascending (the smallest first), down while not.
TEST(GridSortArrow, PointsUpWhileAscendingAndDownWhileDescending)
{
    CGridCtrl grid;
    FillQuotes(grid);
    QRect heading;
    ASSERT_TRUE(grid.GetCellRect(0, 2, &heading));
    for (const bool ascending : {true, false}) {
        grid.SetSortColumn(2);
        grid.SetSortAscending(ascending);
        const QImage img = Paint(grid, QImage::Format_RGB32);
        img.save(QString::fromStdString((tvltest::TestOutputDir() / (ascending ? "grid_sort_up.png" : "grid_sort_down.png")).string()));
        EXPECT_EQ(tvltest::DrawnSortArrow(img, heading), ascending ? 1 : -1) << "ascending " << ascending;
    }
}
