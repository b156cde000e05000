// A figure of the ladder's strip (a boxed cell) draws what a plain boxed label with its colours in its
// palette draws, pixel for pixel, and asks the same size for its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "gui/controls/FigureStrip.h"
#include "platform/core/ValueText.h"
#include "tests/support/PixelDiff.h"

namespace {


QColor Qc(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Texts that fit and that do not, an empty one, a sign before the figure; colours of the ticks and
// a font of its own.
TEST(DomeStripFigure, DrawsAsAPlainBoxedLabelWithItsColours) {
    struct Case {
        const char* text;
        std::uint32_t back, fore;
        int width;
        int pointSize;  // 0: the application's font
    };
    const Case cases[] = {
        {"4125.25", tvl::Rgb(0, 128, 0), tvl::Rgb(255, 255, 255), 80, 0},
        {"- 4125.00", tvl::Rgb(128, 0, 0), tvl::Rgb(255, 255, 255), 80, 0},
        {"", tvl::Rgb(192, 192, 0), tvl::Rgb(0, 0, 0), 60, 0},
        {"12345678901234567890", tvl::Rgb(45, 45, 45), tvl::Rgb(230, 230, 230), 50, 0},
        {"300", tvl::Rgb(45, 45, 45), tvl::Rgb(230, 230, 230), 70, 14},
    };
    for (const Case& c : cases) {
        CFigureStrip own({.shared = true, .padX = 1, .padY = 1, .boxed = true});
        own.AddCell(1499, 0, c.back, c.fore);
        QLabel plain;
        plain.setAlignment(Qt::AlignCenter);
        plain.setFrameShape(QFrame::Box);
        plain.setAutoFillBackground(true);
        QPalette p = plain.palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
            p.setColor(role, Qc(c.back));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, Qc(c.fore));
        plain.setPalette(p);
        if (c.pointSize != 0) {
            for (QWidget* w : {static_cast<QWidget*>(&own), static_cast<QWidget*>(&plain)}) {
                QFont font = w->font();
                font.setPointSize(c.pointSize);
                w->setFont(font);
            }
        }
        own.Set(1499, c.text, c.back, c.fore);
        plain.setText(c.text);
        const int asked = own.sizeHint().width();
        for (QWidget* w : {static_cast<QWidget*>(&own), static_cast<QWidget*>(&plain)}) {
            w->resize(c.width, 22);
            w->show();
        }
        QApplication::processEvents();
        const QImage a = own.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(tvltest::DifferingPixels(a, b), 0) << c.text;
        if (c.text[0] != '\0') {  // an empty figure asks no room of its own
            EXPECT_EQ(asked, plain.sizeHint().width()) << c.text;
            EXPECT_EQ(own.sizeHint().height(), plain.sizeHint().height()) << c.text;
        }
    }
}

} // namespace
