// The common dialogs in Zari's own session against the test server program on 127.0.0.1: a Level 1
// window joins a link group through its add-to-group dialog, offered the groups of the open windows.
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct DialogsLive : tvltest::LiveZariTest {};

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
