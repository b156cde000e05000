// The status bar's mail icon and position under the skin: each look shows as a sheet of the label's
// own showed it, switched back and forth, while the labels carry no sheet of their own.
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "gui/skin/StyleSheet.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts differing pixels, so 0 means the two images look the same.
int PixelsApart(const QImage& a, const QImage& b)
{
    // Images of different sizes count as one more than the first one's pixels, so the result is
    // never 0, even when that image is empty: 0 * 0 + 1 = 1.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Turns a 0xRRGGBB number into a sheet's colour: 0x800000 gives "rgb(128,0,0)".
QString RgbText(unsigned c) { return QString("rgb(%1,%2,%3)").arg((c >> 16) & 0xFF).arg((c >> 8) & 0xFF).arg(c & 0xFF); }

class StatusBarLook : public ::testing::Test {
protected:
    void SetUp() override { ApplyTvlGraySkin(); }
    // The application's sheet outlives the test, so it is cleared here or later tests in the same
    // process would run skinned.
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_F(StatusBarLook, PositionAndMailLooksShowAsTheLabelsOwnSheetsShowedThem)
{
    QWidget top;
    auto* v = new QVBoxLayout(&top);
    auto* ours = new CL1StatusBar(&top);
    auto* sheeted = new CL1StatusBar(&top);  // its labels given each look's sheet, as the bar once did
    v->addWidget(ours);
    v->addWidget(sheeted);
    top.resize(500, 60);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // One pair of bars takes all positions in turn, so a colour left over from the look before
    // would show, as when -200 goes back to 0.
    for (int position : {0, 300, -200, 0, -5, 7}) {
        ours->PaintPosition(position);
        sheeted->PaintPosition(position);
        const CL1PositionLook look = L1PositionLook(position);
        // A widget's own sheet wins over the application's, which makes this label the reference
        // under the skin.
        sheeted->Control(1181)->setStyleSheet("background: " + RgbText(look.Background) + "; color: " + RgbText(look.Foreground) + ";");
        QApplication::processEvents();
        EXPECT_EQ(PixelsApart(ours->Control(1181)->grab().toImage(), sheeted->Control(1181)->grab().toImage()), 0)
            << "position " << position;
        // Equal pixels alone would also pass if the bar set a sheet on its label.
        EXPECT_TRUE(ours->Control(1181)->styleSheet().isEmpty());
    }
    // Both states come twice, so switching off after on is compared too.
    for (bool on : {false, true, false, true}) {
        ours->UpdateMailIcon(on);
        sheeted->UpdateMailIcon(on);
        sheeted->Control(1265)->setStyleSheet(on ? "background: rgb(0,114,198); color: white;"
                                                 : "background: rgb(45,45,45); color: rgb(230,230,230);");
        QApplication::processEvents();
        EXPECT_EQ(PixelsApart(ours->Control(1265)->grab().toImage(), sheeted->Control(1265)->grab().toImage()), 0)
            << "mail " << on;
        EXPECT_TRUE(ours->Control(1265)->styleSheet().isEmpty());
    }
}

} // namespace
