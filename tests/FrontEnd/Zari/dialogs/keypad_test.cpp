// The keypads through their key buttons, placement at the screen's edges, and the themed buttons'
// faces and image placement as widgets.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/KeypadDlgs.h"
#include "FrontEnd/Zari/dialogs/ThemedButtons.h"
#include "platform/ui/CtrlId.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace tvltest;
using namespace tvl::dialogs;

namespace {
// Types on the keypads by clicking their key buttons, places them around an anchor near the
// screen's edges, and checks how the themed buttons look in each state. Click finds the keys by
// control id and presses them in order; the text that results is read from the pad or from what
// RunKeypad returns. RunKeypad blocks until its pad closes, so the action that presses the keys is
// registered with WhenShown beforehand.
struct Keypads : DialogFixture {
    void Click(QWidget* d, std::initializer_list<int> ids)
    {
        for (int id : ids)
            FindCtrlAs<QPushButton>(d, id)->click();
    }
};
} // namespace

TEST_F(Keypads, NumpadModesShowTheirKeysAndTypeThroughThem)
{
    CNumpadDlg qty(0, 0, 100, 20, false);
    qty.show();
    // The last constructor argument chooses between quantity (false) and price (true). Key 1178
    // shows for a quantity while 1180 does not, and 1179 is hidden for a price.
    EXPECT_TRUE(FindCtrl(&qty, 1178)->isVisible());
    EXPECT_FALSE(FindCtrl(&qty, 1180)->isVisible());
    Click(&qty, {1177, 1178, 1175, 1179});
    EXPECT_EQ(qty.EditText(), "2000");
    Shot(&qty, "numpad_qty");

    CNumpadDlg price(0, 0, 100, 20, true);
    price.show();
    EXPECT_FALSE(FindCtrl(&price, 1179)->isVisible());
    // Key 1180 is pressed twice, but the text ends up with a single decimal point.
    Click(&price, {1022, 1180, 1172, 1180, 1168});
    EXPECT_EQ(price.EditText(), ".57");
    Shot(&price, "numpad_price");
}

TEST_F(Keypads, OkHandsTheTextBackAndCancelLeavesTheField)
{
    QLineEdit field;
    field.setText("IBM");
    WhenShown<CKeypadDlg>([this](CKeypadDlg* d) {
        // Control ids are shared between the pads and do not name a character: 1180, hidden on the
        // quantity pad, is the letter E here. The starting text "IBM" is gone from the result.
        Click(d, {1127, 1197, 1204, 1178, 1180});
        EXPECT_EQ(FindCtrlAs<QPushButton>(d, 1180)->text(), "E");
        Shot(d, "keypad_alpha");
        FindCtrlAs<QPushButton>(d, IDOK)->click();
    });
    EXPECT_EQ(RunKeypad(&field, KeypadKind::Alpha, "IBM"), std::optional<std::string>("Z/QE"));
    WhenShown<CKeypadDlg>([this](CKeypadDlg* d) {
        Click(d, {1168});
        d->reject();
    });
    // Cancel gives no value at all, even after a key was pressed, which keeps it distinct from an
    // OK on an empty text.
    EXPECT_EQ(RunKeypad(&field, KeypadKind::Alpha, "IBM"), std::nullopt);
}

TEST_F(Keypads, PlacedBelowTheAnchorAndInsideTheScreen)
{
    const Rect screen{0, 0, 1600, 900};
    // The four numbers are the anchor's left, top, right and bottom. With room to spare, the pad's
    // corner goes to the anchor's left and bottom, (100, 120).
    CNumpadDlg below(100, 100, 200, 120, false);
    below.Place(screen);
    EXPECT_EQ(below.frameGeometry().topLeft(), QPoint(100, 120));
    CNumpadDlg right(1590, 100, 1600, 120, false);
    right.Place(screen);
    // The pad is pushed left until it ends at the screen's edge. Qt's right() and bottom() name
    // the last pixel inside, hence the + 1.
    EXPECT_EQ(right.frameGeometry().right() + 1, 1600);
    CNumpadDlg bottom(100, 880, 200, 900, false);
    bottom.Place(screen);
    // There is no room below an anchor that ends at 900, so the pad goes above it and ends at the
    // anchor's top, 880.
    EXPECT_EQ(bottom.frameGeometry().bottom() + 1, 880);
    CNumpadDlg left(-300, 100, -200, 120, false);
    left.Place(screen);
    EXPECT_EQ(left.frameGeometry().left(), 0);
}

TEST_F(Keypads, ThemedButtonFacesAndImage)
{
    QWidget host;
    auto* box = new QHBoxLayout(&host);
    auto* image = new CThemedImageButton(&host, 1001);
    image->setIcon(host.style()->standardIcon(QStyle::SP_ArrowUp));
    image->setIconSize(QSize(16, 16));
    image->setFixedSize(40, 30);
    auto* pushLike = new CThemedImageButton(&host, 1002);
    pushLike->setIcon(host.style()->standardIcon(QStyle::SP_ArrowDown));
    pushLike->setIconSize(QSize(16, 16));
    pushLike->setFixedSize(40, 30);
    pushLike->SetPushLike(true);
    // A checked push-like button shows the pressed face without being held down.
    pushLike->setChecked(true);
    auto* text = new CThemedImageButton(&host, 1003);
    text->setText("7");
    // Without the image style there is no image position, just as for the button below that has no
    // icon.
    text->SetImageStyle(false);
    auto* noImage = new CThemedImageButton(&host, 1004);
    auto* combo = new CThemedCbButton(&host, 1013);
    combo->setFixedSize(20, 22);
    for (QWidget* w : {static_cast<QWidget*>(image), static_cast<QWidget*>(pushLike), static_cast<QWidget*>(text),
                       static_cast<QWidget*>(noImage), static_cast<QWidget*>(combo)})
        box->addWidget(w);
    host.show();

    EXPECT_EQ(image->Face(), ButtonFace::Normal);
    // The resting position is taken before the button goes down, because the pressed image is
    // expected one pixel further right and down.
    const ImagePlace normal = *image->ImagePosition();
    image->setDown(true);
    EXPECT_EQ(image->Face(), ButtonFace::Pressed);
    EXPECT_EQ(*image->ImagePosition(), (ImagePlace{normal.X + 1, normal.Y + 1}));
    image->setDown(false);
    image->setDefault(true);
    EXPECT_EQ(image->Face(), ButtonFace::Defaulted);
    // The button is still the default one here, so this also shows that the disabled face wins
    // over the default one.
    image->setEnabled(false);
    EXPECT_EQ(image->Face(), ButtonFace::Disabled);
    EXPECT_EQ(pushLike->Face(), ButtonFace::Pressed);
    EXPECT_EQ(text->ImagePosition(), std::nullopt);
    EXPECT_EQ(noImage->ImagePosition(), std::nullopt);
    combo->setDown(true);
    EXPECT_EQ(combo->Face(), ButtonFace::Pressed);
    Shot(&host, "themed_buttons");
}
