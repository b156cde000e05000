// The plain form's painted captions against the labels the form was built with: in each side's
// colours, skinned and not, at two widths, in English and Portuguese and a larger font, the same
// pixels, the same places and the same sizes for the form and every field.
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/PixelDiff.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The captions' ids and their cells in the form's first row (the price label spans three).
struct CaptionCell {
    int id, column, span;
};
// Column 3 has no caption, so the list passes over it. The last caption starts at column 7 and
// covers 7 to 9.
constexpr CaptionCell kCells[] = {{2619, 0, 1}, {2620, 1, 1}, {2724, 2, 1}, {2624, 4, 1},
                                  {2729, 5, 1}, {2728, 6, 1}, {1224, 7, 3}};

// The form as it was built: a label of each caption's text in the caption's cell, nothing painted
// by the form itself.
class LabelledView : public CLevelOneView {
public:
    // Call once, after the side and destination are set: each label copies its caption's text here
    // and does not follow later changes. A second call would stop at the assert, as the cells then
    // hold labels.
    void UseLabels()
    {
        auto* grid = static_cast<QGridLayout*>(layout());
        for (const CaptionCell& c : kCells) {
            QLayoutItem* item = grid->itemAtPosition(0, c.column);
            ASSERT_NE(item, nullptr);
            ASSERT_EQ(item->widget(), nullptr) << "no caption in column " << c.column;
            const QString text = CaptionText(c.id);
            // takeAt gives up the item without deleting it, so taken_ becomes its owner and keeps
            // it alive as long as the form's derived part.
            taken_.emplace_back(grid->takeAt(grid->indexOf(item)));
            labels_[c.id] = new QLabel(text, this);
            grid->addWidget(labels_[c.id], 0, c.column, 1, c.span);
        }
    }
    // Throws for an id outside kCells, and for any id before UseLabels has run.
    QLabel* Label(int id) const { return labels_.at(id); }

protected:
    // Without this the form would paint its own captions beneath the labels and the two would mix
    // in the picture. The labels and fields are widgets of their own and still draw themselves.
    void paintEvent(QPaintEvent*) override {}

private:
    std::vector<std::unique_ptr<QLayoutItem>> taken_;
    // Plain pointers, since the labels are children of the form and are deleted with it.
    std::map<int, QLabel*> labels_;
};

struct Case {
    bool skinned;
    std::string side;
    bool swipe;
    int larger; // points added to the application's font
};

// The texts go in first, because the colours are then brought up to date from the form as it
// stands.
void Prepare(CLevelOneView& v, const Case& c)
{
    v.SetText(L1Field::Side, c.side);
    v.SetText(L1Field::Dest, c.swipe ? "SWIPE" : "NSDQ");
    v.UpdateSideColors();
}

// The form laid out at width (0: its least) and shown alone, and its picture.
QImage Shown(CLevelOneView& v, int width)
{
    v.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The least width is asked for once the form is shown. The height is a fixed 70, so a width of
    // 1100 gives a form of 1100 by 70.
    v.resize(width == 0 ? v.minimumSizeHint().width() : width, 70);
    QApplication::processEvents();
    QImage image = v.grab().toImage();
    return image;
}

class ViewCaptions : public ::testing::Test {
protected:
    void SetUp() override { tvlgui::DeferComboPopupLists(); }
    // The sheet, the skin flag and the text loader belong to the whole process. The Portuguese
    // loader also refers to a map local to its test, so it must not be left for later tests to
    // call.
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        SetSkinned(false);
        SetGuiResTextLoader(nullptr);
    }
    void Compare(const Case& c, const std::string& name);
};

