// The kept pixels of shared text lines: a line copied from them over its ground gives every pixel
// drawing it gives, at any fraction of a pixel, translation, clip, colours, font and target format.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/controls/TextLineImages.h"
#include "gui/controls/TextLines.h"

namespace {

struct Case {
    QPointF at;     // the line's top left
    QPoint move;    // the painter's translation
    QRect ground;   // filled with the ground colour first
    bool clipped;   // a clip region of two rectangles, as a paint's region
};

// One target drawn as a cell is: the ground filled, the pen set, then the line drawn (plain) or
// drawn from its kept pixels.
QImage Paint(QImage::Format format, const Case& c, const std::shared_ptr<const CTextLine>& line, QRgb pen, QRgb back,
             bool kept, qreal opacity = 1.0) {
    QImage img(120, 48, format);
    img.fill(QColor(10, 200, 30));
    QPainter p(&img);
    p.translate(c.move);
    if (c.clipped)
        p.setClipRegion(QRegion(QRect(0, 0, 40, 48)) + QRegion(QRect(52, 10, 68, 30)));
    p.setOpacity(opacity);
    p.fillRect(c.ground, QColor::fromRgb(back));
    p.setPen(QColor::fromRgb(pen));
    if (kept)
        DrawTextLineOnGround(p, c.at, line, pen, back, c.ground);
    else
        line->Draw(p, c.at);
    return img;
}

}  // namespace

TEST(TextLineImages, ACopiedLineIsPixelForPixelTheDrawnOne) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    const QString texts[] = {"150.67", "1,536,200", "- 166.92", "9.21%", "AAPL", "12:30:15", "Wg"};
    const Case cases[] = {
        {{2, 3}, {0, 0}, {0, 0, 100, 30}, false},
        {{2.5, 3.25}, {0, 0}, {0, 0, 100, 30}, false},
        {{1.015625, 2.7}, {7, 3}, {0, 0, 100, 30}, false},
        {{3.3333, 4.61}, {13, 0}, {0, 0, 100, 30}, true},
        {{5.984375, 0.4}, {0, 9}, {1, 1, 90, 28}, true},
        {{4.2, 6.8}, {3, 2}, {6, 8, 12, 6}, false},  // ink past the ground: drawn, not copied
    };
    const QRgb colours[][2] = {{qRgb(0, 0, 0), qRgb(255, 255, 255)},
                               {qRgb(230, 230, 230), qRgb(24, 24, 24)},
                               {qRgb(255, 40, 40), qRgb(0, 90, 0)}};
    const long drawnBefore = TextLineImagesDrawn();
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const QFont& font : {QApplication::font(), bold, large, italic})
            for (const QString& text : texts) {
                QImage device(8, 8, format);
                const std::shared_ptr<const CTextLine> line = SharedTextLine(text, font, &device, Qt::LeftToRight);
                ASSERT_TRUE(line) << text.toStdString();
                for (const Case& c : cases)
                    for (const auto& [pen, back] : colours) {
                        const std::string what = text.toStdString() + " in " + font.toString().toStdString() + " at " +
                                                 std::to_string(c.at.x()) + "," + std::to_string(c.at.y());
                        const QImage drawn = Paint(format, c, line, pen, back, false);
                        // The first copy draws the line's pixels, the second takes them as kept.
                        EXPECT_EQ(Paint(format, c, line, pen, back, true), drawn) << what;
                        EXPECT_EQ(Paint(format, c, line, pen, back, true), drawn) << what << " (kept)";
                    }
            }
    EXPECT_GT(TextLineImagesDrawn(), drawnBefore);
    EXPECT_GT(KeptTextLineImages(), 0);
    // A painter a copy cannot stand for (half opacity) draws the line itself.
    const QImage device(8, 8, QImage::Format_ARGB32_Premultiplied);
    const auto line = SharedTextLine("150.67", QApplication::font(), const_cast<QImage*>(&device), Qt::LeftToRight);
    ASSERT_TRUE(line);
    const Case c{{2.5, 3.5}, {0, 0}, {0, 0, 100, 30}, false};
    const long drawn = TextLineImagesDrawn();
    EXPECT_EQ(Paint(QImage::Format_ARGB32_Premultiplied, c, line, qRgb(0, 0, 0), qRgb(255, 255, 255), true, 0.5),
              Paint(QImage::Format_ARGB32_Premultiplied, c, line, qRgb(0, 0, 0), qRgb(255, 255, 255), false, 0.5));
    EXPECT_EQ(TextLineImagesDrawn(), drawn);
}
