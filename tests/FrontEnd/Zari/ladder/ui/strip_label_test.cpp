// The ladder's strip figure draws what a plain boxed label with its colours in its palette draws,
// pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "FrontEnd/Zari/ladder/ui/DomeStripLabel.h"
#include "platform/core/ValueText.h"

namespace {

using tvl::ladder::CDomeStripLabel;

QColor Qc(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Texts that fit and that do not, an empty one, a sign before the figure; colours of the ticks and
// a font of its own.
TEST(DomeStripLabel, DrawsAsAPlainBoxedLabelWithItsColours) {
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
        CDomeStripLabel own(nullptr);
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
        own.SetColours(c.back, c.fore);
        for (QLabel* l : {static_cast<QLabel*>(&own), &plain}) {
            if (c.pointSize != 0) {
                QFont font = l->font();
                font.setPointSize(c.pointSize);
                l->setFont(font);
            }
            l->setText(c.text);
            l->resize(c.width, 22);
            l->show();
        }
        QApplication::processEvents();
        const QImage a = own.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(a.size(), b.size()) << c.text;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.text;
        EXPECT_EQ(own.sizeHint(), plain.sizeHint()) << c.text;
    }
}

} // namespace