// Builds the form twice from one case, painted and then labelled, and compares the two at each
// width. The look and font are set before either form exists, and nothing here returns early, so
// the font is put back at the end.
void ViewCaptions::Compare(const Case& c, const std::string& name)
{
    if (c.skinned)
        ApplyTvlGraySkin();
    else
        qApp->setStyleSheet(QString()), SetSkinned(false);
    const QFont appFont = QApplication::font();
    if (c.larger) {
        QFont f = appFont;
        f.setPointSize(f.pointSize() + c.larger);
        QApplication::setFont(f);
    }
    // At the least width the captions have no room to spare; at 1100 the columns stretch, which
    // tests where the text stands in a wider cell.
    for (int width : {0, 1100}) {
        const std::string what = name + " at width " + std::to_string(width);
        QImage painted, labelled;
        QSize paintedHint, paintedLeast, labelledHint, labelledLeast;
        std::vector<QRect> paintedFields, labelledFields, paintedCaptions, labelledCaptions;
        {
            // The block ends this form before the labelled one is shown, so the two are never on
            // screen together.
            CLevelOneView v;
            Prepare(v, c);
            painted = Shown(v, width);
            paintedHint = v.sizeHint(), paintedLeast = v.minimumSizeHint();
            // The same kinds in the same order as for the labelled form below, as the two lists
            // are compared place by place.
            for (int kind : {0, 1, 2, 3, 4, 5, 11, 12})
                paintedFields.push_back(v.GetControl(kind)->geometry());
            for (const CaptionCell& cell : kCells)
                paintedCaptions.push_back(v.CaptionRect(cell.id));
            // Shows that the captions really are painted; with labels in this form the comparison
            // would be of labels with labels.
            EXPECT_EQ(v.findChildren<QLabel*>().size(), 0) << what;
            if (width)
                tvltest::SaveScreenshot(&v, "view_captions_" + name);
        }
        {
            LabelledView v;
            Prepare(v, c);
            // After Prepare, so that the price label copies the text that goes with the case's
            // destination.
            v.UseLabels();
            labelled = Shown(v, width);
            labelledHint = v.sizeHint(), labelledLeast = v.minimumSizeHint();
            for (int kind : {0, 1, 2, 3, 4, 5, 11, 12})
                labelledFields.push_back(v.GetControl(kind)->geometry());
            for (const CaptionCell& cell : kCells) {
                labelledCaptions.push_back(v.Label(cell.id)->geometry());
                EXPECT_EQ(v.Label(cell.id)->text(), v.CaptionText(cell.id)) << what;
            }
        }
        EXPECT_EQ(paintedHint, labelledHint) << what;
        EXPECT_EQ(paintedLeast, labelledLeast) << what;
        EXPECT_EQ(paintedFields, labelledFields) << what;
        EXPECT_EQ(paintedCaptions, labelledCaptions) << what;
        EXPECT_EQ(tvltest::DifferingPixels(painted, labelled), 0) << what;
        // Both pictures are kept only on a difference, so that it can be looked at.
        if (tvltest::DifferingPixels(painted, labelled) != 0) {
            painted.save(QString::fromStdString("/tmp/l1caps_" + name + "_painted.png"));
            labelled.save(QString::fromStdString("/tmp/l1caps_" + name + "_labelled.png"));
        }
    }
    QApplication::setFont(appFont);
}

// Two skins, four sides and two destinations make 16 cases, each at two widths. The name tells
// which one failed, such as plain_none_stop for no skin, no side and NSDQ.
TEST_F(ViewCaptions, LookAndStandAsTheLabelsDidOnEverySideSkinnedAndNot)
{
    for (bool skinned : {false, true})
        for (const std::string& side : {std::string(), l1::BuyWord(), l1::SellWord(), l1::ShortWord()})
            for (bool swipe : {false, true})
                Compare({skinned, side, swipe, 0}, std::string(skinned ? "skinned_" : "plain_") + (side.empty() ? "none" : side) +
                                                       (swipe ? "_swipe" : "_stop"));
}

// The second case joins the longer texts to a font four points larger, which strains the widths
// hardest.
TEST_F(ViewCaptions, LookAndStandAsTheLabelsDidInPortugueseAndALargerFont)
{
    const std::map<int, std::string> portuguese = {{2619, "Símbolo"}, {2620, "Lado"},    {2724, "Quantidade"},
                                                   {2624, "Preço"},   {2729, "Conta"},   {2728, "Destino"},
                                                   {2898, "Preço de Stop"}, {2897, "Preço de Varredura"}};
    // The loader must be in place before a form is built. An id missing from the map gives an
    // empty string.
    SetGuiResTextLoader([&](int id) {
        const auto it = portuguese.find(id);
        return it == portuguese.end() ? std::string() : it->second;
    });
    for (bool skinned : {false, true}) {
        Compare({skinned, l1::BuyWord(), false, 0}, skinned ? "skinned_portuguese" : "plain_portuguese");
        Compare({skinned, l1::SellWord(), true, 4}, skinned ? "skinned_portuguese_larger" : "plain_portuguese_larger");
    }
    CLevelOneView v;
    // Compare would pass even if both forms had stayed in English, so the text itself is checked
    // here.
    EXPECT_EQ(v.CaptionText(2619).toStdString(), "Símbolo");
    // The price caption has the id 1224 but takes its text from another entry, here 2898.
    EXPECT_EQ(v.CaptionText(1224).toStdString(), "Preço de Stop");
}

// A new price caption lays the form out again: the buttons right of it stay where a label's new
// text left them, and the caption reads the new text.
TEST_F(ViewCaptions, ThePriceCaptionFollowsTheDestination)
{
    CLevelOneView v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(v.CaptionText(1224), "Stop Price");
    const QRect stop = v.CaptionRect(1224);
    v.SetText(L1Field::Dest, "SWIPE");
    EXPECT_EQ(v.CaptionText(1224), "Swipe Price");
    // Only the corner must stay; the width may grow with the new text and is checked against that
    // text's own width next.
    EXPECT_EQ(v.CaptionRect(1224).topLeft(), stop.topLeft());
    EXPECT_GE(v.CaptionRect(1224).width(), QFontMetrics(v.font()).horizontalAdvance("Swipe Price"));
    v.SetText(L1Field::Dest, "NSDQ");
    EXPECT_EQ(v.CaptionText(1224), "Stop Price");
    // An id that is no caption gives an empty text and an empty rectangle, so callers need not
    // check first.
    EXPECT_EQ(v.CaptionText(9999), QString());
    EXPECT_EQ(v.CaptionRect(9999), QRect());
}

} // namespace
