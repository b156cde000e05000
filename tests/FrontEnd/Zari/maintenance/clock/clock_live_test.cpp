// The clock as a trader opens it: Zari's own start-up against the test server program, which sets
// the trader's time zone 1.5 hours apart (general code 90016); the clock opens from the main
// window's menu, its settings dialog switches it to the server's time and to the analogue face.
#include "FrontEnd/Zari/maintenance/clock/ui/ClockFrame.h"
#include "FrontEnd/Zari/maintenance/clock/ui/ClockSettingsDlg.h"
#include "gui/controls/ClockCtrl.h"
#include "gui/controls/DigitalClock.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>

namespace {

using tvl::clock::CClockFrame;
using tvl::clock::CClockSettings;
using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

struct ClockLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.extraArgs = {"--time-offset", "1.5"};
        LiveZariTest::SetUp();
    }

    // The digital text of the local time moved by delta, now or a second ago.
    static bool ShowsShifted(const CTvlDigitalClock& clock, std::int64_t delta)
    {
        const auto now = static_cast<std::int64_t>(tvl::CurrentClock().WallTime());
        for (std::int64_t t : {now, now - 1}) {
            const std::time_t shown = static_cast<std::time_t>(t + delta);
            std::tm tmv{};
            localtime_r(&shown, &tmv);
            if (clock.GetText() == FormatClockText(&tmv, clock.Get24Hours(), clock.GetShowSeconds()))
                return true;
        }
        return false;
    }

    // A click on the box's own square.
    static void TickBox(QCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // The settings dialog from the view menu of the clock's menu bar.
    CClockSettings* OpenSettingsFromMenu(CClockFrame& clock)
    {
        for (QAction* top : clock.menuBar()->actions())
            if (QMenu* menu = top->menu())
                for (QAction* a : menu->actions())
                    if (a->data().toUInt() == CClockFrame::ID_SETTINGS) {
                        a->trigger();
                        return clock.ShownSettings();
                    }
        return nullptr;
    }
};

} // namespace

TEST_F(ClockLive, TheServersOffsetShowsOnlyWithServerTimeAndTheAnalogueFaceReplacesTheDigital)
{
    // The login's 90016 "1.5" is 5,400 seconds on top of the server clock's own difference.
    ASSERT_TRUE(PumpLive([&] { return global.GetClockExtraOffset() == 5400; })) << global.GetClockExtraOffset();
    ASSERT_TRUE(ClickMenuCommand(frame, 32812)) << "no enabled clock command in the menus";
    CClockFrame* clock = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (clock = tvltest::OpenFrameOf<CClockFrame>(global)) != nullptr; }));
    EXPECT_NE(clock->windowTitle().toStdString().find(global.m_strTraderId), std::string::npos);
    ASSERT_TRUE(clock->Digital()->isVisible());
    EXPECT_FALSE(clock->Analogue()->isVisible());
    EXPECT_TRUE(ShowsShifted(*clock->Digital(), 0)) << "local time until server time is chosen: "
                                                   << clock->Digital()->GetText().toStdString();

    CClockSettings* dialog = OpenSettingsFromMenu(*clock);
    ASSERT_NE(dialog, nullptr);
    TickBox(FindCtrlAs<QCheckBox>(dialog, 1146));
    tvltest::SaveScreenshot(dialog, "clock_settings_live");
    QTest::mouseClick(FindCtrlAs<QPushButton>(dialog, 1), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return clock->ShownSettings() == nullptr; }));
    EXPECT_TRUE(clock->Settings().serverTime);
    const std::int64_t delta = global.GetClockTimeDelta();
    EXPECT_EQ(delta, global.GetServerClockOffset() + 5400);
    EXPECT_TRUE(ShowsShifted(*clock->Digital(), delta)) << clock->Digital()->GetText().toStdString();
    clock->raise();
    tvltest::SaveScreenshot(clock, "clock_digital_live");

    // Without the digital box the 24-hour box is off limits; OK shows the analogue face.
    dialog = OpenSettingsFromMenu(*clock);
    ASSERT_NE(dialog, nullptr);
    TickBox(FindCtrlAs<QCheckBox>(dialog, 1010));
    EXPECT_FALSE(FindCtrlAs<QCheckBox>(dialog, 1009)->isEnabled());
    QTest::mouseClick(FindCtrlAs<QPushButton>(dialog, 1), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return clock->ShownSettings() == nullptr; }));
    EXPECT_FALSE(clock->Digital()->isVisible());
    EXPECT_FALSE(clock->Digital()->isEnabled());
    EXPECT_TRUE(clock->Analogue()->isVisible());
    QTest::qWait(300);
    tvltest::SaveScreenshot(clock, "clock_analogue_live");
    // What OK saved: the options and the place, in the clock's own section.
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileInt("Clock-0", "Digital", -1, file.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileInt("Clock-0", "ServerTime", -1, file.c_str()), 1);

    // Opening it again brings the open clock forward.
    ASSERT_TRUE(ClickMenuCommand(frame, 32812));
    int clocks = 0;
    for (CBaseFrame* f : global.m_FrameList)
        clocks += qobject_cast<CClockFrame*>(f) != nullptr;
    EXPECT_EQ(clocks, 1);
}

// A right-button drag on the clock's face moves the window; a right click that does not move opens
// the window's popup: its two menus, the window menu, Close Window and Exit Application.
TEST_F(ClockLive, ARightDragMovesTheClockAndARightClickOpensTheWindowsPopup)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32812)) << "no enabled clock command in the menus";
    CClockFrame* clock = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (clock = tvltest::OpenFrameOf<CClockFrame>(global)) != nullptr; }));
    clock->move(100, 100);
    QWidget* face = clock->Digital();
    const QPoint at = face->rect().center();
    const QPoint before = clock->pos();
    QTest::mousePress(face, Qt::RightButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 25)), QPointF(face->mapToGlobal(at + QPoint(40, 25))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(face, &move);
    QTest::mouseRelease(face, Qt::RightButton, {}, at + QPoint(40, 25));
    EXPECT_EQ(clock->pos() - before, QPoint(40, 25)) << "the right drag did not move the window";
    EXPECT_EQ(clock->ShownPopup(), nullptr) << "a drag opened the popup";

    QTest::mouseClick(face, Qt::RightButton, {}, at);
    QMenu* popup = clock->ShownPopup();
    ASSERT_NE(popup, nullptr) << "no popup on a right click";
    std::vector<std::string> items;
    for (QAction* a : popup->actions())
        if (!a->isSeparator())
            items.push_back(a->text().toStdString());
    const std::vector<std::string> expected = {LoadResString(2613), LoadResString(2614), LoadResString(2615),
                                               LoadResString(2616), LoadResString(2617)};
    EXPECT_EQ(items, expected);
    tvltest::SaveScreenshot(popup, "clock_popup_live");
    popup->close();
}
