// The Level 1 plain form as a trader meets it in Zari's own session against the test server on
// 127.0.0.1: Clear empties the symbol, the quantity's up-down control steps the quantity, the price
// control lists the price keywords, label 1224 follows the destination, the account tooltip shows
// its text, ">>" opens the extended form, a dropped symbol loads in the window, the account
// follows the largest position, and the captions show in the colours of the side chosen.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "msg/account/AcctItem.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
using tvltest::PumpLive;

struct LevelOneFormLive : tvltest::LiveZariTest {
    LevelOneFormLive() { needsCache = true; }
};
} // namespace

TEST_F(LevelOneFormLive, ClearSpinPriceListLabelAndExtendedButton)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(1000, 300);
    CLevelOneView* view = l1->View();

    // The quantity's up-down control: one step up, one down (flat position: QtyToOpen, else 100).
    auto* qty = FindCtrlAs<QLineEdit>(view, 1307);
    auto* spin = FindCtrlAs<QWidget>(view, 1320);
    ASSERT_NE(spin, nullptr) << "no quantity up-down control";
    const QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    qty->setText("0");
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    const int up = qty->text().toInt();
    EXPECT_GT(up, 0) << "the up arrow did not step the quantity";
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    EXPECT_EQ(qty->text().toInt(), 0) << "the down arrow did not step back";

    // The price control (1310) is a spin combo whose list holds the enabled price keywords.
    QWidget* price = FindCtrlAs<QWidget>(view, 1310);
    ASSERT_NE(price, nullptr);
    EXPECT_GT(view->PriceCombo()->count(), 0) << "the price list is empty";

    // Label 1224 (painted by the form): the stop text, the swipe text for the "SWIPE" destination.
    EXPECT_EQ(view->CaptionText(1224).toStdString(), LoadResString(2898));
    auto* dest = FindCtrlAs<QComboBox>(view, 1162);
    dest->setEditText("SWIPE");
    EXPECT_EQ(view->CaptionText(1224).toStdString(), LoadResString(2897));
    dest->setEditText("");

    // The account's tooltip is its text, at most 79 characters.
    auto* acct = FindCtrlAs<QComboBox>(view, 1160);
    const QString longText(100, QLatin1Char('A'));
    acct->setEditText(longText);
    EXPECT_EQ(acct->toolTip(), longText.left(79));
    acct->setEditText("");
    tvltest::SaveScreenshot(l1, "level1_form_live");

    // Clear (ClearAction 0): the symbol goes and the form is empty.
    auto* clear = FindCtrlAs<QPushButton>(view, 1127);
    ASSERT_NE(clear, nullptr) << "no Clear button";
    qty->setText("300");
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(l1->Row().Symbol.empty()) << "Clear kept " << l1->Row().Symbol;
    EXPECT_TRUE(FindCtrlAs<QComboBox>(view, 1008)->currentText().isEmpty());
    EXPECT_EQ(qty->text(), "0");

    // A dropped symbol loads in the window.
    CDragAndDropInfo info;
    info.m_lstFirst.push_back("IBM");
    QMimeData mime;
    mime.setText(QString::fromStdString(info.IncodeFixString()));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the form refuses dropped text";
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Symbol == "IBM"; }, 3000)) << "the drop loaded " << l1->Row().Symbol << " field "
        << FindCtrlAs<QComboBox>(view, 1008)->currentText().toStdString() << " accepted " << drop.isAccepted()
        << " text " << mime.text().toStdString();

    // ">>" (32789) exchanges the plain form for the extended one.
    auto* extended = FindCtrlAs<QPushButton>(view, 32789);
    ASSERT_NE(extended, nullptr);
    QTest::mouseClick(extended, Qt::LeftButton);
    EXPECT_TRUE(PumpLive([&] { return !view->isVisible(); }, 3000)) << "the plain form is still shown";
    tvltest::SaveScreenshot(l1, "level1_form_extended_live");
}

// A wide Level 1 window keeps the plain form one row of fields of their own sizes: the quantity box
// does not take the window's width, and the room left over lies right of the buttons.
TEST_F(LevelOneFormLive, WideWindowKeepsTheFormOneRowOfItsOwnSizes)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(1000, 300);
    CLevelOneView* view = l1->View();
    ASSERT_TRUE(PumpLive([&] { return view->width() > 900; }, 3000)) << "the form is " << view->width() << " wide";
    QApplication::processEvents();
    tvltest::SaveScreenshot(l1, "level1_form_wide_row");

    const int ids[] = {1008, 1306, 1307, 1320, 1310, 1160, 1162, 1002, 1127, 32789};
    int right = 0;
    int row = -1;
    for (int id : ids) {
        QWidget* w = FindCtrlAs<QWidget>(view, id);
        ASSERT_NE(w, nullptr) << "no control " << id;
        // The price edit sits inside its spin combo: its place is the combo's.
        const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
        EXPECT_GE(r.left(), right - 2) << "control " << id << " is not right of the one before";
        right = r.right();
        if (row < 0)
            row = r.center().y();
        EXPECT_LE(std::abs(r.center().y() - row), 6) << "control " << id << " left the row";
    }
    const int qtyWidth = FindCtrlAs<QWidget>(view, 1307)->width();
    EXPECT_LT(qtyWidth, 120) << "the quantity box stretches across the window";
    EXPECT_LT(right, 800) << "the fields stretch to the window's right edge";
}

