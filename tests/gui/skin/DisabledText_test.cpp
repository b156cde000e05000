// Under the skin a disabled control draws its text in the grey text colour, not in the one text
// colour every enabled widget has; checked on the pixels each control paints.
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"

#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pixels within a small distance of a colour (the text's antialiased core).
int PixelsNear(QWidget* w, QColor c)
{
    // grab() renders the widget straight into a pixmap, and Format_RGB32 drops the alpha, so the
    // three colour channels compared below are all there is to a pixel.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // The distance is the sum of the three channel differences: 4 off in each channel
            // makes 12 and counts, 5 off in each makes 15 and does not.
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= 12)
                ++n;
        }
    return n;
}

TEST(SkinDisabledText, DisabledControlsDrawGreyTextEnabledOnesTheSkinText)
{
    ApplyTvlGraySkin();
    const QColor text = ColorRefToQColor(SkinPalette::Text);
    const QColor grey = SkinQColor(kColorGrayText);
    // Factories rather than widgets, because each kind is built twice, once enabled and once
    // disabled.
    const struct {
        const char* kind;
        std::function<QWidget*()> make;
    } kinds[] = {
        {"label", [] { return new QLabel("Limit Price"); }},
        {"check box", [] { return new QCheckBox("Limit Price"); }},
        {"radio button", [] { return new QRadioButton("Limit Price"); }},
        {"button", [] { return new QPushButton("Limit Price"); }},
        {"edit", [] { return new QLineEdit("Limit Price"); }},
        {"combo box", [] {
             auto* c = new QComboBox;
             c->addItem("Limit Price");
             return c;
         }},
    };
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    int row = 0;
    for (const auto& k : kinds) {
        QWidget* on = k.make();
        QWidget* off = k.make();
        off->setEnabled(false);
        grid->addWidget(on, row, 0);
        // The increment sits in the second call so that both controls of a kind share a row; the
        // layout hands them to the sheet, which deletes them.
        grid->addWidget(off, row++, 1);
        sheet.show();
        // From the second row on the sheet is already visible, and the layout shows a newly added
        // widget through a queued call, so events must run before the pixels are read.
        QApplication::processEvents();
        EXPECT_GT(PixelsNear(on, text), 0) << k.kind << ": the enabled text is not in the skin's text colour";
        // The count covers the whole widget, so a border or indicator in the text colour would
        // fail this as well.
        EXPECT_EQ(PixelsNear(off, text), 0) << k.kind << ": the disabled text is drawn like the enabled one";
        EXPECT_GT(PixelsNear(off, grey), 0) << k.kind << ": the disabled text is not grey";
    }
    tvltest::SaveScreenshot(&sheet, "skin_disabled_text");
    // Style sheet and skin flag outlive the test, so both are put back; the checks above are
    // EXPECTs, which do not return early and skip this.
    qApp->setStyleSheet(QString());
    SetSkinned(false);
}

} // namespace
