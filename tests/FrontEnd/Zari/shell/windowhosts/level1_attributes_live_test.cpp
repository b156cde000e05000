// The Level 1 window's attribute dialog as a trader meets it in Zari's own session against the
// test server program on 127.0.0.1: it opens from the station's attribute key where the trader last
// left it, the window keeps that place with its settings (RqDlgPos), Cancel sends nothing, and its
// two times start at the server's clock.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using tvltest::PumpLive;

// F7 opens the order attribute dialog for the form's order.
constexpr const char* kAttributeKey = "* attributes\n24=1~25=0~1=11003~2=118~3=0~4=18~5=0~13=3~14=0~9=0~21=Attributes~\n";

struct AttributesLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kAttributeKey));
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
    }
};

// Presses F7 in the quantity field and answers the dialog: moved to `moveTo` when given, then
// cancelled; the place it opened at.
QPoint RunAttributes(CLevelOneFrame* l1, const QPoint* moveTo)
{
    QPoint openedAt(-1, -1);
    bool seen = false;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<tvl::dialogs::COrderAttribDlg*>(QApplication::activeModalWidget());
        if (!dlg || seen)
            return;
        seen = true;
        openedAt = dlg->frameGeometry().topLeft();
        if (moveTo)
            dlg->move(*moveTo);
        tvltest::SaveScreenshot(dlg, "level1_attributes_live");
        dlg->reject();
    });
    poll.start();
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F7);
    PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 5000);
    EXPECT_TRUE(seen) << "the attribute key opened no dialog";
    return openedAt;
}

} // namespace

TEST_F(AttributesLive, TheDialogOpensWhereTheTraderLeftItAndTheWindowKeepsThePlace)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    const QPoint place(137, 121);
    RunAttributes(l1, &place);
    EXPECT_TRUE(l1->Settings().HasRqDlgPos);
    EXPECT_EQ(QPoint(l1->Settings().RqDlgPos[0], l1->Settings().RqDlgPos[1]), place);
    EXPECT_EQ(RunAttributes(l1, nullptr), place) << "the dialog did not open at its last place";
    QTest::qWait(300);
    EXPECT_TRUE(tvltest::LoggedOrders(server.orderLog).empty()) << "a cancelled dialog sent an order";

    // The place is written with the window's settings.
    l1->SaveSettings(1);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-1", "RqDlgPos", "", file.c_str()), "137 121") << file;
}

namespace {

// The same session with the trader's time zone two hours from the server's (general code 90016).
struct AttributesServerClockLive : AttributesLive {
    void SetUp() override
    {
        server.extraArgs = {"--time-offset", "2"};
        AttributesLive::SetUp();
    }
};

} // namespace

// The locate and received times start at the server's clock: the local time plus the login's
// difference and the two hours of code 90016.
TEST_F(AttributesServerClockLive, BothTimesStartAtTheServersClock)
{
    ASSERT_TRUE(PumpLive([&] { return global.GetServerTimeOffset() == 7200; })) << global.GetServerTimeOffset();
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    std::int64_t locate = 0, received = 0, expected = 0;
    bool seen = false;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<tvl::dialogs::COrderAttribDlg*>(QApplication::activeModalWidget());
        if (!dlg || seen)
            return;
        seen = true;
        expected = static_cast<std::int64_t>(tvl::CurrentClock().WallTime()) + global.GetServerClockOffset() + 7200;
        locate = FindCtrlAs<QDateTimeEdit>(dlg, 2094)->dateTime().toSecsSinceEpoch();
        received = FindCtrlAs<QDateTimeEdit>(dlg, 2093)->dateTime().toSecsSinceEpoch();
        dlg->reject();
    });
    poll.start();
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F7);
    ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 5000))
        << "the attribute key opened no dialog";
    EXPECT_NEAR(static_cast<double>(locate), static_cast<double>(expected), 5.0);
    EXPECT_NEAR(static_cast<double>(received), static_cast<double>(expected), 5.0);
}
