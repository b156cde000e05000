// The Level 2 entry bar's steps and the store's Level 2 link key, in Zari's own session against
// the test server program on 127.0.0.1: the price steps by [OES-General] PriceInc and
// PriceIncShift on its keys and spin, the quantity spin by QtyInc; [OES-LevelTwo] LinkAlways sends
// the symbol of a window without a link group to the window following all links.
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "gui/controls/FigureStrip.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using tvl::level2::L2Ctl;
using tvltest::PumpLive;

struct LevelTwoStepsLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        for (auto [key, value] : {std::pair{"PriceInc", "0.05"}, std::pair{"PriceIncShift", "0.25"},
                                  std::pair{"QtyInc", "200"}})
            ASSERT_TRUE(WritePrivateProfileString("OES-General", key, value, ".\\$TvlLast.ini"));
        ASSERT_TRUE(WritePrivateProfileString("OES-LevelTwo", "LinkAlways", "1", ".\\$TvlLast.ini"));
        needsCache = true;
        LiveZariTest::SetUp();
    }

    tvl::level2::CLevelTwoFrame* OpenLevelTwo()
    {
        std::vector<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 32797));
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* l2 = dynamic_cast<tvl::level2::CLevelTwoFrame*>(f);
                l2 && std::find(before.begin(), before.end(), f) == before.end())
                return l2;
        return nullptr;
    }
    static void EnterSymbol(tvl::level2::CLevelTwoFrame* l2, const char* symbol)
    {
        QComboBox* box = l2->LevelOneBar()->SymbolBox();
        tvltest::TypeInto(box, symbol);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

QToolButton* SpinButton(QWidget* spin, Qt::ArrowType arrow)
{
    for (auto* b : spin->findChildren<QToolButton*>())
        if (b->arrowType() == arrow)
            return b;
    return nullptr;
}

} // namespace

TEST_F(LevelTwoStepsLive, PriceAndQuantityStepByTheStoreAndTheKeysReachOtherWindows)
{
    auto* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    EnterSymbol(l2, "MSFT");
    auto& book = l2->View()->Book();
    ASSERT_TRUE(PumpLive([&] { return !book.Rows(tvl::level2::Side::Bid).empty(); })) << "the book did not fill";

    // The price: Up by PriceInc, Shift+Up by PriceIncShift, the spin's arrows by PriceInc.
    auto* price = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Price));
    ASSERT_NE(price, nullptr);
    ASSERT_NE(price->lineEdit(), nullptr);
    tvltest::TypeInto(price, "10.00");
    price->lineEdit()->setFocus();
    QTest::keyClick(price->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(price->currentText().toStdString(), "10.05");
    QTest::keyClick(price->lineEdit(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(price->currentText().toStdString(), "10.3");
    QToolButton* priceDown = SpinButton(l2->EntryBar()->PriceSpin(), Qt::DownArrow);
    ASSERT_NE(priceDown, nullptr);
    QTest::mouseClick(priceDown, Qt::LeftButton);
    EXPECT_EQ(price->currentText().toStdString(), "10.25");

    // The quantity spin 1320 steps by QtyInc and not below 100.
    auto* qty = FindCtrlAs<QLineEdit>(l2, static_cast<int>(L2Ctl::Qty));
    QWidget* qtySpin = FindCtrl(l2, 1320);
    ASSERT_NE(qty, nullptr);
    ASSERT_NE(qtySpin, nullptr) << "the entry bar has no quantity spin";
    tvltest::TypeInto(qty, "100");
    QTest::mouseClick(SpinButton(qtySpin, Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(qty->text().toStdString(), "300");
    QTest::mouseClick(SpinButton(qtySpin, Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(SpinButton(qtySpin, Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(qty->text().toStdString(), "100");
    tvltest::SaveScreenshot(l2, "level2_steps_live");

    // LinkAlways: a window without a link group sends its symbol to the one following all links.
    auto* follower = OpenLevelTwo();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->OnCommand(59157));
    ASSERT_EQ(l2->GetLinkGroup(), 0);
    EnterSymbol(l2, "IBM");
    EXPECT_TRUE(PumpLive([&] { return follower->Symbol() == "IBM"; }, 5000))
        << "the follow-all window shows '" << follower->Symbol() << "'";
}

namespace {
// The tip a tool-tip request at a point of a widget shows; empty when it shows none.
QString TipAt(QWidget* w, const QPoint& at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

// Pointed at, the bars' figures and the order bar's controls say what they are: the figures of the
// best-bid-offer and Level 1 bars and the status fields by their own texts, the account box by the
// account it holds.
TEST_F(LevelTwoStepsLive, TheBarsFiguresAndControlsShowTheirToolTips)
{
    auto* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 500);
    l2->show();
    EnterSymbol(l2, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return !l2->BboBar()->Text(tvl::level2::CBboDlgBar::kBidPrice).isEmpty(); }))
        << "no quote in the best-bid-offer bar";
    const auto res = [](int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); };
    // Off by default: the bars show no tips until the window's Tool Tips command turns them on.
    CFigureStrip* bbo = l2->BboBar()->Figures();
    EXPECT_EQ(TipAt(bbo, bbo->CellRect(1024).center()), QString());
    l2->OnCommand(32837);
    ASSERT_TRUE(l2->View()->Settings().ToolTips);
    for (auto [id, text] : {std::pair{1024, 3481}, std::pair{1502, 3477}, std::pair{1499, 3482}, std::pair{1025, 3483},
                            std::pair{1500, 3484}})
        EXPECT_EQ(TipAt(bbo, bbo->CellRect(id).center()), res(text)) << "best-bid-offer figure " << id;
    CFigureStrip* l1 = l2->LevelOneBar()->Figures();
    EXPECT_EQ(TipAt(l1, l1->CellRect(tvl::level2::CLevelOneDlgBar::kVolume).center()), res(3526));
    EXPECT_EQ(l2->LevelOneBar()->SymbolBox()->toolTip(), res(3519));
    auto* status = l2->StatusBar();
    EXPECT_EQ(TipAt(status, status->FieldRect(tvl::level2::CL2StatusDlgBar::kPosition).center()), res(3576));
    EXPECT_EQ(TipAt(status, status->FieldRect(tvl::level2::CL2StatusDlgBar::kSsr).center()), "Short Sale Restriction");

    auto* entry = l2->EntryBar();
    EXPECT_EQ(FindCtrl(entry, 1219)->toolTip(), res(3565));
    EXPECT_EQ(FindCtrl(entry, static_cast<int>(L2Ctl::Qty))->toolTip(), res(3557));
    auto* acct = FindCtrlAs<QComboBox>(entry, static_cast<int>(L2Ctl::Acct));
    ASSERT_NE(acct, nullptr);
    ASSERT_TRUE(PumpLive([&] { return !acct->currentText().isEmpty(); })) << "no account in the order bar";
    EXPECT_EQ(acct->toolTip(), acct->currentText().trimmed());
    acct->setEditText(QString());
    EXPECT_EQ(acct->toolTip(), res(3552));
    tvltest::SaveScreenshot(l2, "level2_bar_tips");
}
