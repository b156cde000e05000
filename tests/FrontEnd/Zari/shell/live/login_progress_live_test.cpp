// The login progress as the trader meets it in Zari's own start-up against the test server program:
// once the login has completed it is gone, and the main window and every window take keys again.
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using LoginProgressLive = tvltest::LiveZariTest;

bool AnyProgressShown()
{
    const auto tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(),
                       [](QWidget* w) { return qobject_cast<CLoginProgressDlg*>(w) && w->isVisible(); });
}

} // namespace

TEST_F(LoginProgressLive, AfterTheLoginTheProgressIsGoneAndTheWindowsTakeTheTradersKeys)
{
    EXPECT_EQ(global.LoginProgress(), nullptr);
    EXPECT_FALSE(AnyProgressShown()) << "a login progress dialog is still on the screen";
    EXPECT_TRUE(frame->isEnabled()) << "the main window stayed disabled after the login";
    EXPECT_TRUE(tvltest::PumpLive([&] { return QApplication::activeWindow() == frame; }, 3000))
        << "no window came to the front when the progress went";

    // A window opened from the menu is in front and enabled.
    const std::size_t before = global.m_FrameList.size();
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775)); // Level 1
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.m_FrameList.size() > before; })) << "no window opened";
    CBaseFrame* opened = global.m_FrameList.back();
    EXPECT_TRUE(opened->isEnabled());
    EXPECT_TRUE(tvltest::PumpLive([&] { return QApplication::activeWindow() == opened; }, 3000));
    tvltest::SaveScreenshot(frame, "login_done_main_window");
}
