// The shared one-line layouts: a figure placed from its characters' advances measures and draws as
// its shaped layout does, in several fonts; other texts keep their shaped layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/controls/TextLines.h"

namespace {

QImage Canvas() {
    QImage img(260, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

}  // namespace

TEST(TextLines, AFigureMeasuresAndDrawsAsItsShapedLayoutDoes) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.7);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    QFont mono("Monospace");
    QFont underlined = QApplication::font();
    underlined.setUnderline(true);
    QFont spaced = QApplication::font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QString texts[] = {"0", "150.67", "1,536,200", "+ 166.67", "- 166.92", "9.21%", "0.05", "1773600 ",
                             "AAPL", "150.67A", "12:30:15", "-0.74"};
    for (const QFont& font : {QApplication::font(), bold, large, italic, mono, underlined, spaced}) {
        for (const QString& text : texts) {
            const std::string what = text.toStdString() + " in " + font.toString().toStdString();
            QImage mine = Canvas();
            const std::shared_ptr<const CTextLine> line = SharedTextLine(text, font, &mine, Qt::LeftToRight);
            ASSERT_TRUE(line) << what;
            EXPECT_EQ(line->text, text);
            // The same text shaped on one line, as every shared line was made.
            CTextLine shaped;
            shaped.layout = std::make_unique<QTextLayout>(text, font, &mine);
            QTextOption option;
            option.setFlags(QTextOption::IncludeTrailingSpaces);
            shaped.layout->setTextOption(option);
            shaped.layout->beginLayout();
            QTextLine l = shaped.layout->createLine();
            l.setLineWidth(0x01000000);
            l.setPosition(QPointF(0, 0));
            shaped.layout->endLayout();
            shaped.width = l.naturalTextWidth();
            shaped.ascent = l.ascent();
            shaped.height = l.ascent() + l.descent();
            EXPECT_EQ(line->width, shaped.width) << what;
            EXPECT_EQ(line->ascent, shaped.ascent) << what;
            EXPECT_EQ(line->height, shaped.height) << what;
            for (const QRect& r : {QRect(3, 2, 250, 34), QRect(1, 1, 30, 12)})
                for (int align : {int(Qt::AlignCenter), int(Qt::AlignRight | Qt::AlignVCenter), int(Qt::AlignLeft | Qt::AlignTop)}) {
                    QImage theirs = Canvas();
                    mine = Canvas();
                    for (auto [image, drawn] : {std::pair<QImage*, const CTextLine*>{&theirs, &shaped}, std::pair<QImage*, const CTextLine*>{&mine, line.get()}}) {
                        QPainter p(image);
                        p.setPen(QColor(20, 90, 160));
                        DrawTextLineIn(p, r, align, *drawn);
                    }
                    EXPECT_EQ(mine, theirs) << what;
                }
        }
    }
}

// A figure in a font that places its characters by their advances needs no shaped layout; a text
// of other characters, a right-to-left line and a decorated font keep one.
TEST(TextLines, OnlyFiguresInAPlainFontGoWithoutALayout) {
    QImage device = Canvas();
    const QFont font = QApplication::font();
    const auto figure = SharedTextLine("1,536,200", font, &device, Qt::LeftToRight);
    ASSERT_TRUE(figure);
    if (figure->layout)
        GTEST_SKIP() << "the test font kerns or joins its figures";
    EXPECT_EQ(figure->glyphs.glyphIndexes().size(), 9);
    EXPECT_TRUE(SharedTextLine("AAPL", font, &device, Qt::LeftToRight)->layout);
    EXPECT_TRUE(SharedTextLine("+ 1.25", font, &device, Qt::RightToLeft)->layout);
    QFont underlined = font;
    underlined.setUnderline(true);
    EXPECT_TRUE(SharedTextLine("1.25", underlined, &device, Qt::LeftToRight)->layout);
    // The same text in the same font is the same line.
    EXPECT_EQ(SharedTextLine("1,536,200", font, &device, Qt::LeftToRight), figure);
}
