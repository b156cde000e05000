// The plain form's symbol box under the skin: the size Qt's contents-length policy gives, without the
// list that policy builds, and its three looks shown as a sheet of each look's own showed them,
// switched back and forth on a shown box without building its list.
#include "FrontEnd/Zari/level1/core/L1SymbolColours.h"
#include "FrontEnd/Zari/level1/ui/L1SymbolBox.h"
#include "FrontEnd/Zari/level1/ui/L1SymbolLook.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts skinned and with popup lists deferred. ShowEachLook is shared by two tests, one
// that keeps the skin's sheet and one that clears it first, so the looks are checked over both
// backgrounds.
class SymbolBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplyTvlGraySkin();
        // TearDown does not undo this, so the deferral lasts past the end of a test.
        tvlgui::DeferComboPopupLists();
    }
    // The application object outlives the test, so a sheet left on it would colour the boxes of
    // whichever test runs next.
    void TearDown() override { qApp->setStyleSheet(QString()); }
    // The three looks, back and forth, each against a box given that look's own sheet.
    void ShowEachLook();
};

// Pixels that differ between two pictures of one size (all of them when the sizes differ).
int Differing(const QImage& a, const QImage& b)
{
    // The extra one keeps the result above zero even when the first picture is empty: 100 by 20
    // against 100 by 21 gives 2001. Zero therefore means the same size and the same pixels
    // throughout.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Gives Qt's box and ours the same set-up, so a difference between them comes from their class or
// size policy. The parent must already have a layout, as it is used here without a check.
QComboBox* Editable(QWidget* parent, QComboBox* box)
{
    tvlgui::SetComboEditable(box, true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(8);
    parent->layout()->addWidget(box);
    return box;
}

TEST_F(SymbolBox, TakesTheContentsLengthPolicysSizeWithoutBuildingItsList)
{
    // Two font sizes, so a size that merely happened to fit the default font would fail the second
    // round.
    for (int larger : {0, 4}) {
        QWidget top;
        new QHBoxLayout(&top);
        QFont font = top.font();
        font.setPointSize(font.pointSize() + larger);
        top.setFont(font);
        QComboBox* qts = Editable(&top, new QComboBox(&top));
        // This box is the reference: Qt works out its size from the minimum contents length of 8
        // set in Editable, not from its items.
        qts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QComboBox* ours = Editable(&top, new CL1SymbolBox(&top));
        // The last item has 11 characters, more than the 8 asked for, so a box that measured its
        // items would come out wider than the reference.
        for (QComboBox* box : {qts, ours})
            box->addItems({"IBM", "BRK.B", "ESZ7-GLOBEX"});
        EXPECT_FALSE(tvlgui::HasPopupList(ours));
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        EXPECT_EQ(ours->sizeHint(), qts->sizeHint()) << "point size +" << larger;
        EXPECT_EQ(ours->minimumSizeHint(), qts->minimumSizeHint()) << "point size +" << larger;
        // The hints can agree while the layout still gives different sizes, so the sizes on screen
        // are compared as well.
        EXPECT_EQ(ours->size(), qts->size()) << "point size +" << larger;
        EXPECT_FALSE(tvlgui::HasPopupList(ours)) << "shown";
        // The opposite result on Qt's box shows that HasPopupList can tell the two apart, which
        // gives the false answers for ours their meaning.
        EXPECT_TRUE(tvlgui::HasPopupList(qts)) << "Qt's policy builds the list";
    }
}

TEST_F(SymbolBox, EachLookShowsAsTheFieldsOwnSheetShowedItUnskinnedToo)
{
    // SetUp has already put the skin's sheet on, so it is taken off before the boxes are made.
    qApp->setStyleSheet(QString());
    ShowEachLook();
}

TEST_F(SymbolBox, EachLookShowsAsTheFieldsOwnSheetShowedIt) { ShowEachLook(); }

void SymbolBox::ShowEachLook()
{
    // Skin colours hold red in the low byte, while L1SymbolColours is handed red in the high one,
    // so the outer bytes change places: 0x112233 becomes 0x332211.
    const auto skin = [](int i) {
        const std::uint32_t bgr = GetSkinColor(i);
        return static_cast<unsigned>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
    };
    // Writes a red-high colour for a sheet: 0x332211 becomes rgb(51,34,17).
    const auto css = [](unsigned rgb) {
        return QString("rgb(%1,%2,%3)").arg((rgb >> 16) & 0xFF).arg((rgb >> 8) & 0xFF).arg(rgb & 0xFF);
    };
    QWidget top;
    new QHBoxLayout(&top);
    // Both boxes are of our class, so only the way the colours reach them differs.
    QComboBox* sheeted = Editable(&top, new CL1SymbolBox(&top));
    QComboBox* looked = Editable(&top, new CL1SymbolBox(&top));
    for (QComboBox* box : {sheeted, looked}) {
        box->setEditText("MSFT");
        box->setFocusPolicy(Qt::NoFocus);  // the focused box's frame is the highlight's
    }
    l1ui::ShowSymbolLook(looked, "");
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // Must be taken before the loop gives this box a sheet, since it stands for the unchosen look
    // in the checks below.
    const QImage plain = sheeted->grab().toImage();
    EXPECT_EQ(Differing(looked->grab().toImage(), plain), 0) << "no look chosen: the skin's own";
    struct Look {
        const char* name;
        bool quick, loaded;
    };
    // Loaded and typed each come round twice, after a different look the second time, so anything
    // a former look leaves behind shows as differing pixels.
    for (const Look& look : {Look{"loaded", false, true}, Look{"typed", false, false}, Look{"loaded", false, true},
                             Look{"quick", true, true}, Look{"typed", false, false}}) {
        const CL1Colours c = L1SymbolColours(look.quick, look.loaded, skin);
        sheeted->setStyleSheet(QString("QComboBox, QLineEdit { background: %1; color: %2; }").arg(css(c.Window), css(c.Text)));
        l1ui::ShowSymbolLook(looked, look.name);
        QApplication::processEvents();
        const QImage want = sheeted->grab().toImage();
        // Typed and quick must change the picture, or two boxes that both ignored their look would
        // pass as equal. Loaded alone is left out and may match the plain box.
        if (!look.loaded || look.quick)
            EXPECT_NE(Differing(want, plain), 0) << look.name << " differs from the skin's own";
        const QImage got = looked->grab().toImage();
        EXPECT_EQ(Differing(got, want), 0) << look.name;

    }
    EXPECT_FALSE(tvlgui::HasPopupList(looked)) << "a look's change builds no list";

    // The focused box, its edit holding the keys: one box at a time has the focus.
    const auto focusedShot = [&](const std::function<void(QComboBox*)>& showTyped) {
        // The window is local, so the first is gone before the second opens and cannot hold the
        // focus.
        QWidget window;
        new QHBoxLayout(&window);
        QComboBox* box = Editable(&window, new CL1SymbolBox(&window));
        box->setEditText("MSFT");
        window.show();
        // EXPECT rather than ASSERT, because ASSERT returns nothing and this lambda must return a
        // picture.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // The edit is given the focus before the look is applied, so the look is tried on a box
        // already in use.
        box->lineEdit()->setFocus();
        showTyped(box);
        QApplication::processEvents();
        // Puts the text cursor at the same place in both pictures, so its position adds no
        // differing pixels.
        box->lineEdit()->setCursorPosition(0);
        return box->grab().toImage();
    };
    const CL1Colours typed = L1SymbolColours(false, false, skin);
    const QImage own = focusedShot([&](QComboBox* box) {
        box->setStyleSheet(QString("QComboBox, QLineEdit { background: %1; color: %2; }").arg(css(typed.Window), css(typed.Text)));
    });
    // Reaches typed by way of no look and loaded, where the other box got the typed colours
    // straight from its sheet.
    const QImage switched = focusedShot([](QComboBox* box) {
        l1ui::ShowSymbolLook(box, "");
        l1ui::ShowSymbolLook(box, "loaded");
        l1ui::ShowSymbolLook(box, "typed");
    });
    EXPECT_EQ(Differing(switched, own), 0) << "focused and typed";
}

} // namespace
