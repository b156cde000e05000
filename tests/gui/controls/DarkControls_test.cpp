// Tests of the dark-scheme controls: the limit meter's visible share (also after a resize past
// 2000 pixels), the tree's glyphs for open, closed and leaf items, and the colour button's signal.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include "gui/controls/ColourButton.h"
#include "gui/controls/GradStatic.h"
#include "gui/controls/TvlTreeView.h"
#include "tests/support/Screenshot.h"

namespace {

// Paints the widget into an image without needing it on screen. The white ground makes spots the
// widget did not paint recognisable.
QImage Render(QWidget& w)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

TEST(GradStatic, ShowsTheUsedShareOfTheGradient)
{
    CGradStatic meter;
    meter.resize(200, 12);
    const QRgb back = qRgb(45, 45, 45);
    // A 0 here is no colour but a mark that the gradient is expected; it cannot clash with back,
    // since qRgb sets full alpha. At fraction 0.5 the 200 pixels are filled up to about 100, so x
    // = 10 shows gradient and x = 190 background.
    struct Case { double f; QRgb at10; QRgb at190; } cases[] = {{0, back, back}, {0.5, 0, back}, {1, 0, 0}};
    for (const auto& c : cases) {
        meter.m_dFraction = c.f;
        const QImage img = Render(meter);
        if (c.at10)
            EXPECT_EQ(img.pixel(10, 6), c.at10) << c.f;
        else
            EXPECT_GT(qGreen(img.pixel(10, 6)), qRed(img.pixel(10, 6))) << "green end, fraction " << c.f;
        if (c.at190)
            EXPECT_EQ(img.pixel(190, 6), c.at190) << c.f;
        else
            EXPECT_GT(qRed(img.pixel(190, 6)), qGreen(img.pixel(190, 6))) << "red end, fraction " << c.f;
    }
    // Wider than 2000 pixels and taller than at first: drawn whole.
    meter.m_dFraction = 1;
    // Drawing once at the small size first means that anything kept from it would show up after
    // the resize.
    Render(meter);
    meter.resize(2400, 30);
    const QImage wide = Render(meter);
    // White would mean that the corner was not painted, the background colour that the full meter
    // stopped short.
    EXPECT_NE(wide.pixel(2300, 28), qRgb(255, 255, 255));
    EXPECT_NE(wide.pixel(2300, 28), back);
    // A share above the limit is held at 1, and a limit of 0 gives 0 without dividing.
    EXPECT_EQ(CGradStatic::FractionOf(150, 100), 1.0);
    EXPECT_EQ(CGradStatic::FractionOf(25, 100), 0.25);
    EXPECT_EQ(CGradStatic::FractionOf(-5, 0), 0.0);
}

// Counts exact matches of one light grey, edges included. An empty rectangle gives 0, because its
// bottom lies above its top.
int LightPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, y) == qRgb(230, 230, 230);
    return n;
}

TEST(TvlTreeView, GlyphsFollowTheExpandState)
{
    QStandardItemModel model;
    auto* parent = new QStandardItem("Feeds");
    parent->appendRow(new QStandardItem("Markets"));
    model.appendRow(parent);
    model.appendRow(new QStandardItem("Leaf"));
    CTvlTreeView tree;
    tree.setModel(&model);
    tree.resize(200, 120);
    tree.show();
    const QRect row0 = tree.visualRect(model.index(0, 0));
    // The glyph is drawn in the indentation, from the left edge up to where the item's own
    // rectangle begins.
    const QRect glyph0(0, row0.top(), row0.left(), row0.height());
    const QRect row1 = tree.visualRect(model.index(1, 0));
    const QRect glyph1(0, row1.top(), row1.left(), row1.height());
    // Row rectangles are relative to the viewport, but the image shows the whole widget with its
    // frame, so they are shifted by this offset.
    const QPoint offset = tree.viewport()->mapTo(&tree, QPoint(0, 0));

    const int closed = LightPixels(Render(tree), glyph0.translated(offset));
    tree.expand(model.index(0, 0));
    const QImage open = Render(tree);
    const int expanded = LightPixels(open, glyph0.translated(offset));
    EXPECT_GT(closed, 0);
    EXPECT_GT(expanded, closed) << "the filled triangle has more light pixels than the outline";
    EXPECT_EQ(LightPixels(open, tree.visualRect(model.index(1, 0)).isValid() ? glyph1.translated(offset) : QRect()), 0)
        << "a leaf shows no glyph";
    tvltest::SaveScreenshot(&tree, "tvl_tree_view");
}

TEST(ColourButton, ChoosingAnnouncesColourAndId)
{
    CColourButton button(nullptr, 1022);
    button.SetDefaultColour(0x112233);
    QSignalSpy spy(&button, &CColourButton::colourChosen);
    button.ChooseColour(0x00FF00);
    // Going back to the default is announced too, hence two signals, and it leaves the button at
    // 0x112233.
    button.ChooseDefault();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].value<std::uint32_t>(), 0x00FF00u);
    EXPECT_EQ(spy[0][1].toInt(), 1022);
    EXPECT_EQ(button.GetColour(), 0x112233u);
}

} // namespace
