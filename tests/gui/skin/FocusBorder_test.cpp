// Under the skin the box with the keyboard focus draws its border in the highlight colour, and the
// others keep the plain border: checked on the pixels of a combo box and an edit as Tab moves on.
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"

#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Whether the widget's outermost ring of pixels holds the colour.
bool BorderHas(QWidget* w, QColor c)
{
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto near = [&](int x, int y) {
        const QColor p = img.pixelColor(x, y);
        return std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= 12;
    };
    for (int x = 0; x < img.width(); ++x)
        if (near(x, 0) || near(x, img.height() - 1))
            return true;
    return false;
}

TEST(SkinFocusBorder, TheFocusedBoxShowsTheHighlightBorder)
{
    ApplyTvlGraySkin();
    const QColor highlight = ColorRefToQColor(SkinPalette::Selection);
    QWidget bar;
    auto* row = new QHBoxLayout(&bar);
    auto* combo = new QComboBox;
    combo->addItems({"ARCA", "NSDQ"});
    auto* edit = new QLineEdit("100");
    row->addWidget(combo);
    row->addWidget(edit);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    combo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_TRUE(BorderHas(combo, highlight)) << "the focused combo box looks like the others";
    EXPECT_FALSE(BorderHas(edit, highlight));
    tvltest::SaveScreenshot(&bar, "skin_focus_combo");
    QTest::keyClick(combo, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_FALSE(BorderHas(combo, highlight));
    EXPECT_TRUE(BorderHas(edit, highlight));
    qApp->setStyleSheet(QString());
    SetSkinned(false);
}

} // namespace
