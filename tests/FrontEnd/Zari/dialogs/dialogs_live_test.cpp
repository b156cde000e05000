// The common dialogs in Zari's own session against the test server program on 127.0.0.1: a Level 1
// window joins a link group through its add-to-group dialog, offered the groups of the open windows;
// closing Zari with a working order at the server asks first and No keeps it running.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct DialogsLive : tvltest::LiveZariTest {
    DialogsLive() { needsCache = true; }
};

} // namespace

TEST_F(DialogsLive, LevelOneWindowJoinsTheGroupTypedInItsAddToGroupDialog)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* first = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(first, nullptr);
    first->SetLinkGroup(4);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    CLevelOneFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* l1 = dynamic_cast<CLevelOneFrame*>(f); l1 && l1 != first)
            second = l1;
    ASSERT_NE(second, nullptr);

    QStringList offered;
    bool driven = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<tvl::dialogs::CAddToGroupDlg*>(w);
            if (!d || !d->isVisible() || driven)
                continue;
            driven = true;
            auto* combo = FindCtrlAs<QComboBox>(d, 1089);
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            tvltest::SaveScreenshot(d, "dialogs_live_add_to_group");
            combo->setCurrentIndex(0);
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, IDOK), Qt::LeftButton);
        }
    });
    poll.start();
    second->OnCommand(CBaseFrame::ID_ADD_TO_GROUP);
    poll.stop();
    ASSERT_TRUE(driven) << "no add-to-group dialog";
    EXPECT_EQ(offered, QStringList{"4"});
    EXPECT_EQ(second->GetLinkGroup(), 4);
}

TEST_F(DialogsLive, ClosingWithAWorkingOrderAsksFirstAndNoKeepsZariRunning)
{
    answers.SetDefault(IDYES);
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "DEMO-MARGIN";
    o.Sym = "MSFT";
    o.Side = 'B';
    o.Qty = 100;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = 1.0; // far below the market: it stays working
    o.Tif = 'D';
    ASSERT_FALSE(global.SendOrder(o, frame, nullptr, 0).empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.m_pCache && global.m_pCache->CountOpenOrders() == 1; })) << "the order is not working";

    // Asked only while orders are open.
    global.m_Settings.ExitConfirm = 1;
    global.m_Settings.ExitCfrmCond = 1;
    std::string question, ordersLine, positionsLine;
    bool positionsShown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->property("templateId").toInt() != 233 || d->property("driven").toBool())
            return;
        d->setProperty("driven", true);
        question = FindCtrlAs<QLabel>(d, 1138)->text().toStdString();
        ordersLine = FindCtrlAs<QLabel>(d, 1137)->text().toStdString();
        positionsShown = !FindCtrlAs<QLabel>(d, 1139)->isHidden();
        positionsLine = FindCtrlAs<QLabel>(d, 1139)->text().toStdString();
        tvltest::SaveScreenshot(d, "dialogs_live_exit_confirm");
        d->done(IDNO);
    });
    poll.start();
    EXPECT_FALSE(frame->close());
    poll.stop();
    EXPECT_FALSE(question.empty()) << "no exit question";
    EXPECT_NE(ordersLine.find(": 1."), std::string::npos) << ordersLine;  // "Open orders: %d."
    // The server's positions of the account are counted as the cache holds them.
    const int positions = global.m_pCache->CountOpenPositions();
    EXPECT_EQ(positionsShown, positions > 0);
    if (positions > 0)
        EXPECT_NE(positionsLine.find(std::to_string(positions)), std::string::npos) << positionsLine;
    EXPECT_TRUE(frame->isVisible()) << "No closed Zari";
    global.m_Settings.ExitConfirm = 0;
}