// The side picked with the keys colours the form, and the captions over the fields show on screen
// as their labels did: the skin's grey ground under each caption, its text in the form's light text
// colour, the form's side colour around them.
TEST_F(LevelOneFormLive, TheCaptionsShowInTheColoursOfTheSideChosenWithTheKeys)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    CLevelOneView* view = l1->View();
    auto* side = FindCtrlAs<QComboBox>(view, 1306);
    ASSERT_NE(side, nullptr);
    const struct {
        const char* side;
        QRgb ground;
        const char* shot;
    } cases[] = {{"BUY", qRgb(0, 0, 128), "level1_captions_buy"},
                 {"SELL", qRgb(128, 0, 0), "level1_captions_sell"},
                 {"SSHRT", qRgb(128, 0, 0), "level1_captions_short"},
                 {"", qRgb(45, 45, 45), "level1_captions_none"}};
    const std::pair<int, unsigned> captions[] = {{2619, 2619}, {2620, 2620}, {2724, 2724}, {2624, 2624},
                                                 {2729, 2729}, {2728, 2728}, {1224, 2898}};
    for (const auto& c : cases) {
        // Up and down in the closed list, as a trader steps through it.
        side->setFocus();
        QTest::keyClick(side, Qt::Key_Home);
        for (int i = 0; i < side->count() && side->currentText() != c.side; ++i)
            QTest::keyClick(side, Qt::Key_Down);
        ASSERT_EQ(side->currentText().toStdString(), c.side);
        QApplication::processEvents();
        const QImage screen = l1->grab().toImage();
        const QPoint at = view->mapTo(l1, QPoint(0, 0));
        for (const auto& [id, textId] : captions) {
            EXPECT_EQ(view->CaptionText(id).toStdString(), LoadResString(textId)) << id;
            const QRect r = view->CaptionRect(id).translated(at);
            ASSERT_FALSE(r.isEmpty()) << id;
            // The cell's ground at its corners, the text's colour at the glyphs' cores and only
            // their edges' blends of the two between, and the form's side colour just outside.
            EXPECT_EQ(screen.pixel(r.topLeft()), qRgb(45, 45, 45)) << c.side << " caption " << id;
            EXPECT_EQ(screen.pixel(r.bottomRight()), qRgb(45, 45, 45)) << c.side << " caption " << id;
            int inText = 0, other = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb px = screen.pixel(x, y);
                    inText += px == qRgb(230, 230, 230);
                    other += qRed(px) != qGreen(px) || qGreen(px) != qBlue(px) || qRed(px) < 45 || qRed(px) > 230;
                }
            EXPECT_GT(inText, 0) << c.side << " caption " << id << " shows no text in the light colour";
            EXPECT_EQ(other, 0) << c.side << " caption " << id << " holds a colour of neither ground nor text";
            EXPECT_EQ(screen.pixel(r.left(), r.top() - 1), c.ground) << c.side << " caption " << id;
        }
        tvltest::SaveScreenshot(l1, c.shot);
    }
}

namespace {

// Account by position: the largest carried position picks the account.
struct LevelOneAcctByPosition : tvltest::LiveZariTest {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("OES-General", "AcctByPos", "1", ".\\$TvlLast.ini"));
        needsCache = true;
        LiveZariTest::SetUp();
    }
};

} // namespace

// The server carries IBM overnight only in the margin account: a Level 1 window on IBM offers
// that account, not the first one of the list.
TEST_F(LevelOneAcctByPosition, TheAccountHoldingTheLargestPositionIsOffered)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (const CPositionItemEx* p = item ? cache->FindPosition("IBM", item->Acct, 'E') : nullptr; p && p->OpeningPosition != 0)
                return true;
        return false;
    }, 10000)) << "no carried IBM position";
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);
    auto* acct = FindCtrlAs<QComboBox>(l1->View(), 1160);
    EXPECT_TRUE(PumpLive([&] { return acct->currentText() == "DEMO-MARGIN"; }, 3000))
        << "the account offered is " << acct->currentText().toStdString();
    tvltest::SaveScreenshot(l1, "level1_account_by_position_live");
}
